/*
 * Turns exercise rows into the words of a letter grid and finds each a place. Lue_sanat filters
 * the rows into a candidate list, and Luo_ruudukko runs several independent Sijoittelu attempts
 * over it and keeps the fullest one. An attempt draws words at random, and Sana_mahtuu judges each
 * trial position against the words that attempt has already placed. Rows and columns are stored
 * from 1, while the QPoint cells used for the geometry count from 0. Letters keep their written
 * case until the placing is over, so crossings are compared in that case.
 */
#include "programs/mettiset/games/hidden_words.h"

#include "programs/mettiset/games/directions.h"

#include <algorithm>

namespace orvi {

QPoint Kätketty_sana::Loppuruutu() const
{
    // The last letter is size - 1 steps from the first, so five letters take four steps. The floor
    // of 0 keeps an empty word on its start cell instead of one step before it.
    return Alkuruutu() + Suunnan_askel(Suunta) * std::max<int>(0, static_cast<int>(Sana.size()) - 1);
}

std::vector<QPoint> Kätketty_sana::Ruudut() const
{
    std::vector<QPoint> ruudut;
    QPoint ruutu = Alkuruutu();
    for (qsizetype i = 0; i < Sana.size(); ++i) {
        ruudut.push_back(ruutu);
        Siirry_suuntaan(ruutu, Suunta);
    }
    return ruudut;
}

int Piilosanan_koko(int luokka, Random& satunnainen)
{
    // Grade 3 gives exactly 10 and draws nothing. Grade 4 gives 11, so below(2) adds 0 or 1 to 10;
    // grade 6 gives 13, so below(4) adds 0 to 3.
    const int koko = luokka + 7;
    return koko > 10 ? 10 + satunnainen.below(koko - 9) : koko;
}

std::vector<Kätketty_sana> Lue_sanat(const std::vector<Harjoituskohde>& kohteet, int ruudukon_korkeus)
{
    std::vector<Kätketty_sana> sanat;
    for (const auto& kohde : kohteet) {
        if (kohde.Osat.empty())
            continue;
        const auto& osa = kohde.Osat.front();
        // An empty word before the first one stands for the list's unused first entry; a later one is read and
        // then dropped by the generator.
        if (osa.Sana.isEmpty() && sanat.empty())
            continue;
        // Compares with case, so "Talo" and "talo" both stay in the list; Kelpaa later lets only
        // one of them into a grid.
        if (std::ranges::any_of(sanat, [&](const Kätketty_sana& s) { return s.Sana == osa.Sana; }))
            continue;
        // Only the height is tested here; Kelpaa tests the width when the word is drawn.
        if (osa.Sana.size() > ruudukon_korkeus)
            continue;
        Kätketty_sana sana;
        sana.Sana = sana.Näyttöteksti = osa.Sana;
        sana.Rivin_teksti = kohde.Käännös;
        sana.Äänileike = osa.Ääninumero;
        sana.Osan_teksti = osa.Vihje;
        sana.Rivin_arvo = kohde.Kuvanumero;
        sanat.push_back(sana);
        if (std::ssize(sanat) == Piilosanojen_enimmäismäärä)
            break;
    }
    return sanat;
}

namespace {

} // namespace

bool Sana_mahtuu(const Kätketty_sana& sana, const std::vector<Kätketty_sana>& sijoitukset, int leveys, int korkeus)
{
    const auto ruudut = sana.Ruudut();
    const auto sisällä = [&](QPoint p) { return p.x() >= 0 && p.x() < leveys && p.y() >= 0 && p.y() < korkeus; };
    // The emptiness test must come first, because front() and back() need a cell. Testing the two
    // end cells is enough: the cells between them lie on a straight line inside the same
    // rectangle.
    if (ruudut.empty() || !sisällä(ruudut.front()) || !sisällä(ruudut.back()))
        return false;
    for (const auto& toinen : sijoitukset) {
        // Refused even when the shared letter is equal: a word ending in A may not end on the cell
        // where another starts with A.
        if (toinen.Loppuruutu() == ruudut.front() || toinen.Alkuruutu() == ruudut.back())
            return false;
        const auto toisen_ruudut = toinen.Ruudut();
        for (size_t i = 0; i < ruudut.size(); ++i) {
            const auto yhteinen = std::ranges::find(toisen_ruudut, ruudut[i]);
            if (yhteinen == toisen_ruudut.end())
                continue;
            // Ruudut() gives one cell per letter in word order, so the cell's position in the list
            // is also the letter's index.
            const auto kirjain = toinen.Sana[yhteinen - toisen_ruudut.begin()];
            // Two words of one direction may not overlap even on equal letters, otherwise one
            // could lie inside or run on into the other.
            if (toinen.Suunta == sana.Suunta || kirjain != sana.Sana[static_cast<qsizetype>(i)])
                return false;
        }
    }
    return true;
}

namespace {

/// One attempt at placing the words: its letters so far and its placements.
class Sijoittelu {
public:
    Sijoittelu(const std::vector<Kätketty_sana>& sanat, int leveys, int korkeus, Random& satunnainen)
        : m_sanat(sanat), m_leveys(leveys), m_korkeus(korkeus), m_satunnainen(satunnainen),
          m_käytetyt(sanat.size(), false)
    {
    }

