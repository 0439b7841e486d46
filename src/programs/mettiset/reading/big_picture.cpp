/*
 * Turns exercise rows and a binary spot file into the items and places of a big picture, and
 * answers geometric questions about them. Spots are read as fractions and become lengths only
 * through Skaalaa_kohta; the hit tests compare raw numbers, so the spot and the point must already
 * share one unit. Sekoita_vihjeet deals the word cards and matches them to items by text, counting
 * both from 0.
 */
#include "programs/mettiset/reading/big_picture.h"

#include "platform/base/binary.h"
#include "platform/base/files.h"
#include "programs/mettiset/shared/picture_fraction.h"

#include <numeric>

namespace orvi {

std::vector<Isokuvakohde> Lue_isokuvakohteet(const std::vector<Harjoituskohde>& rivit)
{
    std::vector<Isokuvakohde> kohteet;
    for (const Harjoituskohde& rivi : rivit) {
        if (sizeOf(kohteet) == Isokuvan_kohtia)
            break;
        // A row without parts still becomes an item, with a default part, so that item i keeps
        // belonging to spot record i.
        const Kohteen_osa osa = rivi.Osat.empty() ? Kohteen_osa{} : rivi.Osat.front();
        kohteet.push_back({osa.Sana, rivi.Käännös, osa.Ääninumero});
    }
    return kohteet;
}

Isokuvan_kohdat Lue_isokuvan_kohdat(const QByteArray& tavut, const QString& polku)
{
    BinaryReader lukija(tavut, polku);
    Isokuvan_kohdat kohdat;
    // The records carry no header or count, so the order of the five fields is the format;
    // Kirjoita_isokuvan_kohdat must keep the same order.
    for (Isokuvan_kohta& kohta : kohdat)
        for (double* arvo : {&kohta.x, &kohta.y, &kohta.koko, &kohta.vastaus_x, &kohta.vastaus_y}) {
            *arvo = lukija.float64();
            if (!Kuvaan_mahtuva_osuus(*arvo))
                lukija.fail("a spot that is not a fraction of the picture");
        }
    return kohdat;
}

Isokuvan_kohdat Lue_isokuvan_kohtatiedosto(const QString& polku)
{
    return Lue_isokuvan_kohdat(readFile(polku), polku);
}

QByteArray Kirjoita_isokuvan_kohdat(const Isokuvan_kohdat& kohdat)
{
    BinaryWriter kirjoittaja;
    for (const Isokuvan_kohta& kohta : kohdat)
        for (double arvo : {kohta.x, kohta.y, kohta.koko, kohta.vastaus_x, kohta.vastaus_y})
            kirjoittaja.float64(arvo);
    return kirjoittaja.data();
}

QString Isokuvan_kohtatiedoston_nimi(int harjoitusnumero)
{
    return QString::number(harjoitusnumero) + ".ikd";
}

Isokuvan_kohta Skaalaa_kohta(const Isokuvan_kohta& kohta, QSizeF kuva)
{
    // The size is scaled by the height alone, which keeps the square a square: in a 3000 by 2000
    // picture a size of 0.1 gives 200 both ways.
    return {kohta.x * kuva.width(), kohta.y * kuva.height(), kohta.koko * kuva.height(), kohta.vastaus_x * kuva.width(),
            kohta.vastaus_y * kuva.height()};
}

namespace {

bool Neliössä(const Isokuvan_kohta& kohta, QPointF piste, float puolikas)
{
    const float x = float(kohta.x), y = float(kohta.y), s = float(kohta.koko) * puolikas;
    const float px = float(piste.x()), py = float(piste.y());
    return x - s <= px && px <= x + s && y - s <= py && py <= y + s;
}

} // namespace

bool Kohdan_lähellä(const Isokuvan_kohta& kohta, QPointF piste)
{
    return Neliössä(kohta, piste, 1.5f);
}

bool Kohdan_päällä(const Isokuvan_kohta& kohta, QPointF piste)
{
    return Neliössä(kohta, piste, 0.5f);
}

// With the words A, B, A and the deal {2, 0, 1}, the cards show A, A, B: Vihjeen_kohde is {0, 0,
// 1} and Vihjeen_paikka is {0, 2, 0}.
Vihjekartta Sekoita_vihjeet(const std::vector<Isokuvakohde>& kohteet, Random& random)
{
    std::vector<int> järjestys(kohteet.size());
    std::iota(järjestys.begin(), järjestys.end(), 0);
    random.shuffle(järjestys);
    // A word that occurs twice leads both ways to its first match.
    const auto ensimmäinen = [&](const QString& sana) {
        return int(std::ranges::find(kohteet, sana, &Isokuvakohde::Sana) - kohteet.begin());
    };
    Vihjekartta kartta;
    for (int kortti : järjestys)
        kartta.Vihjeen_kohde.push_back(ensimmäinen(kohteet[kortti].Sana));
    for (const Isokuvakohde& kohde : kohteet) {
        int kortti = 0;
        // No bound is needed: the deal is a permutation, so the item's own card ends the search at
        // the latest.
        while (kohteet[järjestys[kortti]].Sana != kohde.Sana)
            ++kortti;
        kartta.Vihjeen_paikka.push_back(kortti);
    }
    return kartta;
}

QRect Pidä_kuvan_sisällä(QRect laatikko, QSize kuva)
{
    // A 1000 by 500 picture gives margins of 20 and 10. The right and bottom tests run last and
    // win, so a box too wide for the picture sticks out on the left.
    const int mx = roundToEven(kuva.width() * 0.02), my = roundToEven(kuva.height() * 0.02);
    if (laatikko.left() <= 0)
        laatikko.moveLeft(mx);
    if (laatikko.top() <= 0)
        laatikko.moveTop(my);
    if (laatikko.left() + laatikko.width() >= kuva.width() - mx)
        laatikko.moveLeft(kuva.width() - laatikko.width() - mx);
    if (laatikko.top() + laatikko.height() >= kuva.height() - my)
        laatikko.moveTop(kuva.height() - laatikko.height() - my);
    return laatikko;
}

} // namespace orvi
