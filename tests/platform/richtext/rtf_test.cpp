/*
 * Turns markup into RTF, reads RTF into text documents and writes it back, and checks what
 * survives on the way. One rich sample serves both the round trip and the damaged input, and
 * pictures of a single colour show by one pixel whether they came through. The later tests edit
 * documents through fields and a template filler. Positions throughout are character offsets in
 * the document, with the end of a range exclusive, so the expected numbers can be counted from the
 * text.
 */
#include "platform/base/random.h"
#include "platform/richtext/fields.h"
#include "platform/richtext/inline_pictures.h"
#include "platform/richtext/markup.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/template_filler.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <gtest/gtest.h>

namespace orvi {
namespace {

QImage square(const QColor& colour)
{
    // Twice as wide as high, so a size worked out from the width alone can be checked.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray everyFeature()
{
    // The heading holds what RTF must escape: braces and a backslash, letters outside one code
    // page, and an emoji that takes two UTF-16 units. The first picture gives only its width, and
    // the last link carries a number of its own and no data.
    const QString html = R"(
        <h1 align="center"><a name="alku"></a>Äidinkieli – Русский {š} \ 😀</h1>
        <p style="margin: 4px 10px 6px 30px; text-indent: 20px; line-height: 150%; background: #FFEECC" align="justify">
        <b>lihava</b> <i>kursiivi</i> <u>viiva</u>&nbsp;<span style="font: 15pt 'Times New Roman'; color: #C02010;
        background: #C0C0FF">väri</span> x<sup>2</sup><br><a href="book:7.2#Verbit">linkki <b>kirjaan</b></a></p>
        <ul><li>luettelo</li></ul>
        <table border="1" cellpadding="3"><tr><td bgcolor="#DDEEDD">a</td><td><p>b1</p><p>b2</p></td></tr>
        <tr><td colspan="2">leveä</td></tr></table>
        <p style="page-break-before: always"><a href="sound:12"><img src="kaiutin" width="20"></a>
        <img src="reuna" style="float: right"><a href="field#40:">tyhjä data</a></p>)";
    return markupToRtf(html, Markup::Html, {.loadPicture = [](const QString&) { return square(Qt::darkGreen); }});
}

TEST(Rtf, EveryFeatureSurvivesWritingAndReading)
{
    const QByteArray first = everyFeature();
    QTextDocument document;
    ASSERT_TRUE(readRtf(document, first));
    // The comparison is byte for byte, so whatever the reader loses or the writer orders
    // differently shows here. What never reached the first RTF would not, hence the checks on the
    // document below. The cell padding of 3 pixels is 45 twips, at 15 to the pixel.
    EXPECT_EQ(writeRtf(document), first);
    // Word processors put a row's box a gap left of its edge, and the padding above and below is a word of its own.
    EXPECT_TRUE(first.contains("\\trgaph45\\trleft45\\trpaddl45\\trpaddt45\\trpaddr45\\trpaddb45"))
        << first.constData();

    const QString text = documentText(document);
    // Finds the first occurrence, so a word looked up here must not occur earlier in the sample.
    // The offsets serve as document positions, which relies on the text having one character for
    // each position.
    const auto at = [&](const char* word) { return static_cast<int>(text.indexOf(word)); };
    EXPECT_EQ(text.section(u'\n', 0, 0).trimmed(), "Äidinkieli – Русский {š} \\ 😀");
    EXPECT_GT(formatAt(document, 0).fontPointSize(), 20);
    EXPECT_EQ(findPlace(document, "alku"), 0);
    EXPECT_TRUE(formatAt(document, at("lihava")).font().bold());
    EXPECT_TRUE(formatAt(document, at("kursiivi")).fontItalic());
    EXPECT_TRUE(formatAt(document, at("viiva")).fontUnderline());
    const QTextCharFormat coloured = formatAt(document, at("väri"));
    EXPECT_EQ(coloured.font().families(), QStringList{"Times New Roman"});
    EXPECT_EQ(coloured.fontPointSize(), 15);
    EXPECT_EQ(coloured.foreground().color(), QColor(0xC02010));
    EXPECT_EQ(coloured.background().color(), QColor(0xC0C0FF));

    const QTextBlockFormat paragraph = document.findBlock(at("lihava")).blockFormat();
    EXPECT_EQ(paragraph.alignment(), Qt::AlignJustify);
    EXPECT_EQ(paragraph.leftMargin(), 30);
    EXPECT_EQ(paragraph.textIndent(), 20);
    EXPECT_EQ(paragraph.lineHeight(), 150);
    // A list item comes back as text with a bullet and a tab, lined up by a tab stop at 24.
    EXPECT_EQ(document.findBlock(at("•\tluettelo")).blockFormat().tabPositions().value(0).position, 24);
    EXPECT_EQ(document.lastBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);

    const QTextTable* table = selectRange(document, at("leveä"), at("leveä")).currentTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->cellAt(1, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(0xDDEEDD));

    const auto links = fields(document);
    ASSERT_EQ(links.size(), 3u);
    // The link is one field although half of it is bold: "linkki kirjaan" is 6 + 1 + 7 = 14
    // characters long.
    EXPECT_EQ(links[0], (Field{1, FieldKind::Textbook, "7.2#Verbit", at("linkki"), at("linkki") + 14}));
    EXPECT_EQ(links[1].kind, FieldKind::Sound);
    EXPECT_EQ(links[2].number, 40);

    const auto images = pictures(document);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].name, "kaiutin");
    // The width of 20 is half the image's 40, so the height follows as half of 20.
    EXPECT_EQ(images[0].size, QSizeF(20, 10));
    EXPECT_EQ(QImage::fromData(images[0].bytes).pixelColor(1, 1), QColor(Qt::darkGreen));
    EXPECT_EQ(images[1].placement, QTextFrameFormat::FloatRight);
}

