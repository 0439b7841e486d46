/*
 * Holds a fixed table of language editions and finds a row by its language word. `Rivi` derives
 * the repetitive fields of a row from a few arguments, and `Hae_painos` scans the table and
 * returns a pointer into it.
 */
#include "framework/content/edition.h"

#include <array>

namespace orvi {
namespace {

// For "suomi" and "FIN" with folder "Suomi" this gives the extension ".fin", the folder "Suomi\"
// and the skin package "bsuomi.ozp". `kieli` and `koodi` are each used more than once, so they are
// not moved from.
Painos Rivi(const QString& kieli, QString osio, const QString& koodi, int paikka, const QString& kansio, QString olemus,
            QString tekstiväri, QString taustaväri, int kehote, const QString& otsikko)
{
    return {.Kieli = kieli,
            .Ini_osio = std::move(osio),
            .Pääte = "." + koodi.toLower(),
            .Koodi = koodi,
            .Paikka = paikka,
            .Kielikansio = kansio + "\\",
            .Olemuksen_otsikko = std::move(olemus),
            .Olemuksen_nimi = "b" + kieli + ".ozp",
            .Tekstiväri = std::move(tekstiväri),
            .Taustaväri = std::move(taustaväri),
            .CD_kehote = kehote,
            .Otsikko = otsikko};
}

const std::array<Painos, 6>& Painokset()
{
    // Allocated on the first call and never deleted, so the pointers from `Hae_painos` stay valid
    // even while other static objects are being destroyed at exit.
    static const std::array<Painos, 6>& taulu = *new std::array<Painos, 6>{
        Rivi("ruotsi", "Ruotsi", "SWE", 2, "Ruotsi", "Ruotsi", "sininen5", "keltainen1", 450,
             "Orvi-ohjelmat Lukumo - ruotsi"),
        Rivi("englanti", "Englanti", "ENG", 0, "Englanti", "Englanti", "sininen5", "punainen1", 451,
             "Orvi-ohjelmat Lukumo - englanti"),
        Rivi("ranska", "Ranska", "FRA", 1, "Ranska", "Ranska", "sininen5", "valkoinen", 452,
             "Orvi-ohjelmat Lukumo - ranska"),
        Rivi("saksa", "Saksa", "GER", 3, "Saksa", "Saksa", "Musta", "keltainen3", 453, "Orvi-ohjelmat Lukumo - saksa"),
        Rivi("suomi", "Suomi", "FIN", 0, "Suomi", "Suomi", "valkoinen", "sininen5", 460,
             "Lukumo – Kieliopin oppikirja"),
        Rivi("suomikir", "Suomi kirjallisuus", "RUL", 1, "Suomikir", "Suomi kirjallisuus", "valkoinen", "sininen5", 461,
             "Lukumo – Kirjallisuuden oppikirja"),
    };
    return taulu;
}

} // namespace

const Painos* Hae_painos(const QString& kieli)
{
    // Only the argument is lowered, so a row's `Kieli` must itself be lower case to be found.
    const QString pieni = kieli.toLower();
    for (const Painos& painos : Painokset())
        if (painos.Kieli == pieni)
            return &painos;
    return nullptr;
}

} // namespace orvi
