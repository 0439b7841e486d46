#pragma once

#include "platform/richtext/document.h"
#include "reader/content/section.h"

#include <QImage>
#include <QTextDocument>

namespace orvi {

class Lukijan_paketit;

/// The book's page, on which the tags place their pictures in twips and the reader lays out the text.
inline constexpr PageSetup Kirjan_sivu{{11850.3, 16839.9}, {1134, 567, 567, 1417.5}};

/// Where each floating picture stands in the text: at the start of the paragraph that lies at the picture's height on
/// the page, with the text laid out on the book's page before any picture comes. So the text flows round a picture
/// where its author put it, and a position counts alike wherever the section is built.
std::vector<int> Kelluvien_kohdat(const QTextDocument& teksti, const std::vector<Kelluva_kuva>& kuvat);

/// The section as the reader shows it and prints it, so that a character position means the same in both: the text,
/// the floating pictures at their paragraphs, each inline picture at its place in turn, and the end mark. A picture
/// that cannot be shown keeps its place as an empty one. The edition's heading picture heads the page outside the text.
struct Koottu_pykälä {
    Pykälän_tagit tagit;
    QStringList virheet; ///< what the pupil is told after the section is shown
};
Koottu_pykälä Rakenna_pykälä(QTextDocument& dokumentti, const QByteArray& rtf, Lukijan_paketit& paketit,
                             const QImage& loppumerkki, const QImage& otsikkokuva = {});

/// The common package's member that holds the heading picture of an edition ("suomi", "suomikir", ...).
inline QString Otsikkokuvan_nimi(const QString& kieli)
{
    return "otsikko_" + kieli + ".wmf";
}

/// The field data that marks the end mark.
inline constexpr QLatin1StringView Loppumerkin_kenttä("Loppumerkki");

} // namespace orvi
