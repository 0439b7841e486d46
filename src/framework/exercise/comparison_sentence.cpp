/*
 * Marks a sentence word by word against its model, and holds small helpers for texts and prices.
 * The comparison works on one table: equal words are paired first, then similar ones among those
 * still open, then short words get a "*", then missing words do, and at last the rows are summed
 * into points and class letters. The steps share the rows and the flags of taken model words, and
 * each builds on what the earlier ones left.
 */
#include "framework/exercise/comparison.h"

#include "platform/base/numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace orvi::mLausetarkastus {

namespace {

using enum Merkkiluokka;

/// One word of the marked answer.
struct Rivi {
    QString teksti;
    // One class for each character of `teksti`; an insertion into one needs the same in the other,
    // or the result's letters no longer stand under their characters.
    std::vector<Merkkiluokka> luokat;
    /// The model word that this one was paired with.
    std::optional<int> mallisana;
};

/// The pairing of an answer's words with the model's.
class Sanataulu {
public:
    Sanataulu(const QString& malli, const QString& vastaus) : m_malli(malli.split(u' ', Qt::SkipEmptyParts))
    {
        // An ending space in the model counts as one more, empty word. No answer word pairs with
        // it, so it only raises the number missing: "a b " against "a b" gives 1.
        if (!m_malli.isEmpty() && malli.endsWith(u' '))
            m_malli.append(QString());
        m_varattu.resize(m_malli.size());
        for (const QString& sana : vastaus.split(u' ', Qt::SkipEmptyParts))
            m_rivit.push_back({sana, std::vector(sana.size(), Väärin), std::nullopt});
        m_puuttuvat = std::max(0, Mallisanoja() - Rivejä());
    }

    /// First come, first served: an early word may take the place that a later one stands in.
    void Parita_samat()
    {
        for (int k = 0; k < Rivejä(); ++k) {
            const auto sopii = [&](int l) { return !m_varattu[l] && m_malli[l] == m_rivit[k].teksti; };
            // The word's own position is tried first, then the model from its start. With the
            // model "on se on", the last word of "se on on" stays in place, while the first two
            // are shifted.
            int l = k < Mallisanoja() && sopii(k) ? k : 0;
            while (l < Mallisanoja() && !sopii(l))
                ++l;
            if (l < Mallisanoja())
                Parita(k, l, std::vector(m_malli[l].size(), Oikein));
        }
    }

    void Parita_samankaltaiset()
    {
        std::vector<int> avoimet;
        for (int k = 0; k < Rivejä(); ++k) {
            if (!m_rivit[k].mallisana)
                avoimet.push_back(k);
        }
        // Longer words choose first; the stable sort keeps the answer's order among equal lengths.
        std::ranges::stable_sort(avoimet, std::greater(), [&](int k) { return m_rivit[k].teksti.size(); });
        for (const int k : avoimet)
            Etsi_pari(k);
    }

    /// A word without a pair is measured against the model word at its own position. The mark goes where the word
    /// misses its letters, when that is plain, else at its end.
    void Merkitse_lyhyet()
    {
        for (int k = 0; k < std::min(Rivejä(), Mallisanoja()); ++k) {
            Rivi& rivi = m_rivit[k];
            const QString& malli = m_malli[rivi.mallisana.value_or(k)];
            if (malli.size() <= rivi.teksti.size())
                continue;
            if (const auto puuttuu = Puuttuvan_osan_paikka(malli, rivi.teksti)) {
                // Model "talossa" and answer "tassa" share the beginning "ta", so place 2 gives
                // "ta*ssa" with the classes VVPVVV.
                std::ranges::fill(rivi.luokat, rivi.mallisana.value_or(k) == k ? Oikein : Siirtynyt);
                rivi.teksti.insert(*puuttuu, Puuttuvan_merkki);
                rivi.luokat.insert(rivi.luokat.begin() + *puuttuu, Väärin);
            } else {
                rivi.teksti += Puuttuvan_merkki;
                rivi.luokat.push_back(Väärin);
            }
        }
    }

