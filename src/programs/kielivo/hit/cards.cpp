/*
 * Composes a target's square card from the ground up: white, then the picture, then the
 * translation strip over its top and, after a hit, a second strip over its foot. Later layers
 * cover earlier ones, so the order of painting matters.
 */
#include "programs/kielivo/hit/cards.h"

#include "platform/ui/colours.h"
#include "platform/ui/pictures.h"
#include "platform/ui/units.h"

#include <QPainter>

namespace orvi {
namespace {

constexpr QColor Suomennoksen_väri = fromBgr(0x8000);
constexpr QColor Osuman_väri = fromBgr(0xC000);

void Piirrä_nauha(QPainter& painter, const QRectF& alue, const QString& teksti, const QColor& väri)
{
    painter.setPen(inkColour);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(alue.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(väri);
    painter.drawText(alue, Qt::AlignCenter, teksti);
}

void Printtaa_suomennos(QPainter& painter, int sivu, const QString& suomennos, int koko)
{
    // The font is set first, because the strip's height is read from the painter's metrics for it.
    painter.setFont(sansFont(koko, true));
    Piirrä_nauha(painter, QRectF(0, 0, sivu, painter.fontMetrics().height() + 2), suomennos, Suomennoksen_väri);
}

void Merkitse_osuma(QPainter& painter, int sivu, const QString& teksti, int suurin_koko)
{
    // The size is lowered until the text leaves 8 pixels of the width free, so a long word gets
    // smaller letters and a lower strip.
    painter.setFont(sansFont(Kuvatekstin_koko(teksti, suurin_koko, {sivu - 8, sivu}), true));
    const int korkeus = painter.fontMetrics().height() + 2;
    Piirrä_nauha(painter, QRectF(0, sivu - korkeus, sivu, korkeus), teksti, Osuman_väri);
}

} // namespace

QPixmap Hae_osumakuva(mKuvaPaketti& kuvat, const Osumakohde& kohde, bool osuttu, const Osuma_asettelu& asettelu)
{
    const int sivu = toPixels(asettelu.Kuvan_koko);
    const int kuvan_sivu = roundToEven(0.9 * sivu);
    const QPixmap kuva = kuvat.Näytä_pakettikuva("PW.KIZ", kohde.Kuvanumero, {kuvan_sivu, kuvan_sivu});

    QImage valkoinen(1, 1, QImage::Format_RGB32);
    valkoinen.fill(Qt::white);
    QPixmap kortti = stretched(valkoinen, {sivu, sivu});
    QPainter painter(&kortti);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred across and resting on the bottom edge: a side of 100 gives a picture of 90 at (5,
    // 10).
    painter.drawPixmap((sivu - kuvan_sivu) / 2, sivu - kuvan_sivu, kuva);
    Printtaa_suomennos(painter, sivu, kohde.Suomennos, asettelu.Suomennosfontti);
    if (osuttu)
        Merkitse_osuma(painter, sivu, asettelu.Oikein_kuvaan ? Oikein_teksti : kohde.Teksti, asettelu.Tekstifontti);
    painter.end();
    return kortti;
}

} // namespace orvi
