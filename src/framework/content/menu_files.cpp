/*
 * Turns the menu's data files from lists of lines into structures and back, and answers lookups on
 * them. Apart from the plain list of topics, parsing pulls lines strictly in order through a
 * cursor that throws when a line is lacking or a count is impossible, so the writers must emit
 * values in the order in which the parsers take them. The menu tree is checked for bad links and
 * depth before it is handed out, and the path lookup climbs it from an exercise to the main menu.
 */
#include "framework/content/menu_files.h"

#include "framework/content/program_file.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"

#include <algorithm>
#include <optional>

namespace orvi {

namespace {

constexpr QLatin1StringView Tosi("#TRUE#");
constexpr QLatin1StringView Epätosi("#FALSE#");

/// Hands out the lines of a file in turn and refuses to pass its end.
class Rivinlukija {
public:
    // Keeps references only, so both arguments must outlive the reader.
    Rivinlukija(const QStringList& rivit, const QString& polku) : m_rivit(rivit), m_polku(polku) {}

    const QString& Teksti()
    {
        if (m_seuraava >= m_rivit.size())
            throw FileError::damaged(m_polku, "the file ends too early");
        return m_rivit[m_seuraava++];
    }

    int Luku() { return leadingInt(Teksti()); }

    int Määrä()
    {
        // No file holds more entries than lines, so a larger count is damage, refused before a
        // caller sizes a vector by it.
        const int määrä = Luku();
        if (määrä < 0 || määrä > m_rivit.size())
            throw FileError::damaged(m_polku, "a count is out of range");
        return määrä;
    }

private:
    const QStringList& m_rivit;
    const QString& m_polku;
    qsizetype m_seuraava = 0;
};

/// Follows the submenus a depth at a time; a cycle shows as too great a depth.
void Tarkista_alavalikot(const Valikkorakenne& rakenne, const QString& polku)
{
    // Marks the menus open at the current depth, so a menu that several rows open is scanned once
    // per depth. A menu that no path reaches is not checked.
    std::vector<bool> tasolla(rakenne.Valikot.size());
    tasolla[0] = true;
    for (int taso = 1; taso <= Valikkorakenne::Tasoja_enintään; ++taso) {
        std::vector<bool> seuraavalla(tasolla.size());
        for (int valikko = 0; valikko < sizeOf(tasolla); ++valikko) {
            for (const auto& rivi : rakenne.Valikot[valikko]) {
                if (!tasolla[valikko] || !rivi.Alavalikkorivi())
                    continue;
                // Menu 0 is refused as a target too, because it is the root.
                if (rivi.Kohde < 1 || rivi.Kohde >= sizeOf(tasolla))
                    throw FileError::damaged(polku, "a row opens a menu that does not exist");
                // The main menu is depth 1, so a menu at depth 5 may hold no submenu rows. If the
                // main menu opens menu 1, and menus 1 and 2 open each other, the depths show menus
                // 0, 1, 2, 1, 2 and the last one's row ends here.
                if (taso == Valikkorakenne::Tasoja_enintään)
                    throw FileError::damaged(polku, "the menus nest too deep");
                seuraavalla[rivi.Kohde] = true;
            }
        }
        tasolla = std::move(seuraavalla);
    }
}

struct Rivin_paikka {
    int valikko;
    int rivi;
};

// Takes the first match by menu, then by row. The flag is needed because exercise 4 and menu 4
// have the same `Kohde`.
std::optional<Rivin_paikka> Etsi_rivi(const Valikkorakenne& rakenne, int kohde, bool harjoitus)
{
    for (int valikko = 0; valikko < sizeOf(rakenne.Valikot); ++valikko) {
        for (int numero = 1; numero <= rakenne.Rivimäärä(valikko); ++numero) {
            const auto& rivi = rakenne.Rivi(valikko, numero);
            if (rivi.Kohde == kohde && rivi.Harjoitus == harjoitus)
                return Rivin_paikka{valikko, numero};
        }
    }
    return std::nullopt;
}

} // namespace

QString Valikkorakenne::Tiedosto(const Tuote& tuote, const QString& tasokirjaimet)
{
    return QString::number(tuote.Valikkotiedoston_numero) + u'_' + tasokirjaimet + ".var";
}

Valikkorakenne Valikkorakenne::Jäsennä(const QStringList& rivit, const QString& polku)
{
    Rivinlukija lukija(rivit, polku);
    Valikkorakenne rakenne;
    // The stored count leaves out the main menu: a file that says 2 holds three menus.
    rakenne.Valikot.resize(lukija.Määrä() + 1);
    const int suurin_rivimäärä = lukija.Luku();
    for (auto& valikko : rakenne.Valikot) {
        valikko.resize(lukija.Määrä());
        if (sizeOf(valikko) > suurin_rivimäärä)
            throw FileError::damaged(polku, "a menu has too many rows");
        // Braces evaluate from left to right, which keeps name, target and flag in file order. A
        // flag other than the exact true marker reads as false.
        for (auto& rivi : valikko)
            rivi = {lukija.Teksti(), lukija.Luku(), lukija.Teksti() == Tosi};
    }
    Tarkista_alavalikot(rakenne, polku);
    return rakenne;
}

QStringList Valikkorakenne::Rivit() const
{
    QStringList rivit;
    int suurin_rivimäärä = 0;
    for (const auto& valikko : Valikot) {
        suurin_rivimäärä = std::max(suurin_rivimäärä, sizeOf(valikko));
        rivit << QString::number(valikko.size());
        for (const auto& rivi : valikko)
            rivit << rivi.Nimi << QString::number(rivi.Kohde) << (rivi.Harjoitus ? Tosi : Epätosi);
    }
    // The largest row count is known only after the walk, so the two head lines go in front last.
    // A main menu of 2 rows with one submenu of 3 starts with 1, 3, 2.
    return QStringList{QString::number(Valikot.size() - 1), QString::number(suurin_rivimäärä)} + rivit;
}

int Valikkorakenne::Rivimäärä(int valikko) const
{
    return sizeOf(Valikot.at(valikko));
}

const Valikkorivi& Valikkorakenne::Rivi(int valikko, int rivi) const
{
    static const Valikkorivi& tyhjä = *new Valikkorivi;
    return rivi >= 1 && rivi <= Rivimäärä(valikko) ? Valikot[valikko][rivi - 1] : tyhjä;
}

QString Valikkorakenne::Polku(int harjoituksen_numero) const
{
    QString polku;
    auto paikka = Etsi_rivi(*this, harjoituksen_numero, true);
    // Each round moves to the row that opens the current menu. An exercise in row 3 of menu 2,
    // which row 4 of the main menu opens, gives "3." and then "4.3.". The cap ends the climb if
    // menus open each other.
    for (int taso = 0; paikka && taso < Tasoja_enintään; ++taso) {
        polku.prepend(QString::number(paikka->rivi) + u'.');
        if (paikka->valikko == 0)
            return polku;
        paikka = Etsi_rivi(*this, paikka->valikko, false);
    }
    return {};
}

QString Tasotiedot::Tiedosto(const Tuote& tuote, const QString& tasokirjaimet)
{
    return tuote.Tuotekoodi + tasokirjaimet + ".PVN";
}

Tasotiedot Tasotiedot::Jäsennä(const QStringList& rivit)
{
    // Only a line that ends in a line break counts, and the last piece never does.
    Tasotiedot tiedot;
    for (qsizetype i = 0; i + 1 < rivit.size(); ++i)
        tiedot.Aiheet.push_back(leadingInt(rivit[i]));
    return tiedot;
}

QStringList Tasotiedot::Rivit() const
{
    QStringList rivit;
    for (const int aihe : Aiheet)
        rivit << QString::number(aihe);
    return rivit;
}

int Tasotiedot::Aihe(int rivi) const
{
    return rivi >= 1 && rivi <= sizeOf(Aiheet) ? Aiheet[rivi - 1] : 0;
}

Tyyppivastaavuudet Tyyppivastaavuudet::Jäsennä(const QStringList& rivit, const QString& polku)
{
    Rivinlukija lukija(rivit, polku);
    Tyyppivastaavuudet taulu;
    // As with the menus, the stored count is one below the number of entries, so 0 still brings
    // one.
    taulu.Vastaavuudet.resize(lukija.Määrä() + 1);
    for (auto& vastaavuus : taulu.Vastaavuudet) {
        vastaavuus.Nimi = lukija.Teksti();
        vastaavuus.Tyyppi = lukija.Teksti();
        vastaavuus.Rivimerkki = lukija.Teksti();
    }
    return taulu;
}

QStringList Tyyppivastaavuudet::Rivit() const
{
    QStringList rivit{QString::number(sizeOf(Vastaavuudet) - 1)};
    for (const auto& vastaavuus : Vastaavuudet)
        rivit << vastaavuus.Nimi << vastaavuus.Tyyppi << vastaavuus.Rivimerkki;
    return rivit;
}

Tyyppivastaavuus Tyyppivastaavuudet::Hae(const QString& nimi) const
{
    // The spelling must match exactly, and the first of several equal names wins.
    const auto vastaavuus = std::ranges::find(Vastaavuudet, nimi, &Tyyppivastaavuus::Nimi);
    return vastaavuus != Vastaavuudet.end() ? *vastaavuus : Tyyppivastaavuus{nimi, nimi, " "};
}

Arvosteluasteikko Arvosteluasteikko::Jäsennä(const QStringList& rivit, const QString& polku)
{
    Rivinlukija lukija(rivit, polku);
    Arvosteluasteikko asteikko{.Asteikon_nimi = lukija.Teksti()};
    asteikko.Portaat.resize(lukija.Määrä());
    for (auto& porras : asteikko.Portaat) {
        bool luku = false;
        porras = {roundToEven(lukija.Teksti().toDouble(&luku)), lukija.Teksti()};
        if (!luku)
            throw FileError::damaged(polku, "a threshold is no number");
    }
    return asteikko;
}

QStringList Arvosteluasteikko::Rivit() const
{
    QStringList rivit{Asteikon_nimi, QString::number(Portaat.size())};
    for (const auto& porras : Portaat)
        rivit << QString::number(porras.Raja) << porras.Arvosana;
    return rivit;
}

QString Arvosteluasteikko::Arvosana(double tulos) const
{
    // Thresholds are upper bounds tried in stored order, so they need to rise. With 50, 80 and
    // 100, a result of 50 takes the first grade, 50.5 the second and 101 none.
    const auto porras = std::ranges::find_if(Portaat, [&](const Porras& p) { return p.Raja >= tulos; });
    return porras != Portaat.end() ? porras->Arvosana : QString();
}

Arvosteluasteikko Lue_arvosteluasteikko(const QString& polku)
{
    return Arvosteluasteikko::Jäsennä(Lue_ohjelmatiedosto(polku), polku);
}

} // namespace orvi
