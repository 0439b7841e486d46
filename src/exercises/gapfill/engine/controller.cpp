#include "exercises/gapfill/engine/controller.h"

#include "exercises/gapfill/engine/typing.h"

namespace orvi {

namespace {

using enum Aukkotyyppi;

constexpr int Napsautusparin_ms = 450;

/// A box exercise without boxes cannot be played, so its fields become plain text.
Aukkoajo Pelattavaksi(Aukkoajo ajo)
{
    if (ajo.Kuvaus.Laatikot() && Muodosta_laatikkolista(ajo.Tehtävä).empty())
        for (Tehtäväkohta& kohta : ajo.Tehtävä.Tehtäväkohdat)
            kohta.Ohita = true;
    return ajo;
}

} // namespace

Aukko_ohjain::Aukko_ohjain(Aukkoajo ajo, std::unique_ptr<QTextDocument> asiakirja, Aukkotarkkailija& tarkkailija,
                           const Sanamitta& mitta, Random& random)
    : m_harjoitus(Pelattavaksi(std::move(ajo)), std::move(asiakirja), tarkkailija)
{
    Täytä_aukot(m_harjoitus.Teksti(), m_harjoitus.Ajo(), mitta, random);
    if (m_harjoitus.Sisältää(Valinta2))
        m_listat = std::make_unique<Vaihtoehtolistat>(m_harjoitus, random);
    if (m_harjoitus.Sisältää(Cloze2) && m_harjoitus.Kuvaus().Laatikot())
        m_laatikot = std::make_unique<Laatikot>(m_harjoitus);
    else if (m_harjoitus.Sisältää(Cloze2))
        m_pankki = std::make_unique<Sanapankki>(m_harjoitus, random);
}

void Aukko_ohjain::Aloita()
{
    // The first entry by position, which in a choice may be a wrong alternative: anything else would be a hint.
    // The caret starts in it, so that the pupil's first key goes into the gap.
    m_harjoitus.Siirry_seuraavaan(0);
    // A composition brought back from an earlier visit is answered as far as it was written.
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys())
        Päivitä_vapaa_vastaus(m_harjoitus, aukko);
}

void Aukko_ohjain::Paina_näppäintä(const Näppäily& näppäily)
{
    if (m_harjoitus.Päättynyt() || Liiku(näppäily))
        return;
    m_erikoiskirjaimet.Seuraa(näppäily.Näppäin, näppäily.Teksti, näppäily.Muuntimet);

    if (näppäily.Näppäin == Qt::Key_Return || näppäily.Näppäin == Qt::Key_Enter)
        Enter();
    else if (näppäily.Näppäin == Qt::Key_Backspace || näppäily.Näppäin == Qt::Key_Delete)
        Pyyhi(näppäily.Näppäin == Qt::Key_Delete ? 1 : -1);
    else if (!Ctrl_painettu(näppäily.Muuntimet))
        Kirjoita(näppäily.Teksti);
    else if (const auto merkki = m_erikoiskirjaimet.Tulosta_Erikoismerkki(näppäily.Näppäin, näppäily.Muuntimet))
        Kirjoita(*merkki);
}

/// The keys that move the caret, the active gap or the chosen label. Returns whether this was one of them.
bool Aukko_ohjain::Liiku(const Näppäily& näppäily)
{
    const bool vaihto = näppäily.Muuntimet.testFlag(Qt::ShiftModifier);
    const int paikka = m_harjoitus.Kohdistimen_paikka().value_or(Kohdistin{}).Paikka;
    switch (näppäily.Näppäin) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        Siirry(näppäily.Näppäin == Qt::Key_Backtab || näppäily.Muuntimet != Qt::NoModifier);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_harjoitus.Aktiivinen_tyyppi() == Valinta1)
            Siirry(näppäily.Näppäin == Qt::Key_Left);
        else
            Siirrä_kohdistinta(paikka + (näppäily.Näppäin == Qt::Key_Left ? -1 : 1), vaihto);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        Askella(näppäily.Näppäin == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        Siirrä_kohdistinta(näppäily.Näppäin == Qt::Key_Home ? 0 : m_harjoitus.Teksti().Tekstin_pituus(), vaihto);
        return true;
    case Qt::Key_F2:
        m_harjoitus.Aseta_kohdistin(Kohdistin{});
        return true;
    case Qt::Key_A:
        if (näppäily.Muuntimet != Qt::ControlModifier)
            return false;
        Valitse_vastaus();
        return true;
    default:
        return false;
    }
}

void Aukko_ohjain::Askella(int suunta)
{
    // The options of a choice in the text stand one under another, so Up and Down step through them as Left and Right
    // do.
    if (m_harjoitus.Aktiivinen_tyyppi() == Valinta1)
        Siirry(suunta < 0);
    else if (m_harjoitus.Aktiivinen_tyyppi() == Valinta2 && m_listat)
        m_listat->Askella(suunta);
    else if (m_laatikot)
        m_laatikot->Askella(suunta);
    else if (m_pankki)
        m_pankki->Askella(suunta);
}

