/*
 * Computes the rectangles and font sizes of the device from the panel's size and the run's items.
 * The device's parts are scaled in twips from a fixed plan and then become pixels. The listening
 * part and the mode chooser are placed from the first text box, so the boxes must be there before
 * them. Font sizes start at a ceiling and drop until the texts fit, as the given measurer tells,
 * or a floor is reached.
 */
#include "programs/kielivo/hit/layout.h"

#include "platform/ui/units.h"
#include "programs/kielivo/hit/motion.h"

namespace orvi {
namespace {

constexpr int Kuvia_enintään = 9;
constexpr int Pienin_luettava_merkintä = 16;

/// The device is drawn on 800 x 600 units.
QRectF Laitteesta(QSizeF paneeli, double x, double y, double leveys, double korkeus)
{
    const double vaaka = paneeli.width() / 800;
    const double pysty = paneeli.height() / 600;
    return {x * vaaka, y * pysty, leveys * vaaka, korkeus * pysty};
}

std::vector<QRect> Aseta_Tekstilaatikot(QSizeF paneeli, bool lauseasettelu)
{
    const int sarakkeita = lauseasettelu ? 1 : 3;
    const int rivejä = lauseasettelu ? 3 : 2;
    // On a panel of 800 x 600 pixels, 12000 x 9000 twips, words get three columns 2600 twips wide
    // that start at 1700, 4500 and 7300; sentences get one column of 9100.
    const int leveys = roundToEven(paneeli.width() * 0.8) / sarakkeita - (lauseasettelu ? 500 : 600);
    const double korkeus = paneeli.height() * 0.13 / rivejä;
    const QPointF kulma(0.1 * paneeli.width() + 500, paneeli.height() * 310 / 600);

    std::vector<QRect> laatikot;
    for (int rivi = 0; rivi < rivejä; ++rivi) {
        for (int sarake = 0; sarake < sarakkeita; ++sarake)
            laatikot.push_back(
                toPixels(QRectF(kulma + QPointF(sarake * (leveys + 200), rivi * korkeus), QSizeF(leveys, korkeus))));
    }
    return laatikot;
}

bool Mahtuu(QSize koko, QSize tila)
{
    return koko.width() <= tila.width() && koko.height() <= tila.height();
}

int Laske_Osuma_Tekstifontti(const std::vector<Osumakohde>& kohteet, QSize laatikko, const TextMeasurer& mittaa)
{
    int koko = 30;
    for (const Osumakohde& kohde : kohteet) {
        // The size is carried from item to item and only falls, so it ends at what the most
        // demanding text needs. At 8 it stops, even if a text is still too large.
        while (koko > 8 && !Mahtuu(mittaa(kohde.Teksti, sansFont(koko, true), 0), laatikko))
            --koko;
    }
    return koko;
}

/// One size for the same text of every item.
int Yhteinen_koko(const std::vector<Osumakohde>& kohteet, QString Osumakohde::*teksti, int koko, QSize tila,
                  const TextMeasurer& mittaa)
{
    // Each result is the ceiling for the next item, so the smallest wins; without items the
    // ceiling itself is returned.
    for (const Osumakohde& kohde : kohteet)
        koko = Kuvatekstin_koko(kohde.*teksti, koko, tila, mittaa);
    return koko;
}

void Aseta_tyypin_valinta(Osuma_asettelu& asettelu, int paneelin_leveys)
{
    const QSize koko(316, 144);
    // With the first text box at y = 310 on a panel 800 wide, the chooser lies at (242, 217), and
    // its buttons move along with it.
    const QPoint kulma((paneelin_leveys - koko.width()) / 2, roundToEven(asettelu.Tekstilaatikot.front().top() * 0.7));
    asettelu.Tyypin_valinta = {kulma, koko};
    asettelu.Kuuntelutyyppi = QRect(43, 29, 110, 102).translated(kulma);
    asettelu.Tekstityyppi = QRect(160, 29, 116, 102).translated(kulma);
}

} // namespace

int Kuvatekstin_koko(const QString& teksti, int Suurin, QSize tila, const TextMeasurer& mittaa)
{
    int koko = Suurin;
    while (koko > 1 && !Mahtuu(mittaa(teksti, sansFont(koko, true), 0), tila))
        --koko;
    return koko;
}

Osuma_asettelu Aseta_osumanäkymä(QSize paneeli, const std::vector<Osumakohde>& kohteet, bool lauseasettelu,
                                 const TextMeasurer& mittaa)
{
    const QSizeF twipit = paneeli * twipsPerPixel;
    const QRectF pohja = Laitteesta(twipit, 102, 115, 587, 168);
    // A picture's side is the band's height less a gap above and below, but at least 15 twips, so
    // that even a tiny panel gives a side of one pixel.
    Osuma_asettelu asettelu{.Osuma_Pohja = toPixels(pohja),
                            .Nopeus_pohja = toPixels(Laitteesta(twipit, 217, 413, 355, 30)),
                            .Miinus = toPixels(Laitteesta(twipit, 185, 415, 26, 27)),
                            .Plus = toPixels(Laitteesta(twipit, 577, 415, 28, 27)),
                            .Tekstilaatikot = Aseta_Tekstilaatikot(twipit, lauseasettelu),
                            .Kuvan_koko = std::max(twipsPerPixel, roundToEven(pohja.height()) - 2 * Osumarata::Väli)};
    // The whole pictures that fit side by side, and two more, but no more than 9.
    asettelu.Kuvien_määrä =
        std::min(Kuvia_enintään, roundToEven(pohja.width()) / (asettelu.Kuvan_koko + Osumarata::Väli) + 2);

    const QRect laatikko = asettelu.Tekstilaatikot.front();
    const int kuuloke = roundToEven(paneeli.height() * 0.15);
    asettelu.Kuuntelu_pohja = {(paneeli.width() - kuuloke) / 2, laatikko.top() - laatikko.height() / 4, kuuloke,
                               kuuloke};
    Aseta_tyypin_valinta(asettelu, paneeli.width());

    const int sivu = toPixels(asettelu.Kuvan_koko);
    asettelu.Tekstifontti = Laske_Osuma_Tekstifontti(kohteet, laatikko.size(), mittaa);
    asettelu.Suomennosfontti = Yhteinen_koko(kohteet, &Osumakohde::Suomennos, 18, {sivu, sivu / 10}, mittaa);
    // The words are tried on a whole card, starting from the size of the text boxes: a common size
    // of 16 keeps them, 15 chooses the fixed mark. Sentences get the mark without being measured.
    asettelu.Oikein_kuvaan = lauseasettelu || Yhteinen_koko(kohteet, &Osumakohde::Teksti, asettelu.Tekstifontti,
                                                            {sivu, sivu}, mittaa) < Pienin_luettava_merkintä;
    return asettelu;
}

} // namespace orvi