    /// Draws words until one is placed, at most as many draws as there are words. A drawn word is used up
    /// whether or not it found a place, and a draw that lands on a used word is wasted.
    bool Sijoita_yksi_sana()
    {
        const int n = static_cast<int>(m_sanat.size());
        for (int arvonta = 0; arvonta < n; ++arvonta) {
            const int k = m_satunnainen.below(n);
            if (m_käytetyt[static_cast<size_t>(k)])
                continue;
            // Marked before the search, so a word that finds no place is not tried again in this
            // attempt, even though a later attempt may still place it.
            m_käytetyt[static_cast<size_t>(k)] = true;
            if (Kelpaa(m_sanat[static_cast<size_t>(k)].Sana) && Etsi_paikka_sanalle(k))
                return true;
        }
        return false;
    }

    const std::vector<Kätketty_sana>& Sijoitukset() const { return m_sijoitukset; }

private:
    bool Kelpaa(const QString& sana) const
    {
        // The finished grid is in upper case, so words that differ only in case or outer spaces
        // count as the same word here. One-letter words are refused as well.
        const auto avain = sana.trimmed().toUpper();
        return sana.size() > 1 && sana.size() <= m_leveys &&
               std::ranges::none_of(m_sijoitukset,
                                    [&](const Kätketty_sana& s) { return s.Sana.trimmed().toUpper() == avain; });
    }

    /// Tries one orientation first, chosen at random, and the other after it. Each scan begins at a random start
    /// cell and tries every start cell once, in row order, wrapping round.
    bool Etsi_paikka_sanalle(int k)
    {
        const auto& sana = m_sanat[static_cast<size_t>(k)].Sana;
        const int pituus = static_cast<int>(sana.size());
        const bool pystyyn_ensin = static_cast<int>(2 * m_satunnainen.next()) == 1;
        for (const int suunta : pystyyn_ensin ? std::array{4, 2} : std::array{2, 4}) {
            // Counts the start cells from which the whole word stays inside: a word of 4 in a
            // width of 10 has 7 start columns, 0 to 6. Direction 2 runs along the row and 4 down
            // the column.
            const int sarakkeita = suunta == 2 ? m_leveys - pituus + 1 : m_leveys;
            const int riveja = suunta == 4 ? m_korkeus - pituus + 1 : m_korkeus;
            // The word is too long for this orientation; the other one is still tried, and below()
            // is not asked to draw from an empty range.
            if (sarakkeita < 1 || riveja < 1)
                continue;
            // Drawn in a statement of its own so that the column always comes before the row. The
            // order in which two arguments of one call are evaluated is unspecified, and the same
            // random sequence could then give different grids.
            const int sarake = m_satunnainen.below(sarakkeita);
            const QPoint ensimmäinen(sarake, m_satunnainen.below(riveja));
            QPoint ruutu = ensimmäinen;
            do {
                if (Sovita_sana(k, ruutu, suunta))
                    return true;
                ruutu.rx() += 1;
                if (ruutu.x() == sarakkeita) {
                    ruutu.rx() = 0;
                    ruutu.ry() += 1;
                    if (ruutu.y() == riveja)
                        ruutu.ry() = 0;
                }
            } while (ruutu != ensimmäinen);
        }
        return false;
    }

    bool Sovita_sana(int k, QPoint alku, int suunta)
    {
        Kätketty_sana sijoitus = m_sanat[static_cast<size_t>(k)];
        // Remembers the place in the list as read, since the result is in placing order.
        sijoitus.Lähdenumero = k;
        sijoitus.Sarake = alku.x() + 1;
        sijoitus.Rivi = alku.y() + 1;
        sijoitus.Suunta = suunta;
        if (!Sana_mahtuu(sijoitus, m_sijoitukset, m_leveys, m_korkeus))
            return false;
        m_sijoitukset.push_back(sijoitus);
        return true;
    }

    // Held by reference: the word list and the random source must outlive the attempt.
    const std::vector<Kätketty_sana>& m_sanat;
    int m_leveys;
    int m_korkeus;
    Random& m_satunnainen;
    std::vector<bool> m_käytetyt;
    std::vector<Kätketty_sana> m_sijoitukset;
};

} // namespace

std::vector<Kätketty_sana> Luo_ruudukko(const std::vector<Kätketty_sana>& sanat, int leveys, int korkeus,
                                        Random& satunnainen)
{
    constexpr int Sijoitusyrityksiä = 10;
    std::vector<Kätketty_sana> parhaat;
    // Stops early once every word has a place; an empty list makes no attempt at all.
    for (int yritys = 0; yritys < Sijoitusyrityksiä && parhaat.size() < sanat.size(); ++yritys) {
        Sijoittelu sijoittelu(sanat, leveys, korkeus, satunnainen);
        // A false result ends the attempt, although words that no draw has hit may remain.
        for (size_t i = 0; i < sanat.size(); ++i)
            if (!sijoittelu.Sijoita_yksi_sana())
                break;
        // Strictly greater, so a later attempt with the same count does not replace an earlier
        // one.
        if (sijoittelu.Sijoitukset().size() > parhaat.size())
            parhaat = sijoittelu.Sijoitukset();
    }
    // Only the hidden form changes; Näyttöteksti keeps the spelling of the exercise.
    for (auto& sana : parhaat)
        sana.Sana = sana.Sana.toUpper();
    return parhaat;
}

} // namespace orvi
