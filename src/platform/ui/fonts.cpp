/*
 * Makes the sans font, measures texts in a font and searches for the largest size at which a text
 * fits its box. The search measures through a callback that gives pixels, while its limits are in
 * twips.
 */
#include "platform/ui/fonts.h"

#include "platform/ui/units.h"

#include <QFontMetrics>

namespace orvi {

QFont sansFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(std::max(points, 1.0));
    font.setBold(bold);
    return font;
}

std::vector<std::function<void()>> sansFontSteps()
{
    constexpr int smallest = 6;
    constexpr int largest = 48;
    std::vector<std::function<void()>> steps;
    // Sizes 6 to 48, each plain and bold, make 86 steps; no font is touched until a step is
    // called.
    for (int points = smallest; points <= largest; ++points)
        for (const bool bold : {false, true})
            steps.emplace_back([points, bold] { QFontMetrics(sansFont(points, bold)).height(); });
    return steps;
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
    // `pienin` is the fallback and is not measured, and `Suurin` is not tried either. From 8 and
    // 48 the first try is 28, then 18 or 38, and 47 is the most that can come out.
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
