/*
 * Reads the pairs of a memory game from the lines of a sectioned text and works out how its cards
 * fit on the screen. Lue_pelisisältö finds the section, draws one of its blocks and derives the
 * game mode from the first pair. Asettele_kortit and Kortin_fonttikoko are independent of that:
 * they compute card places and a font size from measurements alone.
 */
#include "programs/mettiset/games/memory_content.h"

#include "platform/base/numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace orvi {

namespace {

bool On_otsikko(const QString& rivi)
{
    // Built at the first call and deliberately never deleted, so no destructor runs on it at
    // program exit.
    static const QRegularExpression& otsikko = *new QRegularExpression(QStringLiteral("^\\[\\d+:\\d+\\]$"));
    return otsikko.match(rivi.trimmed()).hasMatch();
}

/// A side whose first character comes before "A" is a picture number.
bool On_sana(const QString& puoli)
{
    // The side must not be empty, since front() needs a character; Lue_pelisisältö checks both
    // sides before calling.
    return puoli.front().unicode() >= u'A';
}

} // namespace

std::pair<QString, QString> Parin_puolet(const QString& rivi)
{
    const auto erotin = rivi.indexOf(u';');
    if (erotin < 0)
        return {};
    return {rivi.left(erotin), rivi.mid(erotin + 1)};
}

std::optional<Muistipelin_sisältö> Lue_pelisisältö(const QStringList& rivit, int luokka, int jakso, Random& satunnainen)
{
    const QString otsikko = QStringLiteral("[%1:%2]").arg(luokka).arg(jakso);
    const auto alku =
        std::find_if(rivit.begin(), rivit.end(), [&](const QString& r) { return r.trimmed() == otsikko; });
    if (alku == rivit.end())
        return std::nullopt;
    // Starts one line after the header found, which would otherwise match itself. Without a later
    // header the section runs to the end of the lines.
    const auto loppu = std::find_if(alku + 1, rivit.end(), On_otsikko);

    // The blocks of the section: the runs of lines after its first and its second empty line.
    std::vector<QStringList> lohkot;
    for (auto rivi = alku + 1; rivi != loppu && lohkot.size() < 2; ++rivi) {
        // Only a line of length zero separates blocks; one holding spaces does not. Two empty
        // lines in a row produce an empty block.
        if (!rivi->isEmpty())
            continue;
        QStringList lohko;
        for (auto pari = rivi + 1; pari != loppu && !pari->isEmpty(); ++pari)
            lohko << *pari;
        lohkot.push_back(lohko);
    }
    const size_t arvottu = static_cast<size_t>(satunnainen.below(2));
    if (lohkot.empty())
        return std::nullopt;
    // With a single block, a draw of 1 is brought back to index 0.
    auto& lohko = lohkot[std::min(arvottu, lohkot.size() - 1)];
    if (lohko.isEmpty())
        return std::nullopt;
    const auto [vasen, oikea] = Parin_puolet(lohko.front());
    if (vasen.isEmpty() || oikea.isEmpty())
        return std::nullopt;
    const int sanoja = int(On_sana(vasen)) + int(On_sana(oikea));
    return Muistipelin_sisältö{.Paririvit = lohko, .Pelitapa = sanoja == 2 ? 1 : sanoja == 1 ? 2 : 3};
}

Korttiruudukko Asettele_kortit(int n, int leveys, int korkeus)
{
    Korttiruudukko ruudukko;
    if (n < 1)
        return ruudukko;
    // With a the whole part of the root, a column is added first and a row only if still needed:
    // 12 cards give 4 columns and 3 rows, 7 cards give 3 and 3.
    const int a = static_cast<int>(std::sqrt(static_cast<double>(n)));
    ruudukko.sarakkeet = a * a < n ? a + 1 : a;
    ruudukko.rivit = a * ruudukko.sarakkeet < n ? a + 1 : a;
    const int c = ruudukko.sarakkeet, r = ruudukko.rivit;
    // Sets aside about 1 % of a cell as the smallest gap. For 12 cards in 800 x 610 both gaps are
    // 2, the side is min(190, 195) = 190, and the leftover space then widens the gaps to 8 and 10.
    const int ex = roundToEven(leveys / double(c) * 0.01);
    const int ey = roundToEven(korkeus / double(r) * 0.01);
    ruudukko.sivu =
        std::min(roundToEven(leveys / double(c) - (c + 1) * ex), roundToEven(korkeus / double(r) - (r + 1) * ey));
    const int s = ruudukko.sivu;
    ruudukko.väli_x = roundToEven((leveys - c * s) / double(c + 1));
    ruudukko.väli_y = roundToEven((korkeus - r * s) / double(r + 1));
    for (int i = 0; i < n; ++i) {
        const int u = i % c + 1, v = i / c + 1;
        ruudukko.paikat.emplace_back(s * (u - 1) + ruudukko.väli_x * u, s * (v - 1) + ruudukko.väli_y * v, s, s);
    }
    return ruudukko;
}

int Kortin_fonttikoko(const QString& sana, QSize kortti, const TextMeasurer& mittaa)
{
    constexpr int Alku = 50, Pienin = 6;
    const auto koko = [&](int pisteet) { return mittaa(sana, sansFont(pisteet), 0); };
    int pisteet = Alku;
    while (pisteet > Pienin && koko(pisteet).width() > 0.9 * kortti.width())
        pisteet -= 2;
    // Goes on from the size the width allowed, so the result satisfies both limits unless the
    // floor of 6 is reached first.
    while (pisteet > Pienin && koko(pisteet).height() > 0.9 * kortti.height())
        pisteet -= 2;
    return std::max(pisteet, Pienin);
}

} // namespace orvi
