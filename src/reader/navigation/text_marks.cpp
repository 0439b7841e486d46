/*
 * Both marks go through one helper that merges an underline style into a cursor's selection: wavy
 * for the current selection, none for the whole document.
 */
#include "reader/navigation/text_marks.h"

#include "platform/richtext/text_view.h"

#include <QTextCursor>

namespace orvi {
namespace {

void Alleviivaa(QTextCursor valinta, QTextCharFormat::UnderlineStyle tyyli)
{
    if (!valinta.hasSelection())
        return;
    QTextCharFormat muoto;
    muoto.setUnderlineStyle(tyyli);
    // Merging changes only the underline style set above, so font, colour and weight stay as they
    // were.
    valinta.mergeCharFormat(muoto);
}

} // namespace

void CurlyUnderline(TextView& teksti)
{
    Alleviivaa(teksti.textCursor(), QTextCharFormat::WaveUnderline);
}

void RemoveCurlyUnderline(TextView& teksti)
{
    QTextCursor kaikki(&teksti.document());
    kaikki.select(QTextCursor::Document);
    Alleviivaa(kaikki, QTextCharFormat::NoUnderline);
    teksti.setTextCursor(kaikki);
}

} // namespace orvi