TEST(Rtf, ReadsWhatOtherWritersProduce)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({\rtf1 yksi\par kaksi\par})", "yksi\nkaksi"},
        {R"({\rtf1{\fonttbl{\f0 A;}{\f1\fcharset204 B;}}\'e4{\f1 \'e4}\'e4})", "äдä"},
        {R"({\rtf1\ansicpg1251 \'c4\'e0})", "Да"},
        {R"({\rtf1\uc2\u1071\'3f\'3fa{\uc0\u228 b}\u-3913??})", "Яaäb•"},
        {R"({\rtf1{\*\generator x;}{\stylesheet{\s0 Normal;}}{\info{\title t}}\outo7 a{\*\outo b{c}}d{\v e}})", "ad"},
        {R"({\rtf1 a{\pict\wmetafile8\bin3 }}}}b\~\endash\line c})", "ab\u00A0–\nc"},
        {R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 3}}\page b})", "3\nb"},
        {"ei RTF", ""},
    };
    for (const auto& [rtf, text] : cases)
        EXPECT_EQ(rtfToText(rtf), text) << rtf;
}

TEST(Rtf, ReadsAPictureInAShapeWhereItIsAnchored)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    square(Qt::darkGreen).save(&buffer, "PNG");
    // The space after \pngblip ends the control word; without it the first hex digits would be
    // read as its parameter. The goals of 600 by 300 twips are 40 by 20 pixels.
    const QByteArray pict = R"({\pict\picw40\pich20\picwgoal600\pichgoal300\pngblip )" + png.toHex() + "}";
    const QByteArray shape = R"({\shp{\*\shpinst\shpleft0\shptop0\shpright1200\shpbottom600\shpwr3)"
                             R"({\sp{\sn shapeType}{\sv 75}}{\sp{\sn pib}{\sv )" +
                             pict + R"(}}}{\shprslt{\*\do\dobxcolumn}}})";
    // Anchored to the paragraph, to a character, and as a frame in a field; the last has no size of its own.
    const QByteArray cases[] = {
        R"({\rtf1\pard a)" + shape + R"(b\par})",
        R"({\rtf1\pard a)" + QByteArray(shape).replace("\\shpwr3", "\\shpbxchar\\shpbyline\\shpfblwtxt0\\shplid1025") +
            R"(b\par})",
        R"({\rtf1\pard a{\field{\*\fldinst SHAPE \\* MERGEFORMAT}{\fldrslt )" +
            QByteArray(shape).replace("\\picwgoal600\\pichgoal300", "") + R"(}}b\par})",
    };
    for (const QByteArray& rtf : cases) {
        QTextDocument document;
        ASSERT_TRUE(readRtf(document, rtf));
        // U+FFFC is the one character that stands for the picture. The exact match also shows that
        // no shape property, such as its name or value, leaks into the text.
        EXPECT_EQ(documentText(document), u"a\uFFFCb") << rtf.left(60).constData();
        const auto found = pictures(document);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].placement, QTextFrameFormat::InFlow);
        EXPECT_EQ(QImage::fromData(found[0].bytes).pixelColor(1, 1), QColor(Qt::darkGreen));
        // Without goals the picture takes the box of its shape, 1200 by 600 twips or 80 by 40
        // pixels. Comparing addresses works because the loop refers to the array's own elements.
        EXPECT_EQ(found[0].size, &rtf == &cases[2] ? QSizeF(80, 40) : QSizeF(40, 20));
    }
}

