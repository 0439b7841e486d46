/*
 * Prints a long section with one note to a PDF and reads the pages back, to show that the text
 * comes out from start to end and the note after it.
 */
#include "platform/richtext/rtf.h"
#include "platform/richtext/text_view.h"
#include "reader/mainwindow/section_printing.h"
#include "support/pdf_printing.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

// The whole section prints on the book's page, not only what is in view, and its notes after it.
TEST(SectionPrinting, TheWholeSectionAndItsNotesPrint)
{
    const Pykälän_tulostus tulostus;
    QTextDocument pykälä;
    readRtf(pykälä, "{\\rtf1 alku\\par " + QByteArray("rivi\\par ").repeated(80) + "loppu}");
    TextView teksti(pykälä, tulostus.Sivu());
    teksti.resize(500, 300);
    teksti.show();
    teksti.verticalScrollBar()->setValue(teksti.verticalScrollBar()->maximum());
    // Proves that the start of the text is scrolled out of view. Otherwise printing just the
    // visible part could pass as well.
    ASSERT_GT(teksti.verticalScrollBar()->value(), 0);

    QTemporaryDir kansio;
    Driver ohjain;
    ohjain.act([&] { tulostus.Tulosta(&teksti, teksti, "Lukumo", {}, {{.Tyyppi = 1, .Teksti = "Muista"}}, {}); });
    printToPdf(ohjain, kansio.filePath("a.pdf"));
    const QStringList sivut = pdfPages(kansio.filePath("a.pdf"));
    // At least two pages of text and one of notes. The text ends on the last page but one, so the
    // notes start a page of their own.
    ASSERT_GE(sivut.size(), 3);
    EXPECT_TRUE(sivut.front().startsWith("alku rivi")) << sivut.front().toStdString();
    EXPECT_TRUE(sivut[sivut.size() - 2].endsWith("rivi loppu")) << sivut[sivut.size() - 2].toStdString();
    EXPECT_EQ(sivut.back(), "MUISTILAPUT 1. muistilappu: Muista");
}

} // namespace
} // namespace orvi