void Aukko_ohjain::Siirry(bool taaksepäin)
{
    const Aukkoteksti& teksti = m_harjoitus.Teksti();
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    m_harjoitus.Vaihda_AktiivinenAukkokohta(taaksepäin ? teksti.Hae_edellinen_avoin_aukko(aukko)
                                                       : teksti.Hae_seuraava_avoin_aukko(aukko));
}

void Aukko_ohjain::Siirrä_kohdistinta(int paikka, bool valiten)
{
    if (const std::optional<Kohdistin> vanha = m_harjoitus.Kohdistimen_paikka())
        m_harjoitus.Aseta_kohdistin(Kohdistin{paikka, valiten ? vanha->Ankkuri : paikka});
}

/// Nothing is typed outside the gaps. A key pressed there goes on where the answer of the gap marked active ends, as
/// if the pupil had never left it: at the gap's start it would land in front of what was typed.
bool Aukko_ohjain::Kohdistin_aukossa()
{
    if (m_harjoitus.Kohdistimen_paikka())
        return true;
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    const int loppu = Vastauksen_loppu(aukko, m_harjoitus.Aukko(aukko).Väli().Pituus());
    m_harjoitus.Aseta_kohdistin(Kohdistin{loppu, loppu});
    return false;
}

/// Ctrl+A selects what the pupil has written in the active gap, so that the next key replaces it; the filler after it
/// stays, and with it the gap's width.
void Aukko_ohjain::Valitse_vastaus()
{
    Kohdistin_aukossa();
    if (!m_harjoitus.Kohdistimen_paikka() || !Voi_kirjoittaa(m_harjoitus))
        return;
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    m_harjoitus.Aseta_kohdistin(Kohdistin{Vastauksen_loppu(aukko, m_harjoitus.Aukko(aukko).Väli().Pituus()), 1});
}

/// A caret position in the gap, moved back out of the filler that follows the answer.
int Aukko_ohjain::Vastauksen_loppu(int aukko, int paikka) const
{
    const QString sisältö = m_harjoitus.Teksti().Nykyinen_teksti(aukko);
    paikka = std::min(paikka, static_cast<int>(sisältö.size()));
    while (paikka > 1 && sisältö[paikka - 1] == NBSP_merkki)
        --paikka;
    return paikka;
}

void Aukko_ohjain::Kirjoita(const QString& teksti)
{
    for (const QChar merkki : teksti) {
        if (merkki.category() == QChar::Other_Control || m_harjoitus.Päättynyt())
            return;
        if (!Kohdistin_aukossa() && !m_harjoitus.Kohdistimen_paikka())
            return;
        if (Voi_kirjoittaa(m_harjoitus))
            Kirjoita_merkki(m_harjoitus, merkki);
        else if (m_harjoitus.Aktiivinen_tyyppi() == Valinta2)
            m_listat->Valitse_paikka(static_cast<int>(QString("abcde").indexOf(merkki.toLower())));
    }
}

void Aukko_ohjain::Pyyhi(int suunta)
{
    if (!Kohdistin_aukossa())
        return;
    if (m_katkelmat.Poimitaan())
        m_katkelmat.Poista_rivi();
    else if (Voi_kirjoittaa(m_harjoitus))
        Pyyhi_merkki(m_harjoitus, suunta);
}

void Aukko_ohjain::Enter()
{
    const Aukkotietue& aukko = m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko());
    const bool aukossa = m_harjoitus.Kohdistimen_paikka().has_value();
    if (aukko.Ei_aukko)
        return;
    if (aukko.Tyyppi == Vapaa && aukossa && m_harjoitus.Kuvaus().Kirjateksti() && Voi_kirjoittaa(m_harjoitus))
        Kirjoita_merkki(m_harjoitus, '\n');
    else if (!Kirjoitettava(aukko.Tyyppi) && !Vapaamuotoinen(aukko.Tyyppi))
        Vaihda_aukkoon();
    else if (!aukossa || (aukko.Muokattu && (!aukko.Ratkaistu || m_harjoitus.Kuvaus().Analyysi())))
        Vahvista_kirjoitetut(m_harjoitus);
}

/// Confirms the active gap of a form that is not typed.
void Aukko_ohjain::Vaihda_aukkoon()
{
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    if (m_laatikot)
        Pane_laatikkoon(m_laatikot->Valittu());
    else if (!m_harjoitus.Teksti().Onko_aukko(aukko))
        return;
    else if (m_harjoitus.Aktiivinen_tyyppi() == Valinta1)
        Vahvista_tekstin_vaihtoehto(m_harjoitus, aukko);
    else if (m_harjoitus.Aktiivinen_tyyppi() == Valinta2)
        m_listat->Vahvista(*m_listat->Valittu());
    else if (m_harjoitus.Aktiivinen_tyyppi() == Cloze2)
        m_pankki->Pudota_sana_aukkoon(m_pankki->Valittu_sanalappu(), aukko);
}

