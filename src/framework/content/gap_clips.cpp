/*
 * Computes clip ids by joining decimal numbers as text: a base number followed by zero-padded
 * fields. A clip id stored in an answer or option takes precedence over the computed one, and the
 * literature workbook follows its own rules throughout. Since the content compiler records under
 * the same ids, field widths and order must match on both sides.
 */
#include "framework/content/gap_clips.h"

#include "framework/content/product.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace orvi {

namespace {

/// The literature workbook's items are not spoken, and every sound field has a clip of its own.
bool Kirjallisuuden_leikkeet(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
    case Ohjelma::Mettiset:
        return false;
    case Ohjelma::Tarinvo:
        return true;
    }
    Q_UNREACHABLE();
}

} // namespace

// The task is kept by reference, so it must outlive this object.
Äänitunnukset::Äänitunnukset(const Tuote& tuote, int harjoitus, const Aukkotehtävätietue& tehtävä)
    : m_tehtävä(tehtävä), m_harjoitus(harjoitus), Ohjelman_taso(tuote.Valikkotiedoston_numero),
      m_kirjallisuus(Kirjallisuuden_leikkeet(tuote.ohjelma))
{
}

int Äänitunnukset::Lainattu(int kohta, Leikelaji laji, int osa) const
{
    if (kohta < 1 || kohta > m_tehtävä.Kohtien_määrä())
        return 0;
    const Tehtäväkohta& tiedot = m_tehtävä.Kohta(kohta);
    // Part 202 means wrong option 2, read from index 1. Parts that match no option go on to be
    // tested as answer numbers.
    if (const int vaihtoehto = osa - Vaihtoehtojen_osat; vaihtoehto >= 1 && vaihtoehto <= sizeOf(tiedot.Vaihtoehdot))
        return tiedot.Vaihtoehdot[vaihtoehto - 1].Leike;
    if (osa < 1 || osa > sizeOf(tiedot.Vastaukset))
        return 0;
    const Vastaus& vastaus = tiedot.Vastaukset[osa - 1];
    return laji == Leikelaji::Konteksti ? vastaus.Kontekstileike : vastaus.Ratkaisuleike;
}

int Äänitunnukset::Hae_äänitunnus(int kohta, Leikelaji laji, int osa) const
{
    if (m_kirjallisuus)
        return m_tehtävä.Leikenumero;
    if (const int lainattu = Lainattu(kohta, laji, osa); lainattu != 0)
        return lainattu;
    // Clip number 12, item 3, part 1 gives 12003001. Item 0 borrows nothing and gets the digits
    // 000. A result too large for an int becomes 0.
    return (QString::number(m_tehtävä.Leikenumero) + zeroPadded(kohta, 3) + zeroPadded(osa, 3)).toInt();
}

int Äänitunnukset::Ohje(int osa, int kenttä) const
{
    // Level 2, exercise 7, part 1 gives 20071. The literature workbook appends the field, so field
    // 4 gives 20071004; elsewhere `kenttä` has no effect.
    const QString alku = QString::number(Ohjelman_taso) + zeroPadded(m_harjoitus, 3) + QString::number(osa);
    return (m_kirjallisuus ? alku + zeroPadded(kenttä, 3) : alku).toInt();
}

int Äänitunnukset::Kappale(int numero) const
{
    return (QString::number(m_tehtävä.Leikenumero) + zeroPadded(numero, 4)).toInt();
}

int Äänitunnukset::Kappale(int numero, std::span<const Leike> leikkeet) const
{
    // The literature workbook's first segment takes the first clip whatever its id; its later
    // segments must match by computed id.
    if (m_kirjallisuus && numero == 1 && !leikkeet.empty())
        return leikkeet.front().Tunnus;
    return std::ranges::count(leikkeet, Kappale(numero), &Leike::Tunnus) > 0 ? Kappale(numero) : 0;
}

} // namespace orvi
