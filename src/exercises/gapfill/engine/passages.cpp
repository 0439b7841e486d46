/*
 * Keeps the answer of a passage gap as lines of text in the gap itself. An edit splits the gap's
 * text into lines, changes that list and writes the whole back, so there is no second copy to keep
 * in step. Beside the text it holds just the index of a marked line and the help switch. Both
 * belong to the active gap and are dropped when another becomes active and after each write.
 */
#include "exercises/gapfill/engine/passages.h"

#include "exercises/gapfill/engine/typing.h"
#include "platform/base/numbers.h"

namespace orvi {

namespace {

constexpr int Pisin_katkelma = 5000;

} // namespace

Lähdekatkelmat::Lähdekatkelmat(Aukkoharjoitus& harjoitus)
    : m_harjoitus(harjoitus), m_aukon_vaihto(harjoitus.Aktiivinen_vaihtui.connect([this](int) { Nollaa(); }))
{
}

bool Lähdekatkelmat::Poimitaan() const
{
    return m_harjoitus.Aktiivinen_aukko() != 0 && m_harjoitus.Aktiivinen_tyyppi() == Aukkotyyppi::Katkelmat &&
           m_harjoitus.Kuvaus().Kirjateksti();
}

// A gap holding nothing but blanks, such as the filler that Kirjoita leaves for an empty list,
// gives no lines rather than one blank line.
QStringList Lähdekatkelmat::Rivit() const
{
    const QString teksti = m_harjoitus.Teksti().Nykyinen_teksti(m_harjoitus.Aktiivinen_aukko());
    return teksti.trimmed().isEmpty() ? QStringList() : teksti.split('\n');
}

void Lähdekatkelmat::Kirjoita(const QStringList& rivit)
{
    m_harjoitus.Poista_merkki();
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    Aukkotietue& tietue = m_harjoitus.Teksti().Aukko(aukko);
    tietue.Muokattu = tietue.Muokkaus_kesken = true;
    const QString teksti = rivit.isEmpty() ? QString(Vapaan_aukon_pituus, NBSP_merkki) : rivit.join('\n');
    m_harjoitus.Teksti().Kirjoita_aukkoon(aukko, teksti, Aukon_muotoilu(tietue, m_harjoitus.Ajo()));
    m_harjoitus.Aseta_kohdistin(Kohdistin{});
    // The index counted lines of the old text and may point past the end of the new one.
    Nollaa();
    Päivitä_vapaa_vastaus(m_harjoitus, aukko);
}

void Lähdekatkelmat::Lisää_katkelma(QString katkelma)
{
    katkelma = katkelma.left(Pisin_katkelma).trimmed();
    if (!Poimitaan() || katkelma.isEmpty())
        return;
    QStringList rivit = Rivit();
    // The index is within the list: a mark is made from the line breaks of this same text, and
    // each write clears it.
    if (Valittu_rivi)
        rivit[*Valittu_rivi] = katkelma;
    else
        rivit << katkelma;
    Kirjoita(rivit);
}

void Lähdekatkelmat::Poista_rivi()
{
    QStringList rivit = Rivit();
    if (Valittu_rivi)
        rivit.removeAt(*Valittu_rivi);
    else
        rivit.clear();
    Kirjoita(rivit);
}

void Lähdekatkelmat::Merkitse_rivi(int kohta)
{
    const int aukko = m_harjoitus.Aktiivinen_aukko();
    const int alku = m_harjoitus.Aukko(aukko).Aukon_alku;
    const int rivi =
        static_cast<int>(m_harjoitus.Teksti().Nykyinen_teksti(aukko).left(std::max(0, kohta - alku)).count('\n'));
    // A lone line is not marked, and pressing the marked line again unmarks it. This is decided
    // before Nollaa, which wipes the index it compares with.
    const bool merkitään = Rivit().size() > 1 && Valittu_rivi != rivi;
    Nollaa();
    if (merkitään)
        Valittu_rivi = rivi;
}

std::optional<Korostus> Lähdekatkelmat::Rivin_korostus() const
{
    if (!Valittu_rivi)
        return {};
    const QStringList rivit = Rivit();
    int alku = m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko()).Aukon_alku;
    for (int rivi = 0; rivi < *Valittu_rivi; ++rivi)
        alku += sizeOf(rivit[rivi]) + 1;
    return Korostus{{alku, alku + sizeOf(rivit[*Valittu_rivi])}, m_harjoitus.Ajo().Värit.Valitun_rivin_väri};
}

void Lähdekatkelmat::Nollaa()
{
    Valittu_rivi.reset();
    Lähde_kokonaan = false;
}

std::vector<Tekstiväli> Lähdekatkelmat::Lähteen_osat(bool maalatut) const
{
    // The section comes from the gap that the active gap's Kohta names. Sections count from 1, and
    // 0 means there is none.
    const int jakso = m_harjoitus.Aukko(m_harjoitus.Aukko(m_harjoitus.Aktiivinen_aukko()).Kohta).Lähdejakso;
    if (jakso == 0 || !m_harjoitus.Kuvaus().Analyysi())
        return {};
    std::vector<Tekstiväli> osat;
    // The book panel puts an empty line above the text.
    for (const Lähdeosa& osa : m_harjoitus.Teksti().Lähdejaksot()[jakso - 1].Osat)
        if (!maalatut || osa.Löydetty || Lähde_kokonaan)
            osat.push_back({osa.Alku + 1, osa.Alku + osa.Pituus + 2});
    return osat;
}

} // namespace orvi
