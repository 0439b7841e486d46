/*
 * Reads and writes the points of the wooden base as shares of the picture, and scales them to a
 * picture's size. The file is bare 64-bit numbers, x, y and z point by point, so reader and writer
 * must keep one order.
 */
#include "programs/mettiset/menu/layout_file.h"

#include "platform/base/binary.h"
#include "platform/base/error.h"
#include "programs/mettiset/shared/picture_fraction.h"

namespace orvi {

namespace {

constexpr int Tiedoston_koko = 9 * 3 * 8;

} // namespace

Asettelupisteet Lue_asettelutiedosto(const QByteArray& tavut, const QString& polku)
{
    // Nine points of three eight-byte numbers make 216 bytes.
    if (tavut.size() != Tiedoston_koko)
        throw FileError::damaged(polku, QStringLiteral("asettelussa on %1 tavua, ei 216").arg(tavut.size()));
    BinaryReader lukija(tavut, polku);
    Asettelupisteet pisteet;
    for (Puupohjan_piste& piste : pisteet) {
        piste.x = lukija.float64();
        piste.y = lukija.float64();
        piste.z = lukija.float64();
        if (!Kuvaan_mahtuva_osuus(piste.x) || !Kuvaan_mahtuva_osuus(piste.y) || !Kuvaan_mahtuva_osuus(piste.z))
            lukija.fail(QStringLiteral("asettelun piste ei ole kuvan osuus"));
    }
    return pisteet;
}

// Nothing is checked here: points already scaled to pixels would be written too, but are not
// shares.
QByteArray Kirjoita_asettelutiedosto(const Asettelupisteet& pisteet)
{
    BinaryWriter kirjoittaja;
    for (const Puupohjan_piste& piste : pisteet) {
        kirjoittaja.float64(piste.x);
        kirjoittaja.float64(piste.y);
        kirjoittaja.float64(piste.z);
    }
    return kirjoittaja.data();
}

Asettelupisteet Skaalaa_asettelu(const Asettelupisteet& pisteet, QSizeF koko)
{
    // Works on a copy, so the shares can be scaled again for another size.
    Asettelupisteet skaalatut = pisteet;
    for (Puupohjan_piste& piste : skaalatut) {
        piste.x *= koko.width();
        piste.y *= koko.height();
        // z goes by the height, like y: 0.5, 0.25, 0.5 on 800 x 600 gives 400, 150, 300.
        piste.z *= koko.height();
    }
    return skaalatut;
}

} // namespace orvi
