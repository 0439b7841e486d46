/*
 * Turns a skin's panel settings into a direction and a displacement, and those into lists of
 * frames. Nothing here keeps state or time: the caller joins the roll and slide lists and paces
 * them. Both builders finish with an exact end place, whatever their step leaves over.
 */
#include "reader/text/panel_motion.h"

#include "platform/base/numbers.h"
#include "platform/ui/units.h"
#include "reader/services/skin_lines.h"
#include "reader/skins/skin_values.h"

namespace orvi {
namespace {

int Matka(const Paneelisiirrot& siirrot, const QString& nimi, bool ylös, const Kontrollihaku& haku)
{
    const QString teksti = siirrot.Anna_paneelin_siirto(nimi, ylös);
    if (teksti == u"unknown")
        return 0;
    // References are replaced first, since the expression can be worked out only once they are
    // values; a failure in either step gives 0.
    const std::optional<QString> arvo = Korvaa_viittaukset(teksti, haku);
    const std::optional<QString> matka = arvo ? Laske_lauseke(*arvo) : std::nullopt;
    if (!matka)
        return 0;
    return toPixels(roundToEven(leadingNumber(*matka)));
}

/// One axis of a slide: every second pixel short of the end, then the end.
void Liu_akseli(std::vector<Paneelin_kehys>& kehykset, QRect& paikka, int loppu, bool pysty)
{
    const int alku = pysty ? paikka.top() : paikka.left();
    // An axis with no way to go adds no frame, so a zero displacement yields an empty slide.
    if (alku == loppu)
        return;
    // From 10 to 15 the frames stand at 10, 12, 14 and 15; from 15 to 10 at 15, 13, 11 and 10.
    const int askel = loppu > alku ? 2 : -2;
    for (int t = alku; askel > 0 ? t < loppu : t > loppu; t += askel) {
        pysty ? paikka.moveTop(t) : paikka.moveLeft(t);
        kehykset.push_back({paikka});
    }
    pysty ? paikka.moveTop(loppu) : paikka.moveLeft(loppu);
    kehykset.push_back({paikka});
}

} // namespace

Paneelin_liike Lue_paneelin_liike(const Paneelisiirrot& siirrot, const QString& nimi, const Kontrollihaku& haku)
{
    return {siirrot.Anna_paneelin_tila(nimi), {Matka(siirrot, nimi, false, haku), Matka(siirrot, nimi, true, haku)}};
}

std::vector<Paneelin_kehys> Rullauksen_kehykset(QRect täysi, int suunta, int askeleet, bool avautuu)
{
    const bool pysty = suunta == 1 || suunta == 2;
    const bool paikka_liikkuu = suunta == 1 || suunta == 4;
    const int koko = pysty ? täysi.height() : täysi.width();
    // Whole division: 100 pixels in 30 steps gives 3, while 5 pixels in 10 steps gives 0, which
    // leaves out the loops below, as they would never end.
    const int askel = askeleet > 0 && suunta >= 1 && suunta <= 4 ? koko / askeleet : 0;
    const auto kehys = [&](int d) {
        QRect r = täysi;
        pysty ? r.setHeight(d) : r.setWidth(d);
        // Shifts the shrunken rectangle so its far edge stays put: top 50, height 100 and d 30
        // give top 120, with the edge still at 150.
        if (paikka_liikkuu)
            pysty ? r.moveTop(täysi.top() + koko - d) : r.moveLeft(täysi.left() + koko - d);
        return Paneelin_kehys{r};
    };
    std::vector<Paneelin_kehys> kehykset;
    if (askel > 0) {
        if (avautuu)
            for (int d = 0; d <= koko; d += askel)
                kehykset.push_back(kehys(d));
        else
            for (int d = koko; d >= 0; d -= askel)
                kehykset.push_back(kehys(d));
    }
    // Needed even after a roll, whose last step may fall short: 3-pixel steps over 100 stop at 99
    // when opening and at 1 when closing.
    kehykset.push_back({täysi, avautuu});
    return kehykset;
}

std::vector<Paneelin_kehys> Liukumisen_kehykset(QRect alku, QPoint loppu, bool pystyensin)
{
    std::vector<Paneelin_kehys> kehykset;
    // The first call moves alku itself, so the second axis starts from where the first one ended.
    Liu_akseli(kehykset, alku, pystyensin ? loppu.y() : loppu.x(), pystyensin);
    Liu_akseli(kehykset, alku, pystyensin ? loppu.x() : loppu.y(), !pystyensin);
    return kehykset;
}

} // namespace orvi
