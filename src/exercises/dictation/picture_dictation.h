#pragma once

#include "framework/scoring/scoring.h"
#include "platform/base/random.h"

#include <functional>
#include <optional>
#include <vector>

namespace orvi {

/// Picture dictation: the word of one picture is said, drawn at random among the open ones, and the pupil clicks
/// its picture. In `Napsauta` the click is the answer; in `Napsauta_ja_kirjoita` the right click opens the answer box
/// and the typed word is the answer. Failed pictures are asked again, pass after pass, until all are right.
///
/// Two window timers serve it, the listen timer (the word is said three times, 5 s apart, and the next task comes
/// after an answer) and the restore timer (a wrong picture's red frame goes after 2 s). The window restarts a timer
/// whenever its `kerta` changes and forwards the ticks.
///
/// A wrong click crosses the picture that was clicked, not the one that was asked, and the cross stays until the
/// next click or listen: the screen never shows which picture the missed word had. The task asked is failed and not
/// asked again until the pass ends, but its picture looks and answers as an open one: a click on it for another word
/// is wrong.
class Kuvasanelu {
public:
    enum class Muunnelma { Napsauta, Napsauta_ja_kirjoita };
    enum class Tila { Avoin, Oikein, Epäonnistunut };
    enum class Kehys { Ei, Vihreä, Punainen };

    struct Ajastin {
        bool käy = false;
        int väli = 0;
        int kerta = 0; ///< grows at every start
    };
    struct Vaikutus {
        bool pysäytä_äänet = false;
        std::optional<int> sano;                           ///< say this task's word, after the sounds that play or wait
        std::vector<std::pair<int, Tapahtuma>> tapahtumat; ///< scoring item and event
        bool avaa_vastaus = false;                         ///< unlock the answer box and give it the focus
        bool lukitse_vastaus = false;                      ///< empty and lock the answer box
        bool loppu = false;                                ///< every picture is right: start the end timer
    };

    /// `odottava_leike` gives the length (ms) of the first clip waiting in the sound queue, if any: the listen
    /// timer then waits for it as well.
    Kuvasanelu(int kuvia, Muunnelma muunnelma, Random& satunnainen, std::function<std::optional<int>()> odottava_leike);

    int Kuvia() const { return static_cast<int>(m_tilat.size()); }
    int Kysyttävä_kohta() const { return m_kysyttävä; }
    Tila Kuvan_tila(int i) const { return m_tilat[static_cast<size_t>(i)]; }
    Kehys Kuvan_kehys(int i) const { return m_kehys && m_merkitty == i ? *m_kehys : Kehys::Ei; }
    /// The picture was just clicked for a word that it does not show.
    bool Väärin_valittu(int i) const { return m_risti == i; }
    bool Valmis() const { return m_valmis; }
    int Oikeat_vastaukset() const { return m_oikeat; }
    int Väärät_vastaukset() const { return m_väärät; }
    const Ajastin& Kuunteluajastin() const { return m_kuuntelu; }
    const Ajastin& Palautusajastin() const { return m_palautus; }

    /// After the first screen help: the first word is said.
    Vaikutus Aloita();
    Vaikutus Kuuntelutikki();
    void Palautustikki();
    /// The listen button: the word again while it is being asked, else a new draw.
    Vaikutus Kuuntele();
    Vaikutus Napsauta(int kuva);
    /// The answer box's word has been judged, in the second variant only.
    Vaikutus Kirjoitettu(bool oikein);
    /// Leaving the window.
    void Pysäytä();

private:
    int arvoSeuraavaTehtava();
    void Käynnistä(Ajastin& ajastin, int väli);
    void Käynnistä_kuuntelu();
    Vaikutus Kysy_uusi();
    void Palauta_epäonnistuneet();
    /// 0 while some picture is open, 1 when the pass has ended with failures, 2 when every picture is right.
    int onkoKaikkiaKuviaKlikattu() const;
    /// False while some picture is open; then whether all are right, reopening the failed ones when they are not.
    bool Kierros_päättyi(Vaikutus& vaikutus);

    Muunnelma m_muunnelma;
    Random& m_satunnainen;
    std::function<std::optional<int>()> m_odottava_leike;
    std::vector<Tila> m_tilat;
    int m_kysyttävä = 0;
    bool m_vastattu = false; ///< the listen timer's next tick brings a new task
    int m_toistot = 0;
    bool m_kuva_valittu = false;
    int m_merkitty = -1;
    std::optional<Kehys> m_kehys;
    std::optional<int> m_risti;
    bool m_valmis = false;
    int m_oikeat = 0;
    int m_väärät = 0;
    Ajastin m_kuuntelu;
    Ajastin m_palautus;
};

} // namespace orvi
