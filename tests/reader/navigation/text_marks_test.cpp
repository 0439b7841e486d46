/*
 * Checks that a wavy underline covers just the selected characters and that its removal works on
 * the whole text, whatever was selected before.
 */
#include "reader/navigation/text_marks.h"

#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(TextMarks, AWavyUnderlineGoesUnderTheSelectionAndOffTheWholeText)
{
    TextView teksti;
    teksti.document().setPlainText("Verbi taipuu persoonissa.");
    // The range ends before 12, so offset 8 is inside taipuu and offset 2, in Verbi, is outside.
    teksti.setTextCursor(selectRange(teksti.document(), 6, 12));
    CurlyUnderline(teksti);
    EXPECT_EQ(formatAt(teksti.document(), 8).underlineStyle(), QTextCharFormat::WaveUnderline);
    EXPECT_EQ(formatAt(teksti.document(), 2).underlineStyle(), QTextCharFormat::NoUnderline);

    RemoveCurlyUnderline(teksti);
    EXPECT_EQ(formatAt(teksti.document(), 8).underlineStyle(), QTextCharFormat::NoUnderline);
    EXPECT_EQ(teksti.textCursor().selectedText().size(), 25) << "the whole text stays selected";
}

} // namespace
} // namespace orvi
