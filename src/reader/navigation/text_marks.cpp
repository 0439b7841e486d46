#include "reader/navigation/text_marks.h"

#include "platform/richtext/text_view.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace orvi {
namespace {

constexpr quint32 X11_lukitus = 0x2; // LockMask

void Alleviivaa(QTextCursor valinta, QTextCharFormat::UnderlineStyle tyyli)
{
    if (!valinta.hasSelection())
        return;
    QTextCharFormat muoto;
    muoto.setUnderlineStyle(tyyli);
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

bool CapsLock(const QKeyEvent& näppäin)
{
    return näppäin.nativeModifiers() & X11_lukitus;
}

} // namespace orvi
