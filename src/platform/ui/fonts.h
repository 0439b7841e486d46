#pragma once

#include <QFont>
#include <QSize>

#include <functional>
#include <vector>

namespace orvi {

/// Arial, or the font with its metrics that stands in for it.
QFont sansFont(double points, bool bold = false);

/// Steps that each load sansFont at one whole size that a fitted label may take, plain or bold, so that fitting one to
/// its box does not wait for the system to find each size: meant for moments when the program waits for its user.
std::vector<std::function<void()>> sansFontSteps();

/// The size in pixels of a text in a font. Line feeds break lines; with a `wrapWidth` above 0 words wrap too.
/// Layouts take one of these, so that their tests can measure with a rule of their own.
using TextMeasurer = std::function<QSize(const QString& text, const QFont& font, int wrapWidth)>;

/// The real TextMeasurer.
QSize measureText(const QString& text, const QFont& font, int wrapWidth = 0);

/// The largest whole size from `pienin` to `suurin` - 1 at which the text is narrower and lower than the limits
/// (twips, 0 = no limit); `pienin` when none is.
int Sovita_fonttikoko(const QString& teksti, QFont fontti, int leveys, int korkeus, int pienin = 8, int Suurin = 48,
                      const TextMeasurer& mittaa = measureText);

} // namespace orvi
