#pragma once

#include "framework/scoring/scoring.h"
#include "platform/base/random.h"
#include "programs/mettiset/games/conversation.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orvi {

/// One run of a conversation, a turn at a time. Speaker turns wait for the pupil's answer; narration is spoken and
/// passes by itself. Turns are numbered from 1, and turn t is also scoring item t.
///
/// The turn timer is the window's; the model says whether it runs and at what interval, and the window restarts it
/// whenever `kerta` changes and forwards its ticks. `soita` stops every sound, plays a clip and gives its length.
class Keskustelun_kulku {
public:
    enum class Muunnelma { Kirjoita = 1, Kuuntele_ja_valitse = 2, Lue_ja_valitse = 3 };
    /// How a turn's label looks.
    enum class Ilme { Piilossa, Avoin, Kertoja, Ratkaistu };
    /// How a reply option looks.
    enum class Valinta { Tavallinen, Valittu, Oikein, Väärin };

    struct Ajastin {
        bool käy = false;
        int väli = 1000;
        int kerta = 0; ///< grows at every start and every change of the interval
    };
    struct Vaikutus {
        std::vector<Tapahtuma> tapahtumat; ///< for the current turn
        bool loppu = false;                ///< the last turn is done: start the end timer
    };
    struct Kirjoitus {
        Vaikutus vaikutus;
        std::optional<Vastauksen_tuomio> tuomio; ///< none when the reply was not judged
    };
    using Soitin = std::function<int(int leike)>;

    static constexpr int Näkyviä_vuoroja = 5;

    /// Needs at least one speaker turn.
    Keskustelun_kulku(Keskustelu keskustelu, Muunnelma muunnelma, Random& satunnainen, Soitin soita);

    const Keskustelu& Sisältö() const { return m_keskustelu; }
    Muunnelma Muoto() const { return m_muunnelma; }
    int Vuoroja() const { return static_cast<int>(m_keskustelu.Vuorot.size()); }
    const Keskusteluvuoro& Vuoro(int t) const { return m_keskustelu.Vuorot.at(static_cast<size_t>(t - 1)); }
    int Nykyinen_vuoro() const { return m_nykyinen; }
    const Keskusteluvuoro& Nykyinen() const { return Vuoro(m_nykyinen); }
    Ilme Vuoron_ilme(int t) const { return m_ilmeet.at(static_cast<size_t>(t - 1)); }
    bool Valmis() const { return m_valmis; }
    int Oikeat() const { return m_oikeat; }
    int Väärät() const { return m_väärät; }
    const Ajastin& Vuoroajastin() const { return m_ajastin; }

    /// The speaker whose side is lit, 0 before the first speaker turn.
    int Korostettu_puhuja() const { return m_korostettu; }
    bool Haalistettu(int puhuja) const { return m_haalistettu.at(static_cast<size_t>(puhuja - 1)); }
    /// The speaker whose panel, options and listen button show; 0 for none.
    int Paneelin_puhuja() const { return m_paneeli; }
    int Kuuntelunapin_puhuja() const { return m_kuuntelunappi; }

    /// The options of the current turn as they stand, shuffled.
    const std::vector<Vastausvaihtoehto>& Vaihtoehdot() const { return m_vaihtoehdot; }
    Valinta Vaihtoehdon_ilme(int paikka) const;
    std::optional<int> Valittu() const { return m_valittu; }

    /// The reply box of typing: shown at the current turn's label; locked once the reply is right.
    bool Vastaus_näkyvissä() const { return m_vastaus_näkyy && m_vieritys == m_vierityksen_yläraja; }
    bool Vastaus_lukittu() const { return m_vastaus_lukittu; }

    /// The scroll bar shows from the sixth turn on; its value is the first label in view.
    bool Vieritys_näkyvissä() const { return m_vieritys_näkyy; }
    bool Vieritys_käytössä() const { return m_vieritys_käytössä; }
    int Vieritys() const { return m_vieritys; }
    int Vierityksen_yläraja() const { return m_vierityksen_yläraja; }
    void Vieritä(int arvo);

    /// After the screen help: the first turn.
    Vaikutus Aloita();
    Vaikutus Tikki();
    /// A press on an option: it is selected, and listening plays it; the red of a wrong choice goes only now. False
    /// when it cannot be taken now.
    bool Merkitse(int paikka);
    /// A double-click: the option is selected and judged.
    Vaikutus Valitse(int paikka);
    /// Enter judges the selected option.
    Vaikutus Enter();
    /// An option dropped on turn t's label: judged only on the open label of the current turn.
    Vaikutus Pudota_vuoroon(int t);
    /// An option dropped on the column outside the labels.
    Vaikutus Pudota_palstaan();
    /// Enter in the reply box; an unchanged reply is not judged again.
    Kirjoitus Kirjoita(const QString& teksti);
    /// The pupil edited the reply, so the next Enter judges it.
    void Vastausta_muokattu() { m_tarkistettu.reset(); }
    /// A click on turn t's label replays a solved or narrated line.
    void Napsauta_vuoroa(int t);
    /// The toolbar's listen: the selected option free of charge, else the line, charged until the turn is solved.
    Vaikutus Kuuntele();
    /// A speaker's listen button: the line, always charged.
    Vaikutus Kuuntelunappi();
    /// Leaving the window.
    void Pysäytä();

private:
    bool Valinnat_lukossa() const { return m_ajastin.käy || m_valmis; }
    void Käynnistä(int väli);
    void Aseta_väli(int väli);
    void Lopeta(Vaikutus& vaikutus);
    Vaikutus Näytä_vuoro();
    /// The line and the turn's wrong options, in a random order.
    void Sekoita_vaihtoehdot(const Keskusteluvuoro& vuoro);
    Vaikutus Tuomitse();
    Vaikutus Oikea_valinta();
    Vaikutus Väärä_valinta();
    void Aseta_ilme(int t, Ilme ilme) { m_ilmeet.at(static_cast<size_t>(t - 1)) = ilme; }

    Keskustelu m_keskustelu;
    Muunnelma m_muunnelma;
    Random& m_satunnainen;
    Soitin m_soita;
    std::vector<Ilme> m_ilmeet;
    int m_nykyinen = 1;
    bool m_valmis = false;
    int m_oikeat = 0;
    int m_väärät = 0;
    bool m_ratkaistu = false;
    double m_vuoron_kesto = 500;
    Ajastin m_ajastin;
    int m_korostettu = 0;
    std::array<bool, 2> m_haalistettu{};
    int m_paneeli = 0;
    int m_kuuntelunappi = 0;
    std::vector<Vastausvaihtoehto> m_vaihtoehdot;
    std::vector<Valinta> m_valintailmeet;
    std::optional<int> m_valittu;
    bool m_kuuntele_valittua = false;
    bool m_vastaus_näkyy = false;
    bool m_vastaus_lukittu = false;
    std::optional<QString> m_tarkistettu = QString();
    bool m_vieritys_näkyy = false;
    bool m_vieritys_käytössä = true;
    int m_vieritys = 0;
    int m_vierityksen_yläraja = 0;
};

} // namespace orvi
