#include "programs/mettiset/menu/wooden_base.h"

#include "platform/base/numbers.h"

namespace orvi {

namespace {

/// A / 1.5 / 100 on a board 1024 pixels wide, where A is 128.
constexpr double Hahmon_mittakaava = 128.0 / 1.5 / 100;

/// A rectangle of this size centred on a point of the base.
QRect Keskitetty(const QRect& pohja, const Puupohjan_piste& piste, double leveys, double korkeus)
{
    return QRect(roundToEven(pohja.left() + piste.x - leveys / 2), roundToEven(pohja.top() + piste.y - korkeus / 2),
                 roundToEven(leveys), roundToEven(korkeus));
}

} // namespace

Puupohjan_asettelu Asettele_puupohja(QSize alue, const Asettelupisteet& suhteelliset)
{
    Puupohjan_asettelu asettelu;
    const int A = roundToEven(alue.width() / 8.0), B = roundToEven(alue.height() / 8.0);
    asettelu.A = A;
    asettelu.pohja = QRect(roundToEven(4.25 * A), roundToEven(1.625 * B), roundToEven(2.16 * A), roundToEven(4.54 * B));
    asettelu.pisteet = Skaalaa_asettelu(suhteelliset, asettelu.pohja.size());
    // The objects stand on points 5 to 7.
    for (int i = 0; i < 3; ++i)
        asettelu.esineet[i] = Keskitetty(asettelu.pohja, asettelu.pisteet[i + 4], A / 2.0, A / 2.0);
    return asettelu;
}

Hahmon_sijoitus Sijoita_edistymishahmo(const Puupohjan_asettelu& asettelu, const Edistyminen& edistyminen)
{
    const auto& p = asettelu.pisteet;
    Hahmon_sijoitus sijoitus;
    if (edistyminen.Maalissa) {
        const double korkeus = p[8].z;
        sijoitus.maali = Keskitetty(asettelu.pohja, p[8], 0.8 * korkeus, korkeus);
        return sijoitus;
    }
    const Hahmon_paikka paikka = Hahmon_paikka_polulla(edistyminen.matka, {p[0], p[1], p[2], p[3]});
    // The size at a point is a share of the base's height; taken times a button's width as well, the figure would
    // grow twice over on a larger screen, so the button is taken at its width on a board 1024 pixels wide.
    const double korkeus = paikka.koko * Hahmon_mittakaava, leveys = korkeus * 1.5 / 2.5;
    sijoitus.vasemmalle = paikka.vasemmalle;
    if (edistyminen.Lähtöpaikalla) {
        // Before the first result of 50 the figure waits at point 8, off the path.
        sijoitus.hahmo = Keskitetty(asettelu.pohja, p[7], leveys, korkeus);
    } else {
        const Puupohjan_piste polulla{paikka.keskipiste.x(), paikka.keskipiste.y(), 0};
        sijoitus.hahmo = Keskitetty(asettelu.pohja, polulla, leveys, korkeus);
    }
    return sijoitus;
}

} // namespace orvi
