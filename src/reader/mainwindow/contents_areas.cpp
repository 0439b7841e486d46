#include "reader/mainwindow/contents_areas.h"

#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/ui/units.h"

namespace orvi {

std::optional<Sisällysnapin_alue> Mittaa_sisällysnappi(const QRect& nappi, const QSize& säiliö)
{
    // A hundredth of a few hundred pixels rounds by up to half a pixel, which moves a spot at the far side by tens.
    const double dw = roundToEven(toTwips(säiliö.width()) / 100.0);
    const double dh = roundToEven(toTwips(säiliö.height()) / 100.0);
    if (dw <= 0 || dh <= 0)
        return std::nullopt;
    const double vasen = toTwips(nappi.left());
    const double ylä = toTwips(nappi.top());
    return Sisällysnapin_alue{vasen / dw, ylä / dh, (vasen + toTwips(nappi.width())) / dw,
                              (ylä + toTwips(nappi.height())) / dh};
}

QRectF Sijoita_sisällysnappi(const Sisällysnapin_alue& alue, const QSizeF& säiliö)
{
    const double sw = säiliö.width() / 100;
    const double sh = säiliö.height() / 100;
    const double vasen = sw * alue.vasen;
    const double ylä = sh * alue.ylä;
    return {vasen, ylä, sw * alue.oikea - vasen, sh * alue.ala - ylä};
}

Sisällyksen_asettelu Lue_sisällyksen_asettelu(const QString& teksti, int kohteita)
{
    // The count is a 16-bit number in the file; past the book's entries a spot could open nothing.
    const int enintään = std::clamp(kohteita - 1, 0, 32767);
    Sisällyksen_asettelu asettelu;
    Käy_skinirivit(
        teksti, u'\r', [&](const Skinirivi& rivi) { asettelu.rivit.push_back(rivi); },
        [&](const QString& rivi) {
            const qsizetype yhtäsuuri = rivi.indexOf(u'=');
            if (yhtäsuuri < 0 || !lower(rivi).contains(u"load"))
                return false;
            asettelu.hotspotteja =
                std::max(asettelu.hotspotteja, std::clamp(leadingInt(rivi.mid(yhtäsuuri + 1)), 0, enintään));
            return true;
        });
    return asettelu;
}

} // namespace orvi