TEST(Rtf, DamagedInputIsHarmless)
{
    const QByteArray whole = everyFeature();
    std::vector<QByteArray> damaged{
        "{\\rtf1" + QByteArray(100000, '{'),
        "{\\rtf1\\bin2000000000 x",
        "{\\rtf1\\fs99999999999999\\li-2147483648\\sl-2147483648\\cf-1\\u-560?\\u8233?\\u-4?x\\'",
        "{\\rtf1" + QByteArray("\\cellx-5\\cell").repeated(500) + "\\row",
    };
    // A fixed seed makes each run try the same damage.
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        // Odd rounds keep the full length and even ones cut it at random, perhaps to nothing,
        // which the loop below must check before it picks a byte. The seven replacement characters
        // are mostly RTF's own syntax, so they break groups, control words and numbers.
        QByteArray bytes = whole.left(round % 2 ? whole.size() : random.below(static_cast<int>(whole.size())));
        for (int change = 0; change < 30 && !bytes.isEmpty(); ++change)
            bytes[random.below(static_cast<int>(bytes.size()))] = "\\{}9- x"[random.below(7)];
        damaged.push_back(bytes);
    }
    for (const QByteArray& bytes : damaged) {
        QTextDocument document;
        // The result is ignored, since damaged input may be refused or read in part. Either way
        // the document must still lay out and write as RTF.
        readRtf(document, bytes);
        document.setTextWidth(400);
        EXPECT_GT(document.size().height(), 0);
        EXPECT_TRUE(isRtf(writeRtf(document)));
    }
}

/// The colour in the middle of the document's first picture, as painted.
QColor paintedPicture(QTextDocument& document)
{
    QImage canvas(100, 60, QImage::Format_RGB32);
    // A new QImage has undefined pixels; white also tells a picture that was not painted from a
    // green one.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    document.drawContents(&painter);
    // The picture must come first in the document. The block's corner allows for the document
    // margin, and (20, 10) from there is the middle of a 40 by 20 picture.
    const QPointF corner = document.documentLayout()->blockBoundingRect(document.begin()).topLeft();
    return canvas.pixelColor((corner + QPointF(20, 10)).toPoint());
}

TEST(InlinePictures, AnImageIsPaintedAsItIsAndEncodedOnlyWhenWrittenOut)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    insertPicture(cursor, TextPicture::fromImage(square(Qt::darkGreen)));
    // The name is not a data URL yet, so inserting has not encoded the image.
    EXPECT_FALSE(formatAt(document, 0).toImageFormat().name().startsWith("data:"));
    EXPECT_EQ(paintedPicture(document), QColor(Qt::darkGreen));

    // A clone, a pasted fragment and a trip through RTF each have to bring the image along, not
    // just a name that means something in the first document.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QTextDocument pasted;
    QTextCursor into(&pasted);
    insertWithFields(into, QTextDocumentFragment(&document));
    QTextDocument reread;
    readRtf(reread, writeRtf(document));
    for (QTextDocument* other : {copy.get(), &pasted, &reread})
        EXPECT_EQ(paintedPicture(*other), QColor(Qt::darkGreen));

    // From here the pictures travel inside the HTML as data URLs.
    encodePictures(document);
    EXPECT_TRUE(document.toHtml().contains("data:image/png;base64,"));
    EXPECT_EQ(QImage::fromData(pictures(document).front().bytes).pixelColor(1, 1), QColor(Qt::darkGreen));
}

TEST(Markup, AHardLineBreakKeepsVerseInOneParagraphPerStanza)
{
    QTextDocument document;
    readRtf(document, markupToRtf("*Kun syksyn tuuli,*\\\n*se lehdet kantaa.*\n\nToinen säkeistö\\\nloppuu tähän.\n",
                                  Markup::Markdown));
    EXPECT_EQ(document.blockCount(), 2);
    const QString lineBreak(QChar::LineSeparator);
    EXPECT_EQ(document.firstBlock().text(), "Kun syksyn tuuli," + lineBreak + "se lehdet kantaa.");
    // The break is at 17, after "Kun syksyn tuuli,", so this is 19, the second letter of the next
    // line.
    const int second = int(document.firstBlock().text().indexOf(lineBreak)) + 2;
    EXPECT_TRUE(formatAt(document, 1).fontItalic() && formatAt(document, second).fontItalic())
        << "emphasis on either side of the break";
    EXPECT_EQ(document.lastBlock().text(), "Toinen säkeistö" + lineBreak + "loppuu tähän.");
}

