/*
 * Turns the lines of three kinds of scoring and feedback file into tables and back, and answers
 * look-ups in them. The deduction table and the final feedback are parsed strictly, through a
 * reader that takes the fields of a line from left to right and throws FileError at the first bad
 * one. The topic sentences are sorted by their leading digit without such checks.
 */
#include "framework/content/scoring_files.h"

#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <algorithm>
#include <utility>

namespace orvi {

namespace {

/// The fields of one line, taken in order.
class Kentät {
public:
    Kentät(const QString& rivi, const QString& polku, int indeksi)
        : m_kentät(Pilko_merkkijono(trimBlanks(rivi), ";")), m_polku(polku), m_indeksi(indeksi)
    {
    }

    QString Teksti()
    {
        if (m_kentät.isEmpty())
            throw Virhe("too few fields");
        return m_kentät.takeFirst();
    }

    // The whole field must be a number, so "12a" is refused here, whereas Alkuluku goes by the
    // number that a field begins with.
    int Luku()
    {
        bool kelpaa = false;
        const int luku = Teksti().toShort(&kelpaa);
        if (!kelpaa)
            throw Virhe("a field is not a 16-bit integer");
        return luku;
    }

    int Alkuluku()
    {
        const int luku = leadingInt(Teksti());
        // Keeps both number readers to the same range, -32768 to 32767.
        if (!std::in_range<qint16>(luku))
            throw Virhe("a number is out of range");
        return luku;
    }

private:
    FileError Virhe(const QString& syy) const
    {
        // The index counts from 0, the message from 1.
        return FileError::damaged(m_polku, QString("line %1: %2").arg(m_indeksi + 1).arg(syy));
    }

    QStringList m_kentät;
    QString m_polku;
    int m_indeksi;
};

QString Luvut(std::initializer_list<int> luvut)
{
    QStringList kentät;
    for (const int luku : luvut)
        kentät << QString::number(luku);
    return kentät.join(u';');
}

} // namespace

Pisteytystaulukko Pisteytystaulukko::Jäsennä(const QStringList& rivit, const QString& polku)
{
    Pisteytystaulukko taulukko;
    for (int i = 0; i < rivit.size(); ++i) {
        if (trimBlanks(rivit[i]).isEmpty())
            continue;
        Kentät k(rivit[i], polku, i);
        // Braced initialisers are evaluated from left to right, which is what makes these calls
        // read the fields in file order. Parentheses would not guarantee that.
        taulukko.Vähennykset.push_back({k.Luku(), k.Luku(), k.Luku(), {k.Luku(), k.Luku(), k.Luku(), k.Luku()}});
    }
    return taulukko;
}

QStringList Pisteytystaulukko::Rivit() const
{
    QStringList rivit;
    for (const auto& [tyyppi, alatyyppi, taso, p] : Vähennykset)
        rivit << Luvut({tyyppi, alatyyppi, taso, p[0], p[1], p[2], p[3]});
    return rivit;
}

std::array<int, 4> Pisteytystaulukko::Prosentit(int tyyppi, int alatyyppi, int taso) const
{
    for (const Rivi& rivi : Vähennykset) {
        if (rivi.Tyyppi == tyyppi && rivi.Alatyyppi == alatyyppi && rivi.Taso == taso)
            return rivi.Prosentit;
    }
    return {};
}

Palautetekstitiedosto::Muoto Palautetekstitiedosto::Tuotteen_muoto(const QString& tuotekoodi)
{
    // The comparison ignores case: "FIN" gives Tekstit, "zad" gives Linkit.
    return lower(tuotekoodi) == "fin" || lower(tuotekoodi) == "rul" ? Muoto::Tekstit : Muoto::Linkit;
}

Palautetekstitiedosto Palautetekstitiedosto::Jäsennä(const QStringList& rivit, Muoto muoto, const QString& polku)
{
    Palautetekstitiedosto tiedosto;
    // The bound leaves out the last line, which is the empty piece when the file ends in a line
    // break. A blank line before it is not skipped but throws, as it has too few fields.
    for (int i = 0; i + 1 < rivit.size(); ++i) {
        Kentät k(rivit[i], polku, i);
        if (muoto == Muoto::Linkit)
            tiedosto.Palautetekstit.push_back({k.Teksti(), k.Teksti(), k.Luku(), k.Luku(), k.Luku()});
        else
            tiedosto.Palautetekstit.push_back({{}, k.Teksti(), k.Alkuluku(), k.Alkuluku(), k.Alkuluku()});
    }
    if (tiedosto.Palautetekstit.empty())
        throw FileError::damaged(polku, "no feedback texts");
    return tiedosto;
}

QStringList Palautetekstitiedosto::Rivit(Muoto muoto) const
{
    QStringList rivit;
    for (const Palauteteksti& t : Palautetekstit) {
        rivit << (muoto == Muoto::Linkit ? t.Äänilinkki + u';' : QString()) + t.Teksti + u';' +
                     Luvut({t.Alin_pistemäärä, t.Ylin_pistemäärä, t.Äänen_numero});
    }
    return rivit;
}

Kumupalautetiedosto Kumupalautetiedosto::Laske_kumupalaute_ryhmät(const QStringList& rivit)
{
    Kumupalautetiedosto tiedosto;
    for (const QString& rivi : rivit) {
        // toInt gives 0 for anything but a digit, so such lines fall outside the range below.
        // "3abc" adds "abc" to group 3, at index 2.
        const int ryhmä = rivi.left(1).toInt();
        if (ryhmä >= 1 && ryhmä <= Ryhmiä)
            tiedosto.Kumupalauteryhmät[ryhmä - 1] << rivi.mid(1);
    }
    return tiedosto;
}

QStringList Kumupalautetiedosto::Rivit() const
{
    QStringList rivit;
    for (int ryhmä = 1; ryhmä <= Ryhmiä; ++ryhmä) {
        for (const QString& teksti : Kumupalauteryhmät[ryhmä - 1])
            rivit << QString::number(ryhmä) + teksti;
    }
    return rivit;
}

const QStringList& Kumupalautetiedosto::Ryhmä(int osaaminen) const
{
    static constexpr std::array Ylärajat{20, 40, 55, 75, 90};
    // lower_bound finds the first limit that is not below the percentage, so each limit belongs to
    // its own group: 20 gives index 0, 21 gives 1, and anything above 90 gives 5, the last group.
    return Kumupalauteryhmät[std::ranges::lower_bound(Ylärajat, osaaminen) - Ylärajat.begin()];
}

} // namespace orvi
