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

} // namespace orvi

namespace orvi {

Sisällyksen_asettelu Lue_sisällyksen_asettelu(const QString& teksti, int kohteita)
{
    // The count is a 16-bit number in the file; past the book's entries a spot could open nothing.
    const int enintään = std::clamp(kohteita - 1, 0, 32767);
    Sisällyksen_asettelu asettelu;
    QString nimi;
    int indeksi = -1;
    for (QString rivi : teksti.split(u'\r')) {
        rivi.remove(u'\n');
        rivi = rivi.trimmed();
        const qsizetype yhtäsuuri = rivi.indexOf(u'=');
        if (lower(rivi).contains(u"load") && yhtäsuuri >= 0) {
            asettelu.hotspotteja =
                std::max(asettelu.hotspotteja, std::clamp(leadingInt(rivi.mid(yhtäsuuri + 1)), 0, enintään));
            continue;
        }
        if (rivi.startsWith(u'[') && rivi.contains(u']')) {
            if (const qsizetype sulku = rivi.indexOf(u'('); sulku >= 0) {
                nimi = rivi.mid(1, sulku - 1);
                indeksi = leadingInt(rivi.mid(sulku + 1));
            } else {
                nimi = rivi.mid(1, rivi.size() - 2);
                indeksi = -1;
            }
            continue;
        }
        if (rivi.isEmpty() || rivi.startsWith(u';') || nimi.isEmpty() || yhtäsuuri < 0)
            continue;
        const QStringList osat = rivi.split(u'=');
        asettelu.rivit.push_back({nimi, indeksi, osat.front().trimmed(), osat.mid(1).join(QString()).trimmed()});
    }
    return asettelu;
}

} // namespace orvi
