/*
 * Holds the pen's mode, colour and pin, and turns a press followed by moves into text ranges.
 * Paina notes the start, Liiku returns a range without changing anything, and Päästä clears the
 * stroke.
 */
#include "reader/text/pen.h"

#include <algorithm>

namespace orvi {

void Tussi::Valitse_väri(Rgb väri)
{
    m_väri = väri;
    m_tila = Tila::Kynä;
}

void Tussi::Vaihda_kiinnitys(const std::vector<Rgb>& värit)
{
    if (m_kiinnitetty) {
        m_kiinnitetty = false;
        m_tila = Tila::Lukeminen;
        return;
    }
    m_kiinnitetty = true;
    // With no swatches the pen keeps its colour.
    if (!värit.empty() && std::ranges::find(värit, m_väri) == värit.end())
        m_väri = värit.front();
    m_tila = Tila::Kynä;
}

void Tussi::Irrota()
{
    if (!m_kiinnitetty)
        return;
    m_kiinnitetty = false;
    m_tila = Tila::Lukeminen;
}

void Tussi::Lopeta()
{
    m_kiinnitetty = false;
    m_tila = Tila::Lukeminen;
}

void Tussi::Paina(int merkki)
{
    m_alku = merkki;
    m_painettu = true;
}

std::optional<Väritys> Tussi::Liiku(int merkki, int tekstin_pituus, bool väri_kelpaa)
{
    if (!m_painettu || m_tila != Tila::Kynä || merkki < 0 || !väri_kelpaa || m_alku < 0)
        return std::nullopt;
    // Works in both directions: a press at 10 and a move to 7 give start 7 and length 4, stored as
    // 7 to 11 with the end exclusive.
    const int alku = std::min(merkki, m_alku);
    int pituus = std::abs(merkki - m_alku) + 1;
    // The text's last three characters are the end mark and its paragraph; they are never coloured.
    if (alku + pituus > tekstin_pituus - 3)
        pituus = std::min(pituus - 3, tekstin_pituus - 3 - alku);
    // A stroke wholly inside the last three characters ends here: 18 to 19 in a text of 20 gives
    // length -1.
    if (pituus < 1)
        return std::nullopt;
    return Väritys{alku, alku + pituus, qint32(m_väri)};
}

bool Tussi::Päästä()
{
    m_alku = -1;
    m_painettu = false;
    if (m_tila != Tila::Kynä || m_kiinnitetty)
        return false;
    m_tila = Tila::Lukeminen;
    return true;
}

} // namespace orvi
