/*
 * Shows a TextView on markup turned to RTF and checks its geometry, painting, mouse and key input
 * and fitting of text. Most cases load the fixture's view through open(), then ask it where a
 * character position lies and aim clicks or read grabbed pixels there. The floating picture case
 * makes its own QTextDocument and hands it to the view, so that cursor edits act on the very
 * layout it measures.
 */
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/markup.h"
#include "platform/richtext/text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

#include <memory>

namespace orvi {
namespace {

class TextViewTest : public testing::Test {
protected:
    void open(const QString& markdown)
    {
        // The 400 by 200 size set below is what later limits rest on, such as the content height
        // of at most 200 after shrinking.
        view.setRtf(markupToRtf(markdown, Markup::Markdown));
        view.resize(400, 200);
        view.show();
    }

    // The point is in viewport coordinates, as it is handed to mouse events there. The position
    // must be that of a laid out character, since at(0) needs a rectangle.
    QPoint centreOf(int position) { return view.rangeRects(position, position + 1).at(0).center().toPoint(); }

    TextView view;
};

TEST_F(TextViewTest, ZoomScalesAFixedPageWithoutBreakingItsLinesAnew)
{
    open(QString("Kettu juoksi metsään. ").repeated(40));
    // Page measures run at 15 to a pixel: 4500 is a page 300 pixels wide, and a margin of 300 is
    // 20 pixels.
    view.setPage({{4500, 9000}, {300, 300, 300, 300}});
    const QRectF plain = view.positionRect(200);
    view.setZoom(150);
    // Had the zoom broken the lines anew, character 200 could stand on another line, and its
    // corner would not be the plain one times 1.5.
    EXPECT_EQ(view.positionRect(200).topLeft(), plain.topLeft() * 1.5);

    // The child is put at character 600 before the scroll and must still be there after it, so
    // scrolling has to carry the viewport's children along.
    QWidget child(view.viewport());
    child.move(view.positionRect(600).topLeft().toPoint());
    view.ensureVisible(600);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(child.pos(), view.positionRect(600).topLeft().toPoint());
    EXPECT_EQ(view.characterAt(centreOf(600)), 600);
    // A point without a character under it gives -1, not the nearest character.
    EXPECT_EQ(view.characterAt({2, 50}), -1);
}

TEST_F(TextViewTest, AHeadingPictureStandsInTheTopMarginAndTakesNoPosition)
{
    open("Kettu juoksi metsään.");
    view.setPage({{4500, 9000}, {300, 600, 300, 300}});
    const QString text = documentText(view.document());
    const QRectF first = view.positionRect(0);
    QImage red(200, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    setHeadingPicture(view.document(), red);

    EXPECT_EQ(documentText(view.document()), text);
    EXPECT_EQ(view.positionRect(0), first) << "the text stays where it was";
    // The clone has no view, so the picture must be held by the document itself.
    const std::unique_ptr<QTextDocument> copy(view.document().clone());
    EXPECT_EQ(headingPicture(*copy), red) << "a copy for printing keeps it";

    // The margin is 40 pixels high: the picture is shrunk to fit it above the first line.
    const QImage shown = view.viewport()->grab().toImage();
    // The left margin is 20 pixels, so column 30 runs through the picture's left part. Row 25 lies
    // in the margin, and the centre of the first line below the picture.
    EXPECT_EQ(shown.pixelColor(30, 25), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(30, qRound(first.center().y())), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(30, 2), QColor(Qt::red)) << "some air above it";

    setHeadingPicture(view.document(), {});
    EXPECT_TRUE(headingPicture(view.document()).isNull());
}

// A highlighted word on a line that a tall picture opens is coloured behind its letters, not from the picture's top.
TEST_F(TextViewTest, AHighlightStandsBehindItsTextAndNotOverTheWholeLine)
{
    open("Kala");
    QImage tall(20, 150, QImage::Format_RGB32);
    tall.fill(Qt::green);
    view.document().addResource(QTextDocument::ImageResource, QUrl("tall"), tall);
    // A new cursor stands at position 0, so the picture becomes character 0 and the word moves to
    // positions 1 to 4.
    QTextCursor cursor(&view.document());
    cursor.insertImage("tall");
    // Letters and background share one red, so that a glyph crossing the counted column leaves no
    // gap in the count.
    const QColor red(Qt::red);
    for (const bool selected : {false, true}) {
        if (selected) {
            QPalette palette = view.palette();
            palette.setColor(QPalette::Highlight, red);
            palette.setColor(QPalette::HighlightedText, red);
            view.setPalette(palette);
            // The first round's highlight must go, or its red would be counted as the selection's.
            view.setHighlights({});
            view.setTextCursor(selectRange(view.document(), 1, 5));
        } else {
            view.setHighlights({{1, 5, red, red}});
        }
        // This rectangle includes the picture's height, so it cannot tell where the colour goes.
        // Counting red pixels down one column can.
        const QRectF line = view.rangeRects(1, 5).at(0);
        ASSERT_GT(line.height(), 150);
        const QImage shown = view.viewport()->grab().toImage();
        int high = 0;
        for (int y = 0; y < shown.height(); ++y)
            high += shown.pixelColor(qRound(line.center().x()), y) == red;
        EXPECT_GT(high, 10) << selected;
        EXPECT_LT(high, 50) << selected;
    }
}

TEST_F(TextViewTest, ALinkIsClickedOnlyWhenPressedAndReleasedOnIt)
{
    // The text shown is "Katso pykälä tästä.", where the link covers positions 6 to 11: 2 lies
    // before it, 14 after it, 8 and 11 inside.
    open("Katso [pykälä](book:3) tästä.");
    QStringList clicked;
    const Connection connection = view.fieldClicked.connect([&](const Field& field) { clicked << field.data; });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(2));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, centreOf(8));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, centreOf(14));
    EXPECT_TRUE(clicked.isEmpty());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(11));
    EXPECT_EQ(clicked, QStringList{"3"});
}

