/*
 * Grades a pupil's written word against the model, character by character, and turns the grades
 * into a marked text with one colour per character. Merkitse_sana first asks Puuttuvan_osan_paikka
 * whether the answer merely lacks one stretch of the model; otherwise Vertaa_merkit compares by
 * position, by substrings or both ways, and keeps the better score. Both comparisons start from an
 * all-red vector of the answer's length and repaint only red characters, so red also means not yet
 * claimed.
 */
#include "framework/exercise/answer_marks.h"
#include "framework/exercise/comparison.h"

#include <algorithm>

namespace orvi::mLausetarkastus {

namespace {

using Luokat = std::vector<Merkkiluokka>;
using enum Merkkiluokka;

constexpr int Pisteraja = 32000;
constexpr qsizetype Lyhin_pala = 2;

int Pisteytä(const Luokat& luokat)
{
    int summa = 0;
    for (const Merkkiluokka luokka : luokat) {
        const int pisteet = luokka == Oikein ? 100 : luokka == Siirtynyt ? 50 : -10;
        // Clamping at every step keeps the sum from overflowing on a very long answer. Three
        // correct, one shifted and one wrong character give 300 + 50 - 10 = 340.
        summa = std::clamp(summa + pisteet, -Pisteraja, Pisteraja);
    }
    return summa;
}

bool Punainen(const Luokat& luokat, qsizetype alku, qsizetype pituus)
{
    return std::all_of(luokat.begin() + alku, luokat.begin() + alku + pituus, [](auto l) { return l == Väärin; });
}

void Väritä(Luokat& luokat, qsizetype alku, qsizetype pituus, Merkkiluokka luokka)
{
    std::fill_n(luokat.begin() + alku, pituus, luokka);
}

/// Marks the pieces of the red run [alku, loppu) that occur, in the same order, in the model's text there.
void Merkitse_siirtyneet(QStringView mallijakso, QStringView vastaus, qsizetype alku, qsizetype loppu, Luokat& luokat)
{
    while (alku + Lyhin_pala <= loppu) {
        qsizetype pituus = Lyhin_pala;
        if (!mallijakso.contains(vastaus.mid(alku, pituus))) {
            ++alku;
            continue;
        }
        while (alku + pituus < loppu && mallijakso.contains(vastaus.mid(alku, pituus + 1)))
            ++pituus;
        Väritä(luokat, alku, pituus, Siirtynyt);
        // Cutting the model just behind the match keeps the order: for the model "abcd" and the
        // answer "cdab", "cd" uses up the whole stretch and "ab" stays red.
        mallijakso = mallijakso.mid(mallijakso.indexOf(vastaus.mid(alku, pituus)) + pituus);
        alku += pituus;
    }
}

Luokat Vertaa_paikoittain(QStringView malli, QStringView vastaus)
{
    const qsizetype yhteinen = std::min(malli.size(), vastaus.size());
    Luokat luokat(vastaus.size(), Väärin);
    for (qsizetype i = 0; i < yhteinen; ++i) {
        if (malli[i] == vastaus[i])
            luokat[i] = Oikein;
    }
    for (qsizetype alku = 0; alku < yhteinen;) {
        // Behind yhteinen nothing is Oikein, so a run ends either at a match or at the end of the
        // answer. A match at alku itself gives an empty run.
        const qsizetype loppu = std::find(luokat.begin() + alku, luokat.end(), Oikein) - luokat.begin();
        // A run that ends the answer may borrow from all that is left of the model.
        const QStringView mallijakso = loppu == vastaus.size() ? malli.mid(alku) : malli.mid(alku, loppu - alku);
        Merkitse_siirtyneet(mallijakso, vastaus, alku, loppu, luokat);
        alku = loppu + 1;
    }
    return luokat;
}

/// Pairs common substrings, longest first, and then the single characters that stand in place.
Luokat Vertaa_osajonoin(QStringView malli, QStringView vastaus)
{
    const qsizetype yhteinen = std::min(malli.size(), vastaus.size());
    Luokat luokat(vastaus.size(), Väärin);
    Luokat mallin_luokat(malli.size(), Väärin);
    const auto parita = [&](qsizetype alku, qsizetype mallin_alku, qsizetype pituus) {
        const Merkkiluokka luokka = alku == mallin_alku ? Oikein : Siirtynyt;
        Väritä(luokat, alku, pituus, luokka);
        Väritä(mallin_luokat, mallin_alku, pituus, luokka);
    };

    // Longer pieces claim their characters first, and a claimed character is no longer red on
    // either side, so none is used twice. For "abcd" and "cdab" both "cd" and "ab" become shifted:
    // 200 points, against 80 by position.
    for (qsizetype pituus = yhteinen; pituus >= Lyhin_pala; --pituus) {
        for (qsizetype alku = 0; alku + pituus <= vastaus.size(); ++alku) {
            if (!Punainen(luokat, alku, pituus))
                continue;
            const QStringView pala = vastaus.mid(alku, pituus);
            qsizetype kohta = malli.indexOf(pala);
            while (kohta >= 0 && !Punainen(mallin_luokat, kohta, pituus))
                kohta = malli.indexOf(pala, kohta + 1);
            if (kohta >= 0)
                parita(alku, kohta, pituus);
        }
    }
    for (qsizetype i = 0; i < yhteinen; ++i) {
        if (luokat[i] == Väärin && mallin_luokat[i] == Väärin && malli[i] == vastaus[i])
            parita(i, i, 1);
    }
    return luokat;
}

} // namespace

QColor Väri(Merkkiluokka luokka)
{
    return luokka == Oikein ? Oikean_oletusväri : luokka == Siirtynyt ? QColor(112, 92, 0) : Virhemerkki().Väri;
}

Merkkivertailu Vertaa_merkit(const QString& malli, const QString& vastaus, Vertailutapa tapa)
{
    const auto tulos = [&](const Luokat& luokat) { return Merkkivertailu{Pisteytä(luokat), luokat, vastaus}; };

    // Without the positional method this blank result competes in its place, so a negative score becomes 0.
    Merkkivertailu paikoittain{0, Luokat(vastaus.size(), Väärin), vastaus};
    if (malli.isEmpty() || vastaus.isEmpty())
        return paikoittain;
    if (tapa != Vertailutapa::Osajonoin)
        paikoittain = tulos(Vertaa_paikoittain(malli, vastaus));
    if (tapa == Vertailutapa::Paikoittain)
        return paikoittain;

    const Merkkivertailu osajonoin = tulos(Vertaa_osajonoin(malli, vastaus));
    // Either method can win. For "abab" and "xxab" the substring method pairs "ab" with its first
    // occurrence, 80 points, while by position it is correct, 180. A tie goes to the substring
    // result.
    return paikoittain.pisteet > osajonoin.pisteet ? paikoittain : osajonoin;
}

QString Ilman_puuttuvan_merkkiä(QString laatikon_teksti)
{
    return laatikon_teksti.remove(Puuttuvan_merkki);
}

std::optional<qsizetype> Puuttuvan_osan_paikka(QStringView malli, QStringView vastaus)
{
    if (vastaus.size() >= malli.size())
        return std::nullopt;
    // The common prefix is taken as long as possible, so in a double letter the gap comes late:
    // "kaapi" for "kaappi" gives 4. An empty answer gives 0.
    const qsizetype alku = std::ranges::mismatch(vastaus, malli).in1 - vastaus.begin();
    if (!malli.endsWith(vastaus.mid(alku)))
        return std::nullopt;
    return alku;
}

Merkitty_vastaus Merkitse_sana(const QString& malli, const QString& vastaus, Vertailutapa tapa)
{
    if (const auto puuttuu = Puuttuvan_osan_paikka(malli, vastaus)) {
        Merkitty_vastaus merkitty{vastaus, std::vector(vastaus.size(), Väri(Oikein))};
        merkitty.Teksti.insert(*puuttuu, Puuttuvan_merkki);
        // Text and colours get their new entry at the same index, so that they stay in step.
        merkitty.Värit.insert(merkitty.Värit.begin() + *puuttuu, Väri(Väärin));
        return merkitty;
    }
    const Merkkivertailu vertailu = Vertaa_merkit(malli, vastaus, tapa);
    Merkitty_vastaus merkitty;
    for (qsizetype i = 0; i < vastaus.size(); ++i) {
        // Every result of Vertaa_merkit has one class per character of vastaus, which makes this
        // index valid.
        const Merkkiluokka luokka = vertailu.Merkkien_värit[i];
        // A red blank could not be seen.
        merkitty.Teksti += vastaus[i] == u' ' && luokka == Väärin ? QChar(u'_') : vastaus[i];
        merkitty.Värit.push_back(Väri(luokka));
    }
    // Here the answer is short but also differs elsewhere, such as "tul" for "talo", so no single
    // gap can be placed and the mark goes to the end.
    if (vastaus.size() < malli.size()) {
        merkitty.Teksti += Puuttuvan_merkki;
        merkitty.Värit.push_back(Väri(Väärin));
    }
    return merkitty;
}

} // namespace orvi::mLausetarkastus
