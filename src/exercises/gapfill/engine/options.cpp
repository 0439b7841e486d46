/*
 * Orders a gap's answer options for display, either inside the text or as a list. Both orderings
 * trim the model answer, collect the other options with Väärät and return them together, where
 * number 0 marks the model answer. Numbers and option letters get a natural place where possible;
 * otherwise the order falls back on text comparison or chance.
 */
#include "exercises/gapfill/engine/options.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <algorithm>

namespace orvi {

namespace {

std::vector<Tarjottu_vaihtoehto> Väärät(const Tehtäväkohta& kohta)
{
    std::vector<Tarjottu_vaihtoehto> väärät;
    int numero = 0;
    for (const Vaihtoehto& vaihtoehto : kohta.Vaihtoehdot) {
        // Counted before the blank check, so a number stays the option's position in the record:
        // with the second of three blank, the others are 1 and 3.
        ++numero;
        if (const QString teksti = vaihtoehto.Teksti.trimmed(); !teksti.isEmpty())
            väärät.push_back({teksti, numero});
    }
    return väärät;
}

std::optional<double> Luku(QString teksti)
{
    bool onnistui = false;
    // A decimal comma is accepted, so "3,5" reads as 3.5. The parameter is a copy because
    // replace() changes it.
    const double luku = teksti.replace(',', '.').toDouble(&onnistui);
    return onnistui ? std::optional(luku) : std::nullopt;
}

bool Vaihtoehtokirjain(const QString& teksti)
{
    return teksti.size() == 1 && QString("abcde").contains(teksti.toLower());
}

/// Whether `a` comes after `b`, when both are numbers or both are option letters.
std::optional<bool> Luontaisesti_jäljessä(const QString& a, const QString& b, bool kirjaimet)
{
    if (Luku(a) && Luku(b))
        return *Luku(a) > *Luku(b);
    if (kirjaimet && Vaihtoehtokirjain(a) && Vaihtoehtokirjain(b))
        return a > b;
    // No value means that the pair has no natural order, which callers must tell apart from false.
    return {};
}

int Mallin_paikka(const QString& malli, const std::vector<Tarjottu_vaihtoehto>& väärät, Random& random)
{
    const int määrä = static_cast<int>(väärät.size());
    if (määrä == 0)
        return 0;
    if (määrä == 1)
        return malli > väärät[0].Teksti ? 1 : 0;

    // The random place stands unless a suggestion fits. With three wrong options, a model answer
    // of "3" goes to index 2 and "b" to index 1, while "e" would need index 4 and is refused.
    int paikka = random.below(määrä + 1);
    const auto ehdota = [&](int ehdotus) {
        if (ehdotus >= 0 && ehdotus <= määrä)
            paikka = ehdotus;
    };
    if (const std::optional<double> luku = Luku(malli); luku && *luku >= 0 && *luku <= määrä)
        ehdota(roundToEven(*luku - 1));
    if (Vaihtoehtokirjain(malli) && Vaihtoehtokirjain(väärät[0].Teksti))
        ehdota(malli[0].toLower().unicode() - 'a');
    return paikka;
}

} // namespace

std::vector<Tarjottu_vaihtoehto> Järjestä_tekstiin(const Tehtäväkohta& kohta, bool kirjaimet, Random& random)
{
    const QString malli = kohta.Mallivastaus().trimmed();
    std::vector<Tarjottu_vaihtoehto> väärät = Väärät(kohta);
    // Later options land closer to the model answer, so an ascending run above it must be inserted
    // from the far end. For model 2 with 3 and 4, reversing inserts 4 and then 3, giving 2, 3, 4.
    if (!väärät.empty() && Luontaisesti_jäljessä(väärät[0].Teksti, malli, kirjaimet) == true)
        std::ranges::reverse(väärät);

    // Each option is put right next to the model answer, on its side of it.
    std::vector<Tarjottu_vaihtoehto> järjestys{{malli, 0}};
    int mallin_paikka = 0;
    for (const Tarjottu_vaihtoehto& väärä : väärät) {
        std::optional<bool> jälkeen = Luontaisesti_jäljessä(väärä.Teksti, malli, kirjaimet);
        if (!jälkeen)
            jälkeen = väärät.size() == 1 ? väärä.Teksti > malli : random.below(2) == 1;
        // Inserting in front shifts the model answer one place on, hence the increment; inserting
        // behind leaves its index alone.
        järjestys.insert(järjestys.begin() + (*jälkeen ? mallin_paikka + 1 : mallin_paikka++), väärä);
    }
    return järjestys;
}

std::vector<Tarjottu_vaihtoehto> Järjestä_luetteloon(const Tehtäväkohta& kohta, Random& random)
{
    const QString malli = kohta.Mallivastaus().trimmed();
    std::vector<Tarjottu_vaihtoehto> järjestys = Väärät(kohta);
    // The wrong options keep their recorded order here; only the model answer's place varies.
    const int paikka = Mallin_paikka(malli, järjestys, random);
    järjestys.insert(järjestys.begin() + paikka, {malli, 0});
    return järjestys;
}

QString Vaihtoehdon_kirjain(int paikka)
{
    // Counts from zero: 0 gives "a) " and 2 gives "c) ".
    return QChar('a' + paikka) + QString(") ");
}

} // namespace orvi
