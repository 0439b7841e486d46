/*
 * Turns the grade table and the exercise table between their file form and memory, and derives
 * from them what the menus open. The text lines become grades with section titles, and the bytes
 * become one fixed block of exercises reached by grade, section and item. Harjoituslista needs
 * both tables, since the section counts of the first decide how much of the second is listed, and
 * its list then feeds the database. The numbering at the end needs the section counts alone.
 */
#include "programs/mettiset/menu/catalogue.h"

#include "platform/base/binary.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace orvi {

Luokkataulu Lue_luokkataulukko(const QStringList& rivit, const QString& polku)
{
    Luokkataulu taulu;
    // Points into `taulu` at the grade read last, which takes the section lines that follow; null
    // until a grade line has come.
    Luokkatietue* luokka = nullptr;
    // The piece after the last line break is not a line of the table.
    for (qsizetype i = 0; i + 1 < rivit.size(); ++i) {
        const QString rivi = trimBlanks(rivit[i]);
        if (rivi.isEmpty() || rivi.startsWith(u';'))
            continue;
        const auto virhe = [&](const QString& mikä) {
            return FileError::damaged(polku, QStringLiteral("rivi %1: %2").arg(i + 1).arg(mikä));
        };
        // A number above zero at the start makes a grade line; any other text is a section title.
        if (leadingNumber(rivi) > 0) {
            const QStringList kentät = Pilko_merkkijono(rivi, QStringLiteral(";"));
            const int numero = leadingInt(kentät.value(0));
            // The count is checked before fields 1 to 3 are indexed below; only field 0 is read
            // earlier, through value(), which allows a missing one.
            if (kentät.size() < 4)
                throw virhe(QStringLiteral("luokkarivillä on alle neljä kenttää"));
            if (numero < 1 || numero > Luokkia)
                throw virhe(QStringLiteral("luokka %1 ei ole väliltä 1-6").arg(numero));
            luokka = &taulu[numero - 1];
            *luokka = {};
            luokka->Otsikko = kentät[3];
            luokka->Luku1 = leadingInt(kentät[1]);
            luokka->Luku2 = leadingInt(kentät[2]);
            continue;
        }
        if (!luokka)
            throw virhe(QStringLiteral("jakso ennen ensimmäistä luokkaa"));
        if (luokka->Jaksoja == Jaksoja_enintään)
            throw virhe(QStringLiteral("luokalla on yli kahdeksan jaksoa"));
        // The count is also the next free place: with seven sections the title goes to index 7 and
        // the count becomes 8, so the next title throws above.
        luokka->Jaksot[luokka->Jaksoja++] = rivi;
    }
    return taulu;
}

QStringList Luokkataulukon_rivit(const Luokkataulu& taulu)
{
    QStringList rivit;
    for (int g = 0; g < Luokkia; ++g) {
        const Luokkatietue& luokka = taulu[g];
        // The title is filled in last, so a "%1" inside it stays as it is.
        rivit << QStringLiteral("%1;%2;%3;%4").arg(g + 1).arg(luokka.Luku1).arg(luokka.Luku2).arg(luokka.Otsikko);
        for (int c = 0; c < luokka.Jaksoja; ++c)
            rivit << luokka.Jaksot[c];
    }
    rivit << QString(); // the piece after the last line break
    return rivit;
}

namespace {

// The grade runs fastest and the item slowest. Grade 2, section 3, item 1 gives 1 + 12 + 0 = 13;
// grade 6, section 8, item 20 gives 5 + 42 + 912 = 959, the last record.
int Tietue(int luokka, int jakso, int kohta)
{
    return (luokka - 1) + Luokkia * (jakso - 1) + Luokkia * Jaksoja_enintään * (kohta - 1);
}

} // namespace

Luokkaharjoitus& Luokkaharjoitukset::operator()(int luokka, int jakso, int kohta)
{
    // at() checks the combined index, not each argument: grade 7 of section 1 would give index 6,
    // which is grade 1 of section 2. Callers must keep each argument in its range.
    return m_harjoitukset.at(Tietue(luokka, jakso, kohta));
}

const Luokkaharjoitus& Luokkaharjoitukset::operator()(int luokka, int jakso, int kohta) const
{
    return m_harjoitukset.at(Tietue(luokka, jakso, kohta));
}