TEST(Markup, APageOfItsOwnParagraphMakesTheNextBeginAPage)
{
    const QByteArray rtf = markupToRtf("Alku\n\n\\page\n\n**Toinen** sivu\n\n\\page\n", Markup::Markdown);
    EXPECT_TRUE(rtf.contains("\\page\\pard")) << rtf.toStdString();
    QTextDocument document;
    readRtf(document, rtf);
    // The last \page has nothing after it and adds no empty paragraph.
    EXPECT_EQ(documentText(document), "Alku\nToinen sivu");
    EXPECT_EQ(document.firstBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    EXPECT_EQ(document.lastBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    // "Alku" and its paragraph end take 5 positions, so 6 lies within "Toinen".
    EXPECT_EQ(formatAt(document, 6).fontWeight(), QFont::Bold) << "the new page's paragraph keeps its look";
}

TEST(Fields, MoveWithTheTextAndAreRenumberedWhenCopied)
{
    const QByteArray source = markupToRtf("a [bc](field:x) d", Markup::Markdown);
    QTextDocument document;
    readRtf(document, source);
    QTextCursor cursor(&document);
    // A new cursor stands at 0, so the copy goes in front. The original field keeps number 1 and
    // moves 6 characters on, from 2–4 to 8–10, while the copy gets another number.
    insertRtf(cursor, source);

    const auto both = fields(document);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0].number, 1);
    EXPECT_EQ(both[1], (Field{1, FieldKind::Data, "x", 8, 10}));

    setFieldData(document, 1, "y");
    EXPECT_EQ(fieldAt(document, 9)->data, "y");
    // The end is exclusive: 9 is the "c" of the field, and 10 is already past it.
    EXPECT_FALSE(fieldAt(document, 10));
    removeField(document, 1);
    EXPECT_EQ(fields(document).size(), 1u);
    // Removing a field takes away only the link and leaves its words.
    EXPECT_EQ(documentText(document), "a bc da bc d");
}

TEST(TemplateFiller, FillsOnlyTheTemplatesOwnText)
{
    QTextDocument document;
    readRtf(document, markupToRtf("<p align=center>Alku</p><p align=right><b>&lt;A></b></p><p>Vihje</p><p>- &lt;B></p>"
                                  "<table><tr><td>1</td><td>&lt;C></td></tr><tr><td>2</td><td>&lt;D></td></tr></table>",
                                  Markup::Html));
    TemplateFiller filler(document);
    // The value looks like template text on purpose. Its "Vihje" and "<B>" must be passed over by
    // the calls below, which is why a second dropLine("Vihje") finds nothing.
    EXPECT_TRUE(filler.replace("<A>", "Vihje <B>"));
    EXPECT_FALSE(filler.dropLine("vihje"));
    EXPECT_TRUE(filler.dropLine("Vihje"));
    EXPECT_FALSE(filler.dropLine("Vihje"));
    // The line "- <B>" now stands twice; replace fills the first of them and link the second.
    filler.repeatLine("<B>", 2);
    filler.replace("<B>", "x");
    filler.link("<B>", "y", FieldKind::Sound, "5");
    // In a table the whole row goes, so the "1" beside the placeholder disappears too.
    filler.dropLine("<C>");
    filler.dropLine("Alku");

    EXPECT_EQ(documentText(document), "Vihje <B>\n- x\n- y\n2\n<D>\n");
    EXPECT_TRUE(formatAt(document, 0).font().bold());
    // With "Alku" dropped, this paragraph comes first and must keep its own alignment, not the
    // centring of the one before it.
    EXPECT_TRUE(document.firstBlock().blockFormat().alignment().testFlag(Qt::AlignRight));
    // "Vihje <B>" and "- x" with their line ends take 10 + 4 positions, and "- " two more, so "y"
    // is at 16.
    EXPECT_EQ(fields(document), (std::vector<Field>{{1, FieldKind::Sound, "5", 16, 17}}));
}

} // namespace
} // namespace orvi
