#pragma once

#include "framework/common/environment.h"
#include "framework/common/reader_channel.h"
#include "framework/signin/profile.h"
#include "framework/signin/user_register.h"
#include "platform/base/clock.h"
#include "platform/base/instance_lock.h"
#include "reader/content/book_control.h"
#include "reader/content/reader_settings.h"
#include "reader/mainwindow/picture_messages.h"
#include "reader/services/packages.h"
#include "reader/skins/skin_chooser.h"
#include "reader/skins/skin_list.h"

#include "reader/start/start_plan.h"
#include <optional>

#include <QEventLoop>

#include <functional>
#include <future>

namespace orvi {

class FrmMain;
class fKirjautuminen;
class fKäynnistys;
class frmNavigointi;
class Paneelin_olemuskohde;

/// The navigation panel as the book window sees it: built by `rakenna` only when something first needs the panel
/// itself (showing it, a page of it, a search), and until then answering as a hidden panel that has not been used.
class Navigointi_tarvittaessa : public Navigoinnin_ohjaus {
public:
    /// `rakenna` builds the panel, with the whole book for its search unless the reader is ending.
    explicit Navigointi_tarvittaessa(std::function<frmNavigointi&(bool koko_kirja)> rakenna)
        : m_rakenna(std::move(rakenna))
    {
    }

    bool Näkyvissä() const override;
    void Näytä(bool näkyvä) override;
    void Aktivoi_sivu(int sivu) override;
    void Etsi(const QString& teksti, bool koko_kirjasta) override;
    void Kohdista_hakuun() override;
    void Välilehti_vaihtui() override;
    void Kohdista_historiaan() override;
    bool Kokoelma_näkyvissä() const override;
    void Muistilaput_muuttuivat() override;
    void Merkinnät_muuttuivat() override;
    QString Valittu_sisällysavain() const override;
    void Ennen_tallennusta(bool lopussa) override;

    /// The panel, once it is built.
    frmNavigointi* Rakennettu() const { return m_paneeli; }
    void Rakenna() { Paneeli(); }

private:
    frmNavigointi& Paneeli();

    std::function<frmNavigointi&(bool koko_kirja)> m_rakenna;
    frmNavigointi* m_paneeli = nullptr;
};

/// A running reader: it leads from the splash and the sign-in to the book window with its panel, and owns them, the
/// pupil's account and the workbooks' channel.
class Oppikirja {
public:
    /// Settles the kind of start and opens the account of a pupil that a workbook names.
    Oppikirja(const Ympäristö& ympäristö, Lukumon_asetukset& asetukset, Kuvailmoitukset& ilmoitukset);
    ~Oppikirja();

    /// True when another reader serves the pupil of this one already, or the reader of no pupil runs for a start
    /// without one: this one then ends at once and says nothing, since the workbook finds the first.
    bool Toinen_palvelee() const { return m_lukko && m_lukko->heldElsewhere(); }
    /// Returns when the reader ends, with its exit code.
    int Suorita();
    /// A logout or a shutdown ends the reader as the quit command does, asking nothing: the window stores the notes,
    /// the trees, the histories and the own collection while the panel is still there to give them.
    void Lopeta_pyynnöstä();

private:
    void Avaa_tili();
    /// The pupil that the command line named, once their password has opened the account; empty for none.
    QString Palveltava() const;
    bool Olemuksia_ei_ole(const Olemuslistaus& listaus);
    void Avaa_kirja();
    /// The navigation panel, skinned and with its trees as the pupil left them, at its first need.
    frmNavigointi& Rakenna_paneeli(bool koko_kirja);
    void Kirjaudu();
    /// Listens for the workbooks of this pupil, or of none for an empty name.
    void Kuuntele(const QString& käyttäjä);
    /// Takes the pupil who signed in on the form, unless another reader serves them already; false then, and this one
    /// ends.
    bool Palvele_oppilasta(const QString& nimi);
    void Vastaanota_komento(const QString& komento);
    void Päätä(int koodi);

    std::future<void> m_fontit; ///< the system's font list, read on a thread at the start
    Ympäristö m_ympäristö;
    Lukumon_asetukset& m_asetukset;
    Kuvailmoitukset& m_ilmoitukset;
    Käynnistystapa m_tapa;
    Profiilitietue m_profiili;
    bool m_käyttäjä = false;

    // The skin that the sign-in form chose; a workbook's start keeps the one in the pupil's state.
    Olemusvalitsin::Valinta m_olemus;
    std::unique_ptr<FrmMain> m_ikkuna;
    std::unique_ptr<Navigointi_tarvittaessa> m_navigoinnin_paikka; // what the window steers, before the panel is built
    std::unique_ptr<frmNavigointi> m_navigointi;                   // goes before the window that it steers
    std::unique_ptr<Paneelin_olemuskohde> m_paneelin_olemus;       // and its skin before it
    Lukijan_paketit m_navigoinnin_paketit;
    // An end asked for before the session's loop runs, which the loop would not see.
    std::optional<int> m_loppukoodi;
    QEventLoop m_istunto;
    Connection m_lopetus;
    Connection m_avattu;
    bool m_avattu_ennen_paneelia = false;
    std::optional<Timer> m_paneelin_rakennus;
    std::unique_ptr<QObject> m_näyttövahti; ///< starts a hidden window's panel build at its first showing
    std::unique_ptr<Komentokuuntelija> m_kuuntelija;
    std::unique_ptr<InstanceLock> m_lukko;          ///< of the pupil that `Palveltava` gives
    std::unique_ptr<InstanceLock> m_oppilaan_lukko; ///< of the pupil signed in on the form
    QStringList m_odottavat;
    Connection m_komennot;

    Lukijan_paketit m_paketit;
    Käyttäjärekisteri m_rekisteri;
    std::unique_ptr<fKirjautuminen> m_lomake;
    std::unique_ptr<fKäynnistys> m_alku;
};

/// Runs the reader from start to end and gives its exit code. Ends at once when a reader already runs.
int Käynnistä_oppikirja(const Ympäristö& ympäristö);

} // namespace orvi