Luokkaharjoitukset Lue_tehtävätaulukko(const QByteArray& tavut, const QString& polku)
{
    BinaryReader lukija(tavut, polku);
    Luokkaharjoitukset taulukko;
    // The loops nest in the order of Tietue, so the records fill the array from 0 to 959 without a
    // jump. Kirjoita_tehtävätaulukko must keep the same nesting and field order, as the file has
    // no marks to tell the fields apart.
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        for (int c = 1; c <= Jaksoja_enintään; ++c)
            for (int g = 1; g <= Luokkia; ++g) {
                Luokkaharjoitus& h = taulukko(g, c, k);
                h.Teksti1 = lukija.string();
                h.Teksti2 = lukija.string();
                h.Nimi = lukija.string();
                h.Numero = lukija.int16();
                h.Tasokirjaimet = lukija.string();
                h.Tyyppinimi = lukija.string();
                h.Alatyyppi = lukija.int16();
                for (int& luku : h.Luvut)
                    luku = lukija.int16();
                h.Teksti9 = lukija.string();
            }
    if (lukija.remaining() > 0)
        lukija.fail(QStringLiteral("tiedostossa on ylimääräistä tietoa"));
    return taulukko;
}

QByteArray Kirjoita_tehtävätaulukko(const Luokkaharjoitukset& taulukko)
{
    BinaryWriter kirjoittaja;
    for (int k = 1; k <= Kohtia_jaksossa; ++k)
        for (int c = 1; c <= Jaksoja_enintään; ++c)
            for (int g = 1; g <= Luokkia; ++g) {
                const Luokkaharjoitus& h = taulukko(g, c, k);
                kirjoittaja.string(h.Teksti1);
                kirjoittaja.string(h.Teksti2);
                kirjoittaja.string(h.Nimi);
                kirjoittaja.int16(h.Numero);
                kirjoittaja.string(h.Tasokirjaimet);
                kirjoittaja.string(h.Tyyppinimi);
                kirjoittaja.int16(h.Alatyyppi);
                for (const int luku : h.Luvut)
                    kirjoittaja.int16(luku);
                kirjoittaja.string(h.Teksti9);
            }
    return kirjoittaja.data();
}

std::vector<Luokkaharjoitus> Harjoituslista(const Luokkaharjoitukset& taulukko, const Luokkataulu& luokat)
{
    std::vector<Luokkaharjoitus> lista;
    for (int g = 1; g <= Luokkia; ++g)
        for (int c = 1; c <= Jaksoja_enintään; ++c) {
            for (int k = 1; k <= Kohtia_jaksossa; ++k) {
                // This leaves the item loop only; the section check below still runs.
                if (g == 2 && c == 8 && k == 9)
                    break;
                lista.push_back(taulukko(g, c, k));
            }
            // Checked after the section is listed, so a grade with a count of 0 still gives
            // section 1, and one with 3 stops after its third.
            if (c >= luokat[g - 1].Jaksoja)
                break;
        }
    return lista;
}

Harjoitustietokanta Harjoituslistan_tietokanta(const std::vector<Luokkaharjoitus>& lista)
{
    std::vector<Tietokantarivi> rivit;
    rivit.reserve(lista.size());
    for (const Luokkaharjoitus& h : lista) {
        // An empty place of a section that is not full is no exercise: the board leaves it blank.
        if (h.Numero == 0)
            continue;
        Tietokantarivi rivi;
        rivi.Numero = h.Numero;
        rivi.Otsikko = h.Nimi;
        rivi.Tasokoodi = h.Tasokirjaimet;
        rivi.Tyyppinimi = h.Tyyppinimi;
        rivi.Alatyyppi = h.Alatyyppi;
        rivit.push_back(std::move(rivi));
    }
    return Harjoitustietokanta(std::move(rivit), Harjoitustietokanta::Sama_numero::Viimeinen);
}

namespace {

// Sections in the grades before `luokka`; 0 for grade 1.
int Aiemmat_jaksot(const Luokkataulu& luokat, int luokka)
{
    int jaksoja = 0;
    for (int g = 1; g < luokka; ++g)
        jaksoja += luokat[g - 1].Jaksoja;
    return jaksoja;
}

} // namespace

int Laske_harjoitusnumero(const Luokkataulu& luokat, int luokka, int jakso, int kohta)
{
    const int numero = (Aiemmat_jaksot(luokat, luokka) + jakso - 1) * Kohtia_jaksossa + kohta;
    // From grade 3 on, 20 - 9 = 11 numbers are taken off for the short section. With eight
    // sections in both grades 1 and 2, grade 2's section 8 begins at 15 * 20 + 1 = 301, and grade
    // 3 begins at 16 * 20 + 1 - 11 = 310.
    return luokka <= 2 && jakso <= Jaksoja_enintään ? numero : numero - 11;
}

int Laske_osion_indeksi(const Luokkataulu& luokat, int luokka, int jakso)
{
    // With eight sections in grade 1, section 3 of grade 2 is 11.
    return Aiemmat_jaksot(luokat, luokka) + jakso;
}

} // namespace orvi
