#pragma once

#include "reader/content/section.h"

#include <QImage>
#include <QTextDocument>

namespace orvi {

class Lukijan_paketit;

/// The section as the reader shows it and prints it, so that a character position means the same in both: the text,
/// the floating pictures after its heading, each inline picture at its place in turn, and the end mark. A picture that
/// cannot be shown keeps its place as an empty one.
struct Koottu_pykälä {
    Pykälän_tagit tagit;
    QStringList virheet; ///< what the pupil is told after the section is shown
};
Koottu_pykälä Rakenna_pykälä(QTextDocument& dokumentti, const QByteArray& rtf, Lukijan_paketit& paketit,
                             const QImage& loppumerkki);

/// The field data that marks the end mark.
inline constexpr QLatin1StringView Loppumerkin_kenttä("Loppumerkki");

} // namespace orvi
