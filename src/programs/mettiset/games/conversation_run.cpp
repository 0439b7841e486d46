/*
 * Runs a conversation as a state machine that the window drives with clicks, replies and timer
 * ticks. Näytä_vuoro sets up the current turn; an answer is then judged, and a right one starts
 * the timer, whose tick moves on to the next turn. While the timer runs, options are refused, so
 * its running flag is also the lock on choosing. The last turn ends the run through Lopeta, at
 * once for a choice or narration and at the next tick for typing. The returned effects tell the
 * window what to score and when to start the end timer.
 */
#include "programs/mettiset/games/conversation_run.h"

#include <cmath>

namespace orvi {

namespace {

constexpr int Väärän_valinnan_tauko = 1000;
// Added to a clip's length, so that the next turn does not cut off the end of the sound.
constexpr int Lisäaika = 500;

} // namespace

// `m_ilmeet` is sized from the member, not from the parameter, which has been moved from by then;
// this relies on `m_keskustelu` being declared first. The random source is held by reference and
// must outlive the run.
Keskustelun_kulku::Keskustelun_kulku(Keskustelu keskustelu, Muunnelma muunnelma, Random& satunnainen, Soitin soita)
    : m_keskustelu(std::move(keskustelu)), m_muunnelma(muunnelma), m_satunnainen(satunnainen),
      m_soita(std::move(soita)), m_ilmeet(m_keskustelu.Vuorot.size(), Ilme::Piilossa)
{
    if (m_muunnelma == Muunnelma::Kirjoita)
        m_vastaus_näkyy = true;
    else if (!m_ilmeet.empty())
        m_ilmeet.front() = Ilme::Avoin;
}

Keskustelun_kulku::Valinta Keskustelun_kulku::Vaihtoehdon_ilme(int paikka) const
{
    return m_valintailmeet.at(static_cast<size_t>(paikka));
}

void Keskustelun_kulku::Käynnistä(int väli)
{
    m_ajastin.väli = väli;
    m_ajastin.käy = true;
    ++m_ajastin.kerta;
}

// Changes the interval but not whether the timer runs: a stopped timer stays stopped until
// Käynnistä. The count grows so that the window takes up the new interval.
void Keskustelun_kulku::Aseta_väli(int väli)
{
    m_ajastin.väli = väli;
    ++m_ajastin.kerta;
}

void Keskustelun_kulku::Lopeta(Vaikutus& vaikutus)
{
    // The turn timer stops with the end timer's start, so no tick shows a turn past the last.
    m_ajastin.käy = false;
    m_valmis = true;
    vaikutus.loppu = true;
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Aloita()
{
    return Näytä_vuoro();
}

// Must run exactly once for each turn, since it also moves the scroll limit on by one. It starts
// the timer only for narration that is not last; a speaker turn waits for the pupil.
Keskustelun_kulku::Vaikutus Keskustelun_kulku::Näytä_vuoro()
{
    Vaikutus vaikutus;
    const Keskusteluvuoro& vuoro = Nykyinen();
    const int t = m_nykyinen;
    m_kuuntele_valittua = false;
    const auto puhu = [&] {
        m_vuoron_kesto = m_soita(vuoro.Ääni) + Lisäaika;
        Aseta_väli(static_cast<int>(std::lround(m_vuoron_kesto)));
    };
    if (m_muunnelma != Muunnelma::Lue_ja_valitse) {
        puhu();
    } else {
        // In reading, a speaker's line stays silent until it is solved, so the interval comes from
        // the last duration known. Narration is spoken in every variant and sets its own.
        Aseta_väli(static_cast<int>(std::lround(m_vuoron_kesto + 10)));
        if (vuoro.Puhuja == 0)
            puhu();
    }
    // Turn 6 raises the limit to 1 and turn 7 to 2. The value jumps to the limit, so a pupil who
    // had scrolled back sees the new turn.
    if (t > Näkyviä_vuoroja) {
        m_vieritys_näkyy = true;
        ++m_vierityksen_yläraja;
        m_vieritys = m_vierityksen_yläraja;
    }

    if (vuoro.Puhuja == 0) {
        m_haalistettu = {true, true};
        m_paneeli = 0;
        m_vastaus_näkyy = false;
        Aseta_ilme(t, Ilme::Kertoja);
        if (t >= Vuoroja()) {
            Lopeta(vaikutus);
        } else {
            m_vieritys_käytössä = false;
            Käynnistä(m_ajastin.väli);
        }
        return vaikutus;
    }

    const int k = vuoro.Puhuja;
    m_vieritys_käytössä = true;
    // 2 - k is the index of the other speaker: for speaker 1 it is 1, for speaker 2 it is 0.
    m_haalistettu.at(static_cast<size_t>(2 - k)) = true;
    m_haalistettu.at(static_cast<size_t>(k - 1)) = false;
    m_paneeli = k;
    m_kuuntelunappi = k;
    m_korostettu = k;
    if (m_muunnelma != Muunnelma::Kirjoita)
        Sekoita_vaihtoehdot(vuoro);
    return vaikutus;
}

void Keskustelun_kulku::Sekoita_vaihtoehdot(const Keskusteluvuoro& vuoro)
{
    // The selection is a place in the old list; kept, it would let Enter judge an option that
    // nobody chose this time.
    m_valittu.reset();
    std::vector<Vastausvaihtoehto> järjestyksessä{{vuoro.Repliikki, vuoro.Ääni}};
    for (const auto& vaihtoehto : vuoro.Vaihtoehdot)
        if (!vaihtoehto.Teksti.isEmpty())
            järjestyksessä.push_back(vaihtoehto);
    // Every option draws a place not yet taken, so the line lands anywhere and each option keeps its own clip.
    const int määrä = static_cast<int>(järjestyksessä.size());
    // A number drawn before is drawn again. With four options the draws 2, 2, 0, 3, 1 give the
    // order 2, 0, 3, 1, and the line, number 0, stands second.
    std::vector<int> paikat;
    while (static_cast<int>(paikat.size()) < määrä) {
        const int a = m_satunnainen.below(määrä);
        if (std::ranges::find(paikat, a) == paikat.end())
            paikat.push_back(a);
    }
    m_vaihtoehdot.clear();
    for (const int a : paikat)
        m_vaihtoehdot.push_back(järjestyksessä[static_cast<size_t>(a)]);
    m_valintailmeet.assign(m_vaihtoehdot.size(), Valinta::Tavallinen);
}

// A tick that arrives after the timer was stopped or the run ended does nothing. Otherwise it
// either ends the pause after a wrong choice or moves on from a solved or narrated turn.
Keskustelun_kulku::Vaikutus Keskustelun_kulku::Tikki()
{
    Vaikutus vaikutus;
    if (!m_ajastin.käy || m_valmis)
        return vaikutus;
    const int t = m_nykyinen;
    const bool puhujan_vuoro = Nykyinen().Puhuja != 0;
    if (m_muunnelma == Muunnelma::Kirjoita) {
        m_vastaus_näkyy = false;
        if (t >= Vuoroja()) {
            Aseta_ilme(t, Ilme::Ratkaistu);
            Lopeta(vaikutus);
            return vaikutus;
        }
        if (puhujan_vuoro)
            Aseta_ilme(t, Ilme::Ratkaistu);
        // Shown before Näytä_vuoro, which hides the box again when the next turn is narration.
        m_vastaus_näkyy = true;
        m_vastaus_lukittu = false;
        // An empty text counts as already judged, so Enter in the untouched box of a new turn
        // costs nothing.
        m_tarkistettu = QString();
        m_nykyinen = t + 1;
        m_ajastin.käy = false;
        return Näytä_vuoro();
    }

    if (m_muunnelma == Muunnelma::Lue_ja_valitse)
        m_ajastin.käy = false;
    // Listening also replaces the 1000 of the pause, since the right answer later starts the timer
    // with whatever interval stands. A clip of 2000 gave a duration of 2500, so the interval
    // becomes 3000.
    if (!m_ratkaistu && puhujan_vuoro) {
        // The pause after a wrong choice is over. The option stays red, still selected, until the pupil presses an
        // option: a child who looked away still sees the mistake.
        if (m_muunnelma == Muunnelma::Kuuntele_ja_valitse)
            Aseta_väli(static_cast<int>(std::lround(m_vuoron_kesto + Lisäaika)));
    } else {
        m_ratkaistu = false;
        // Turn t + 1 exists here, because the last turn ends the run without leaving the timer on.
        // Näytä_vuoro changes the look again if the turn is narration.
        Aseta_ilme(t + 1, Ilme::Avoin);
        m_nykyinen = t + 1;
        vaikutus = Näytä_vuoro();
    }
    // Stopping the timer on a speaker turn is what opens the options for choosing.
    if (!m_valmis && Nykyinen().Puhuja != 0)
        m_ajastin.käy = false;
    return vaikutus;
}

bool Keskustelun_kulku::Merkitse(int paikka)
{
    if (m_muunnelma == Muunnelma::Kirjoita || Nykyinen().Puhuja == 0 || Valinnat_lukossa() || paikka < 0 ||
        paikka >= static_cast<int>(m_vaihtoehdot.size()))
        return false;
    m_valittu = paikka;
    m_kuuntele_valittua = true;
    for (size_t i = 0; i < m_valintailmeet.size(); ++i)
        m_valintailmeet[i] = static_cast<int>(i) == paikka ? Valinta::Valittu : Valinta::Tavallinen;
    return true;
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Valitse(int paikka)
{
    if (!Merkitse(paikka))
        return {};
    return Tuomitse();
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Enter()
{
    return Pudota_palstaan();
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Pudota_vuoroon(int t)
{
    if (t != m_nykyinen || Vuoron_ilme(t) != Ilme::Avoin)
        return {};
    return Pudota_palstaan();
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Pudota_palstaan()
{
    // Refused while a judgement's pause runs, at the end and with nothing selected, so no answer counts twice.
    if (m_muunnelma == Muunnelma::Kirjoita || Nykyinen().Puhuja == 0 || Valinnat_lukossa() || !m_valittu)
        return {};
    return Tuomitse();
}

// Judged by text, not by place, so the shuffle need not remember where the line went.
Keskustelun_kulku::Vaikutus Keskustelun_kulku::Tuomitse()
{
    const auto& valittu = m_vaihtoehdot.at(static_cast<size_t>(*m_valittu));
    return valittu.Teksti == Nykyinen().Repliikki ? Oikea_valinta() : Väärä_valinta();
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Oikea_valinta()
{
    Vaikutus vaikutus{.tapahtumat = {Tapahtuma::Oikein}};
    Aseta_ilme(m_nykyinen, Ilme::Ratkaistu);
    m_valintailmeet.at(static_cast<size_t>(*m_valittu)) = Valinta::Oikein;
    ++m_oikeat;
    // In reading this is the first time the line is heard, so only now can its length set the
    // wait. In listening the interval was set when the turn was shown or after a wrong choice.
    const int kesto = m_soita(Nykyinen().Ääni);
    if (m_muunnelma == Muunnelma::Lue_ja_valitse) {
        m_vuoron_kesto = kesto + Lisäaika;
        Aseta_väli(static_cast<int>(std::lround(m_vuoron_kesto)));
    }
    if (m_nykyinen >= Vuoroja()) {
        Lopeta(vaikutus);
    } else {
        m_ratkaistu = true;
        Käynnistä(m_ajastin.väli);
    }
    return vaikutus;
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Väärä_valinta()
{
    m_valintailmeet.at(static_cast<size_t>(*m_valittu)) = Valinta::Väärin;
    ++m_väärät;
    m_ratkaistu = false;
    // Where the line was heard, it is heard again beside the red mark, which a young reader may miss; where it is
    // read, hearing it would give it away.
    if (m_muunnelma == Muunnelma::Kuuntele_ja_valitse)
        m_soita(Nykyinen().Ääni);
    // The running timer locks the options until the tick, so quick repeated presses are not
    // counted as more mistakes.
    Käynnistä(Väärän_valinnan_tauko);
    return {.tapahtumat = {Tapahtuma::Väärin}};
}

Keskustelun_kulku::Kirjoitus Keskustelun_kulku::Kirjoita(const QString& teksti)
{
    if (m_muunnelma != Muunnelma::Kirjoita || m_vastaus_lukittu || m_valmis || Nykyinen().Puhuja == 0)
        return {};
    if (m_tarkistettu && teksti.trimmed() == m_tarkistettu->trimmed())
        return {};
    // Not const: a matched wording replaces the line and clip in the stored turn, and the clip
    // played below is then that wording's.
    Keskusteluvuoro& vuoro = m_keskustelu.Vuorot.at(static_cast<size_t>(m_nykyinen - 1));
    Kirjoitus kirjoitus{.tuomio = Tuomitse_vastaus(m_keskustelu, vuoro, teksti)};
    if (kirjoitus.tuomio->oikein) {
        ++m_oikeat;
        kirjoitus.vaikutus.tapahtumat.push_back(Tapahtuma::Oikein);
        m_vastaus_lukittu = true;
        m_soita(vuoro.Ääni);
        Käynnistä(m_ajastin.väli);
        m_vieritys_käytössä = false;
    } else {
        ++m_väärät;
        kirjoitus.vaikutus.tapahtumat.push_back(Tapahtuma::Väärin);
    }
    // This is the text the box now shows, so a second Enter on an unedited marked reply adds no
    // further mistake.
    m_tarkistettu = kirjoitus.tuomio->teksti;
    return kirjoitus;
}

void Keskustelun_kulku::Napsauta_vuoroa(int t)
{
    m_kuuntele_valittua = false;
    // An unsolved line stays silent, as a replay here is not charged. The range is checked before
    // Vuoro, which throws for a turn outside it.
    if (!m_ajastin.käy && t >= 1 && t <= Vuoroja() && (Vuoro(t).Puhuja == 0 || Vuoron_ilme(t) == Ilme::Ratkaistu))
        m_soita(Vuoro(t).Ääni);
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Kuuntele()
{
    // Holds only while a press on an option is the latest choice; a click on a label or a new turn
    // sends listening back to the line.
    if (m_kuuntele_valittua && m_valittu) {
        m_soita(m_vaihtoehdot.at(static_cast<size_t>(*m_valittu)).Ääni);
        return {};
    }
    m_soita(Nykyinen().Ääni);
    if (Vuoron_ilme(m_nykyinen) == Ilme::Ratkaistu)
        return {};
    return {.tapahtumat = {Tapahtuma::Kuuntelu}};
}

Keskustelun_kulku::Vaikutus Keskustelun_kulku::Kuuntelunappi()
{
    m_soita(Nykyinen().Ääni);
    return {.tapahtumat = {Tapahtuma::Kuuntelu}};
}

void Keskustelun_kulku::Vieritä(int arvo)
{
    m_vieritys = std::clamp(arvo, 0, m_vierityksen_yläraja);
}

// Unlike Lopeta it reports no end, so the end timer is not started; later ticks and answers are
// refused.
void Keskustelun_kulku::Pysäytä()
{
    m_ajastin.käy = false;
    m_valmis = true;
}

} // namespace orvi