TEST_F(TextViewTest, OnlyTheEditModeEditsAndNeverTheProtectedRange)
{
    open("[Otsikko](field:x)");
    // The text is compared once, at the end, so an x typed in one of these modes would show up
    // there.
    for (const auto mode : {TextView::Mode::Display, TextView::Mode::Select, TextView::Mode::Caret}) {
        view.setMode(mode);
        QTest::keyClicks(&view, "x");
        QTest::keyClick(&view, Qt::Key_Delete);
    }
    view.setMode(TextView::Mode::Edit);
    view.setProtectedRange(0, 7);
    QTest::keyClicks(&view, "x");
    // End goes to 7, where Backspace would take the last protected letter. " jaa" goes in behind
    // the range and loses one a. Deleting the whole selection touches the range, so nothing goes
    // and "Otsikko ja" is left.
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClicks(&view, " jaa");
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(documentText(view.document()), "Otsikko ja");
    EXPECT_EQ(fields(view.document()).at(0).end, 7);
}

TEST_F(TextViewTest, ShrinkingFitsTheHeightAndTheLongestWord)
{
    view.setScrollable(false);
    open("Hei");
    EXPECT_EQ(view.shrinkToFit(40), 40);

    open("epäjärjestelmällistyttämättömyys");
    EXPECT_LT(view.shrinkToFit(40), 25);
    // The word has 32 letters, and one rectangle for all of them means that it is not broken over
    // two lines.
    EXPECT_EQ(view.rangeRects(0, 32).size(), 1u);

    open(QString("sana ").repeated(80));
    EXPECT_GT(view.shrinkToFit(40), 10);
    EXPECT_LE(view.contentSize().height(), 200);
}

// A floating picture stays beside its own paragraph when something above it opens: the toolkit alone left it where
// it stood, beside the text that came in above.
TEST(TextViewFloats, AFloatingPictureMovesWithItsParagraph)
{
    // Declared before the view, so that it outlives the view built on it.
    QTextDocument document;
    TextView view(document);
    view.resize(500, 400);
    view.show();
    QTextCursor cursor(&document);
    cursor.insertText("Otsikko");
    cursor.insertBlock();
    insertPicture(cursor, {.size = {40, 40}, .placement = QTextFrameFormat::FloatRight});
    cursor.insertText(QString("Minulla on serkku, joka soittaa bändissä. ").repeated(3));
    QTextFrame* picture = pictureFrame(document, cursor.block().position());
    ASSERT_NE(picture, nullptr);
    // The character before firstPosition() opens the frame and belongs to the block in front of
    // it. The gap from that block's top stays equal as long as both move together.
    const auto gap = [&] {
        const QAbstractTextDocumentLayout& layout = *document.documentLayout();
        return layout.frameBoundingRect(picture).top() -
               layout.blockBoundingRect(document.findBlock(picture->firstPosition() - 1)).top();
    };
    const double before = gap();

    QTextCursor above(&document);
    // Position 7 is the end of "Otsikko", so the new paragraph opens between the heading and the
    // picture.
    above.setPosition(7);
    above.insertBlock();
    above.insertText(QString("Lisäohje, joka vie kaksi riviä. ").repeated(3));
    EXPECT_EQ(gap(), before);
    // This selection takes in the separator before the block too, so the paragraph vanishes whole
    // and the picture must come back up.
    above.select(QTextCursor::BlockUnderCursor);
    above.removeSelectedText();
    EXPECT_EQ(gap(), before);
}

} // namespace
} // namespace orvi
