#pragma once

#include "framework/assessment/feedback_window.h"
#include "framework/assessment/help_window.h"
#include "framework/assessment/window_guard.h"
#include "framework/content/gap_record.h"
#include "framework/scoring/help_rules.h"
#include "framework/scoring/type_help.h"

#include <functional>
#include <set>

namespace orvi {

/// The screen help and the item help screens. Each call returns when its window has been closed, and none books a
/// scoring event.
class mApu {
public:
    explicit mApu(Palauteikkunat& ikkunat);

    /// Explains the menu or the running exercise. An automatic showing opens on the exercise's own instruction, and
    /// happens once for each exercise while the program runs.
    void Näytä_näytön_ohje(bool automaattinen = false);
    /// Explains the text notebook, which has emptied the toolbar itself.
    void Näytä_vihkon_ohje();
    /// A gap exercise gives its instruction here when it loads, to be made when it is first shown, and takes it back
    /// when it closes; that of an exercise file is taken from its record.
    void Aseta_tehtävän_ohje(std::function<Tehtävän_ohje()> ohje) { m_aukkotehtävän_ohje = std::move(ohje); }
    Ohjeen_ikkuna Alakoulun_paikka;
    /// Filled as the program registers its exercise windows.
    Tyyppien_ohjeet tyypit;

    /// The help on an item of the running exercise.
    void Näytä_apunäyttö(const Apunäytön_tiedot& tiedot);
    /// The help on item `kohta` of a gap exercise, with the text before and after its gap.
    void Näytä_kohdan_apunäyttö(const Aukkotehtävätietue& tehtävä, int kohta, const QString& alku, const QString& loppu,
                                bool tulkinta = false);

private:
    QString Viestit(const std::vector<int>& numerot) const;
    std::vector<int> Näytön_viestit() const;
    Tehtävän_ohje Harjoituksen_ohje() const;
    void Näytä_ohje(const QString& teksti, std::optional<Tehtävän_ohje> tehtävän_ohje, frmPalaute::Välilehti avoin);
    void Seuraa_ohjeen_linkkiä(const Field& linkki, QWidget& ikkuna) const;
    void Näytä_alakoulun_ohje();
    QString Alakoulun_harjoituksen_ohje() const;

    Aukon_apu Kokoa_aukon_apu(const Aukkotehtävätietue& tehtävä, int kohta) const;
    QString Aukon_pohja(bool tulkinta) const;
    void Näytä_apuikkuna(frmApu& ikkuna, int kuvan_numero, bool aukko);
    void Seuraa_avun_linkkiä(const Field& linkki, bool aukko) const;

    Palauteikkunat& m_ikkunat;
    const Arvioinnin_palvelut& m_palvelut;
    const Nykyinen_harjoitus& m_harjoitus;
    Apusäännöt m_säännöt;
    std::function<Tehtävän_ohje()> m_aukkotehtävän_ohje;
    std::set<int> Ohje_näytetty;
};

} // namespace orvi