    // Runs after `Merkitse_lyhyet`, which takes row numbers as word positions, because a row
    // inserted here shifts those behind it. It stops at the difference in word count, so a free
    // model word beyond that goes unmarked: model "a b" against "a x" misses nothing.
    void Merkitse_puuttuvat()
    {
        for (int l = 0, merkittyjä = 0; l < Mallisanoja() && merkittyjä < m_puuttuvat; ++l) {
            if (m_varattu[l])
                continue;
            m_rivit.insert(Puuttuvan_paikka(l), Rivi{QString(Puuttuvan_merkki), {Väärin}, std::nullopt});
            ++merkittyjä;
        }
    }

    Lausevertailu Tulos() const
    {
        Lausevertailu tulos;
        tulos.puuttuvat = m_puuttuvat;
        for (const Rivi& rivi : m_rivit) {
            int summa = 0;
            for (const Merkkiluokka luokka : rivi.luokat) {
                summa += luokka == Oikein ? 100 : luokka == Siirtynyt ? 50 : -20;
                tulos.luokat += QLatin1Char(static_cast<char>(luokka));
            }
            // The word's average, so its length has no weight: three characters in place and one
            // shifted give 350 / 4 = 87.5, rounded to 88.
            tulos.pisteet += roundToEven(double(summa) / double(rivi.teksti.size()));
            tulos.luokat += u' ';
            tulos.merkitty += rivi.teksti + u' ';
        }
        return tulos;
    }

private:
    struct Ehdokas {
        int mallisana = 0;
        int pisteet = 0;
    };

    int Rivejä() const { return int(m_rivit.size()); }
    int Mallisanoja() const { return int(m_malli.size()); }

    Merkkivertailu Vertaa(int k, int l) const
    {
        return Vertaa_merkit(m_malli[l], m_rivit[k].teksti, Vertailutapa::Osajonoin);
    }

    /// A word away from its model's position is at best shifted.
    void Parita(int k, int l, std::vector<Merkkiluokka> luokat)
    {
        if (k != l)
            std::ranges::replace(luokat, Oikein, Siirtynyt);
        m_rivit[k].luokat = std::move(luokat);
        m_rivit[k].mallisana = l;
        m_varattu[l] = true;
    }

    std::optional<Ehdokas> Paras_vapaa(int k) const
    {
        std::optional<Ehdokas> paras;
        for (int l = 0; l < Mallisanoja(); ++l) {
            const int pisteet = m_varattu[l] ? 0 : Vertaa(k, l).pisteet;
            // Only a higher score replaces the best, so ties go to the earlier model word, and a
            // word that scores 0 or less everywhere gets no candidate.
            if (pisteet > (paras ? paras->pisteet : 0))
                paras = Ehdokas{l, pisteet};
        }
        return paras;
    }

    /// The first open word that fits the candidate better and has nothing better itself; else word `k`.
    int Saaja(int k, const Ehdokas& ehdokas) const
    {
        for (int v = 0; v < Rivejä(); ++v) {
            if (v == k || m_rivit[v].mallisana)
                continue;
            const int pisteet = Vertaa(v, ehdokas.mallisana).pisteet;
            // `Paras_vapaa(v)` has a value here: the candidate's model word is still free, and `v`
            // scores on it above the candidate's positive points.
            if (pisteet > ehdokas.pisteet && Paras_vapaa(v)->pisteet <= pisteet)
                return v;
        }
        return k;
    }

    /// Every round takes one model word, so the search ends.
    void Etsi_pari(int k)
    {
        // When the model word goes to another, `k` tries again among the rest. A word that was
        // given its pair this way is passed over when its own turn comes.
        while (!m_rivit[k].mallisana) {
            const auto ehdokas = Paras_vapaa(k);
            if (!ehdokas)
                return;
            const int saaja = Saaja(k, *ehdokas);
            Parita(saaja, ehdokas->mallisana, Vertaa(saaja, ehdokas->mallisana).Merkkien_värit);
        }
    }

