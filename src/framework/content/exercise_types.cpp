/*
 * Answers questions about exercise types from the two constant tables of the header: names,
 * numbers per program, gap-window modes and screen-help messages. The tables are checked against
 * each other and for duplicates while compiling, so the lookups can take the first match. Names
 * link the two tables; numbers mean something only together with a program.
 */
#include "framework/content/exercise_types.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace orvi {

namespace {

/// No two types of a program share a number, and no two rows a name.
constexpr bool Numerot_ovat_yksikäsitteiset()
{
    for (size_t i = 0; i < Harjoitustyyppien_taulu.size(); ++i) {
        for (size_t j = i + 1; j < Harjoitustyyppien_taulu.size(); ++j) {
            const auto& a = Harjoitustyyppien_taulu[i];
            const auto& b = Harjoitustyyppien_taulu[j];
            if (a.Nimi == b.Nimi)
                return false;
            for (const Ohjelma ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
                // 0 marks a type that the program lacks, and many rows share it, so it does not
                // count as a duplicate.
                if (a.Numero(ohjelma) != 0 && a.Numero(ohjelma) == b.Numero(ohjelma))
                    return false;
            }
        }
    }
    return true;
}
static_assert(Numerot_ovat_yksikäsitteiset(), "two exercise types share a name or a program's number");

/// Every line of the screen help names a type of the table that a program it names has.
constexpr bool Ohjeet_ovat_tyyppien()
{
    for (const Näytön_ohjeen_rivi& ohje : Näytön_ohjeiden_taulu) {
        const auto* tyyppi = std::ranges::find(Harjoitustyyppien_taulu, ohje.Tyyppi, &Harjoitustyypin_rivi::Nimi);
        if (tyyppi == Harjoitustyyppien_taulu.end())
            return false;
        // Each program named in the line's mask is checked separately: a `Työkirjoissa` line needs
        // a number in both Kielivo and Tarinvo.
        for (const auto& [ohjelma, bitti] : {std::pair{Ohjelma::Kielivo, Näytön_ohjeen_rivi::Kielivossa},
                                             std::pair{Ohjelma::Tarinvo, Näytön_ohjeen_rivi::Tarinvossa},
                                             std::pair{Ohjelma::Mettiset, Näytön_ohjeen_rivi::Mettisissä}}) {
            if ((ohje.Ohjelmissa & bitti) != 0 && tyyppi->Numero(ohjelma) == 0)
                return false;
        }
    }
    return true;
}
static_assert(Ohjeet_ovat_tyyppien(), "a line of the screen help names a type that its program does not have");

constexpr unsigned Ohjelman_bitti(Ohjelma ohjelma)
{
    switch (ohjelma) {
    case Ohjelma::Kielivo:
        return Näytön_ohjeen_rivi::Kielivossa;
    case Ohjelma::Tarinvo:
        return Näytön_ohjeen_rivi::Tarinvossa;
    case Ohjelma::Mettiset:
        return Näytön_ohjeen_rivi::Mettisissä;
    }
    return 0;
}

int Ensimmäinen_numero(int luku)
{
    // 23 becomes 2, while a single digit, 0 or a negative number comes back unchanged.
    while (luku >= 10)
        luku /= 10;
    return luku;
}

} // namespace

QString Harjoitustyypin_rivi::Nimiteksti() const
{
    // A `string_view` carries its own length, passed here in bytes; "Järjestys" has more UTF-8
    // bytes than letters.
    return QString::fromUtf8(Nimi.data(), static_cast<qsizetype>(Nimi.size()));
}

const Harjoitustyypin_rivi* Hae_harjoitustyyppi(const QString& nimi)
{
    const auto rivi = std::ranges::find_if(Harjoitustyyppien_taulu,
                                           [&](const Harjoitustyypin_rivi& r) { return r.Nimiteksti() == nimi; });
    return rivi == Harjoitustyyppien_taulu.end() ? nullptr : &*rivi;
}

QStringList Ohjelman_harjoitustyypit(Ohjelma ohjelma)
{
    QStringList nimet;
    for (const auto& rivi : Harjoitustyyppien_taulu) {
        const int numero = rivi.Numero(ohjelma);
        if (numero < 1)
            continue;
        // Rows follow the table's order, not that of their numbers, so the list grows with empty
        // names up to the number at hand. A first row numbered 5 makes five places and fills the
        // last; later rows may fill the others.
        while (nimet.size() < numero)
            nimet << QString();
        nimet[numero - 1] = rivi.Nimiteksti();
    }
    return nimet;
}

std::optional<Aukkolaji> Aukkoharjoituksen_laji(const QString& nimi)
{
    const auto* rivi = Hae_harjoitustyyppi(nimi);
    // No mode comes back both for an unknown name and for a type with a window of its own.
    return rivi ? rivi->Aukkoikkuna : std::nullopt;
}

QStringList Aukkoikkunan_tyypit()
{
    QStringList nimet;
    for (const auto& rivi : Harjoitustyyppien_taulu) {
        // "Tripla" has a mode but runs as the type of the chosen row, so it is left out here,
        // though `Aukkoharjoituksen_laji` still gives its mode.
        if (rivi.Aukkoikkuna && !rivi.Rivin_tyyppinä)
            nimet << rivi.Nimiteksti();
    }
    return nimet;
}

std::vector<int> Näytön_ohjeen_viestit(Ohjelma ohjelma, int tyyppi, int alatyyppi)
{
    const auto rivi = std::ranges::find(Harjoitustyyppien_taulu, tyyppi,
                                        [ohjelma](const Harjoitustyypin_rivi& r) { return r.Numero(ohjelma); });
    // Type 0 must be refused explicitly, because the search would match the first row that the
    // program lacks: "Osuma" in Mettiset, for example.
    if (tyyppi < 1 || rivi == Harjoitustyyppien_taulu.end())
        return {};
    for (const Näytön_ohjeen_rivi& ohje : Näytön_ohjeiden_taulu) {
        if (ohje.Tyyppi != rivi->Nimi || (ohje.Ohjelmissa & Ohjelman_bitti(ohjelma)) == 0)
            continue;
        // A workbook cloze of sub-type 23 is compared as 2 and gets messages 161 and 164. A line
        // without the flag compares the whole number.
        const int verrattava = ohje.Alatyypin_ensimmäinen_numero ? Ensimmäinen_numero(alatyyppi) : alatyyppi;
        if (ohje.Alatyyppi != 0 && ohje.Alatyyppi != verrattava)
            continue;
        std::vector<int> viestit;
        // Unused places hold 0 and are dropped, so {161, 162} yields two messages, not three.
        std::ranges::copy_if(ohje.Viestit, std::back_inserter(viestit), [](int viesti) { return viesti != 0; });
        return viestit;
    }
    return {};
}

} // namespace orvi
