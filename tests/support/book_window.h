#pragma once

#include "reader/mainwindow/frm_main.h"
#include "reader/navigation/navigation_panel.h"
#include "reader/recorded_messages.h"
#include "reader/services/packages.h"
#include "support/driver.h"
#include "support/fake_audio.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {

class Pykälänäkymä;
struct Kielen_tilatietue;
struct Profiilitietue;

/// The key of the contents row that a pupil's state has chosen, in the build's "suomi" book; empty when none is.
QString Valittu_sisällysavain(const Kielen_tilatietue& tila);

/// The book window of an edition ("suomi", "suomikir") as a plain start opens it, with its navigation panel, at
/// 1024 x 768 and with sound on; without a pupil, or for one whose state lies in the test's own folder.
class Kirjaikkuna {
public:
    explicit Kirjaikkuna(const QString& kieli, const Profiilitietue* oppilas = nullptr);
    ~Kirjaikkuna();

    QTemporaryDir käyttäjät;
    Kirjatut_ilmoitukset ilmoitukset;
    FakeAudioOutput kaiuttimet;
    Lukumon_asetukset asetukset;
    Lukijan_paketit paketit;
    Driver driver;
    std::unique_ptr<FrmMain> ikkuna;
    std::unique_ptr<frmNavigointi> navigointi; // goes before the window that owns it

    /// The text of the active tab; throws when no section is open.
    Pykälänäkymä& Teksti() const;
    QString Avoin() const { return ikkuna->Näkymä().Pykälä; }

    /// Whether the section is open with its text and, when a place is named, that place is one of its headings and
    /// its text stands in the view.
    testing::AssertionResult Avattu(const QString& pykälä, const QString& paikka = {}) const;
};

} // namespace orvi