int Aukko_ohjain::Aukko_kohdassa(Tekstikohta kohta) const
{
    const int aukko = kohta.Merkki < 0 ? 0 : m_harjoitus.Teksti().Hae_aukko_kohdasta(kohta.Merkki + 1);
    if (aukko != 0 && m_harjoitus.Aukko(aukko).Aukon_alku <= kohta.Merkki)
        return aukko;
    return m_harjoitus.Hae_aukko_kohdasta(kohta.Kohta);
}

void Aukko_ohjain::Paina(Tekstikohta kohta)
{
    Edellinen_aukko = m_harjoitus.Aktiivinen_aukko();
    if (m_laatikot)
        m_poimittu = m_laatikot->Poimi(kohta.Merkki);
    if (kohta.Kohta < 0)
        return;
    const int aukko = Aukko_kohdassa(kohta);
    if (aukko == 0) {
        m_harjoitus.Aseta_kohdistin({});
        return;
    }
    m_harjoitus.Vaihda_AktiivinenAukkokohta(aukko);
    if (m_harjoitus.Kuvaus().Luokittelu() && m_harjoitus.Aukko(aukko).Ratkaistu)
        m_laatikot->Valitse_sanan_laatikko(aukko);

    // A press in the filler would leave a hole in front of the answer.
    const int paikka = Vastauksen_loppu(aukko, kohta.Kohta - m_harjoitus.Aukko(aukko).Aukon_alku);
    m_harjoitus.Aseta_kohdistin(Kohdistin{paikka, paikka});
}

void Aukko_ohjain::Laajenna_valintaa(int kohta)
{
    if (kohta >= 0 && Voi_kirjoittaa(m_harjoitus))
        Siirrä_kohdistinta(kohta - m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko()).Aukon_alku, true);
}

void Aukko_ohjain::Napsauta(Tekstikohta kohta, qint64 aika_ms, bool kaksois)
{
    const std::optional<Napsautus> edellinen = std::exchange(m_ensimmäinen_napsautus, {});
    const bool poiminta = m_harjoitus.Kuvaus().Poiminta();
    if (kohta.Kohta < 0 || m_harjoitus.Päättynyt() ||
        !(poiminta ? bool(m_poimittu) : bool(m_harjoitus.Kohdistimen_paikka())))
        return;
    if (m_katkelmat.Poimitaan() && Edellinen_aukko == m_harjoitus.Aktiivinen_aukko())
        m_katkelmat.Merkitse_rivi(kohta.Kohta);

    // Where words are picked by a click, one box takes the click's word at once.
    if (poiminta && m_harjoitus.Ajo().Säännöt.Poimitaan_napsauttamalla && m_laatikot->Laatikkolista().size() == 1)
        return Pane_laatikkoon(0);
    const int kohde = poiminta ? m_poimittu->Väli.Alku : m_harjoitus.Aktiivinen_aukko();
    if (!edellinen || edellinen->Kohde != kohde || (!kaksois && aika_ms - edellinen->Aika > Napsautusparin_ms))
        m_ensimmäinen_napsautus = {aika_ms, kohde};
    else
        Vaihda_aukkoon();
}

void Aukko_ohjain::Pane_laatikkoon(int laatikko)
{
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    if (m_harjoitus.Kuvaus().Luokittelu())
        m_poimittu = Poimittu_sana{aukko, m_harjoitus.Aukko(aukko).Väli()};
    if (const std::optional<Poimittu_sana> sana = std::exchange(m_poimittu, {}))
        m_laatikot->Pane_laatikkoon(*sana, laatikko);
}

void Aukko_ohjain::Paina_laatikkoa(int laatikko)
{
    m_laatikot->Valitse(laatikko);
    // Where words are picked by a click, the box pressed after the word takes it.
    if (m_harjoitus.Kuvaus().Poiminta() && m_harjoitus.Ajo().Säännöt.Poimitaan_napsauttamalla && m_poimittu)
        Pane_laatikkoon(laatikko);
}

int Aukko_ohjain::Avun_aukko()
{
    if (!m_harjoitus.Kuvaus().Piilotetut_aukot() || m_harjoitus.Kohtia_yhteensä() == 0)
        return m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko()).Kohta;
    const int aukko = m_harjoitus.Aukko_paikalla(m_harjoitus.Tarkkailija().Näkyvät_aukot().Ensimmäinen);
    return m_harjoitus.Aukko(aukko).Ratkaistu ? m_harjoitus.Teksti().Hae_seuraava_avoin_aukko(aukko) : aukko;
}

void Aukko_ohjain::Vahvista_kirjoitelma()
{
    // Answers brought back from an earlier visit count like new ones.
    for (const int aukko : m_harjoitus.Teksti().Aukkojärjestys())
        m_harjoitus.Teksti().Aukko(aukko).Muokkaus_kesken = true;
    Vahvista_kirjoitetut(m_harjoitus);
}

std::vector<Korostus> Aukko_ohjain::Korostukset() const
{
    std::vector<Korostus> korostukset = m_harjoitus.Korostukset();
    if (const std::optional<Korostus> rivi = m_katkelmat.Rivin_korostus())
        korostukset.push_back(*rivi);
    return korostukset;
}

} // namespace orvi