    std::vector<Rivi>::iterator Puuttuvan_paikka(int l)
    {
        const auto rivi = [&](int mallisana) {
            return std::ranges::find(m_rivit, std::optional(mallisana), &Rivi::mallisana);
        };
        // The place is before the row paired with the next model word, else behind that of the
        // previous one, else at the word's own number, held within the rows.
        if (const auto seuraava = rivi(l + 1); seuraava != m_rivit.end())
            return seuraava;
        if (const auto edellinen = rivi(l - 1); edellinen != m_rivit.end())
            return edellinen + 1;
        return m_rivit.begin() + std::min(l, Rivejä());
    }

    QStringList m_malli;
    std::vector<bool> m_varattu;
    std::vector<Rivi> m_rivit;
    int m_puuttuvat = 0;
};

/// The index of space number `n` (from 1) in the trimmed text; -1 when it has fewer.
qsizetype Välin_paikka(const QString& teksti, int n)
{
    const QString siisti = teksti.trimmed();
    qsizetype paikka = -1;
    for (int i = 0; i < n; ++i) {
        paikka = siisti.indexOf(u' ', paikka + 1);
        if (paikka < 0)
            break;
    }
    return paikka;
}

} // namespace

Lausevertailu Vertaa_lauseet(const QString& malli, const QString& vastaus)
{
    Sanataulu taulu(malli, vastaus);
    taulu.Parita_samat();
    taulu.Parita_samankaltaiset();
    taulu.Merkitse_lyhyet();
    taulu.Merkitse_puuttuvat();
    return taulu.Tulos();
}

QString Lisää_sana_välin_jälkeen(const QString& teksti, int väli, const QString& sana)
{
    if (väli <= 0)
        return sana + teksti;
    const qsizetype paikka = Välin_paikka(teksti, väli);
    // The space found is used on both sides: "a b" with `väli` 1 and "x" joins "a ", "x" and " b".
    return paikka < 0 ? teksti + u' ' + sana : teksti.left(paikka + 1) + sana + teksti.mid(paikka);
}

int Laske_esiintymät_alussa(const QString& teksti, int sanoja, const QString& haettava)
{
    if (sanoja <= 0 || haettava.isEmpty())
        return 0;
    const qsizetype paikka = Välin_paikka(teksti, sanoja);
    // Splitting gives one part more than there are matches, and matches do not overlap: "aa" is
    // found once in "aaa".
    return int((paikka < 0 ? teksti : teksti.left(paikka + 1)).split(haettava).size()) - 1;
}

QString Poista_merkkijono(QString teksti, QChar poistettava)
{
    return teksti.remove(poistettava);
}

bool Iso_alkukirjain_puuttuu(const QString& malli, const QString& vastaus)
{
    return !malli.isEmpty() && !vastaus.isEmpty() && malli.front().isUpper() && vastaus.front().isLower() &&
           vastaus.front().toUpper() == malli.front();
}

bool Ohje_pyytää_isoja_alkukirjaimia(const QString& ohje)
{
    // "iso alkukirjain", "ison alkukirjaimen", "isolla alkukirjaimella", "isot alkukirjaimet" and so on.
    static const QRegularExpression& pyyntö = *new QRegularExpression(
        R"(\biso(n|lla|t|ja|illa)?\s+alkukirjai)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return ohje.contains(pyyntö);
}

// A loss of 15 costs 15, one of 15.1 costs 100, and a negative one costs 0.
double Läheisen_vastauksen_hinta(double prosentti)
{
    constexpr double Suurin_osa = 15;
    return prosentti > Suurin_osa ? 100 : std::max(prosentti, 0.0);
}

} // namespace orvi::mLausetarkastus
