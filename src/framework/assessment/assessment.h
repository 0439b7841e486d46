#pragma once

#include "framework/assessment/about_box.h"
#include "framework/assessment/feedback.h"
#include "framework/assessment/help.h"
#include "framework/scoring/report_values.h"

#include <future>

namespace orvi {

/// A workbook's scoring, feedback, help, report and about box, joined to its toolbar.
class Arviointi {
public:
    Arviointi(Arvioinnin_palvelut palvelut, mRamoPalkkiKoodi& palkki);
    Q_DISABLE_COPY_MOVE(Arviointi)

    /// Starts reading the scoring table beside the main thread, the largest of the start's tables, while the start
    /// loads the others; `Lue_pisteytystaulukko` then takes it.
    void Aloita_pisteytystaulukon_luku();
    /// Throws FileError.
    void Lue_pisteytystaulukko();

    void Muodosta_raportti();
    /// Filled in by the main menu: its rows as they are now.
    std::function<std::vector<Harjoitusryhmä>()> Harjoitusryhmät;

    void Näytä_tietoja_ohjelmasta();

    Palauteikkunat ikkunat;
    mPisteytys pisteytys;
    Palaute palaute;
    mApu apu;

private:
    /// The young pupils' program has a diploma in place of the report, and keeps quiet about a missing about box.
    bool Raportti_käytössä() const;
    bool Lue_ohjelman_tiedot();
    QString Pisteytystiedosto() const;

    const Arvioinnin_palvelut& m_palvelut;
    std::optional<Ohjelman_tiedot> m_ohjelman_tiedot;
    std::future<Pisteytystaulukko> m_pisteytystaulukko;
};

} // namespace orvi
