#include "platform/ui/fonts.h"

#include "platform/ui/units.h"

#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace orvi {

QFont sansFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(std::max(points, 1.0));
    font.setBold(bold);
    return font;
}

void warmFonts(QObject* context, const std::vector<QFont>& fonts)
{
    static bool warmed = false;
    if (std::exchange(warmed, true))
        return;
    struct Step {
        QPointer<QObject> context;
        std::vector<QFont> fonts;
        int pixels = 10;
        void operator()()
        {
            if (!context)
                return;
            for (QFont font : fonts) {
                font.setPixelSize(pixels);
                for (const bool bold : {false, true}) {
                    font.setBold(bold);
                    QFontMetrics(font).height();
                }
            }
            if (++pixels <= 32)
                QTimer::singleShot(0, context, *this);
        }
    };
    QTimer::singleShot(0, context, Step{context, fonts});
}

QSize measureText(const QString& text, const QFont& font, int wrapWidth)
{
    const QFontMetrics metrics(font);
    if (wrapWidth > 0)
        return metrics.boundingRect(QRect(0, 0, wrapWidth, 1'000'000), Qt::TextWordWrap, text).size();
    if (text.contains(u'\n'))
        return metrics.size(0, text);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int Sovita_fonttikoko(const QString& teksti, QFont fontti, int leveys, int korkeus, int pienin, int Suurin,
                      const TextMeasurer& mittaa)
{
    while (Suurin - pienin > 1) {
        const int koko = (pienin + Suurin) / 2;
        fontti.setPointSize(koko);
        const QSize tarve = mittaa(teksti, fontti, 0) * twipsPerPixel;
        const bool liian_suuri = (leveys && tarve.width() >= leveys) || (korkeus && tarve.height() >= korkeus);
        (liian_suuri ? Suurin : pienin) = koko;
    }
    return pienin;
}

} // namespace orvi
