/*
 * Covers printing a section from permission to finished pages: when it is allowed, what the notes
 * page says, how the bottom margin gives way to keep page breaks in place, and the order of pages
 * in a job. The margin test builds text of fixed-height lines with Kirjoita_osat and measures the
 * result with Vaihdon_sivu, which lays out a copy by the same page setup. The last test prints
 * jobs to PDF files and compares the text page by page.
 */
#include "reader/content/printing.h"

#include "platform/richtext/document.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/printing.h"
#include "support/pdf_printing.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(ReaderPrinting, ASectionPrintsWhenATabShowsOneAndAWorkbookAllowsIt)
{
    const Näkymätila pykälä{false, false, "1.2"};
    // The third argument counts only when the second says that a workbook steers the reader.
    EXPECT_TRUE(Tulostus_sallittu(pykälä, false, false));
    EXPECT_FALSE(Tulostus_sallittu(pykälä, true, false)) << "steered by a workbook, it waits for enable_print";
    EXPECT_TRUE(Tulostus_sallittu(pykälä, true, true));
    EXPECT_FALSE(Tulostus_sallittu({}, false, true)) << "the contents view";
}

TEST(ReaderPrinting, TheNotesPageListsEachNoteInItsColour)
{
    QTextDocument dokumentti;
    // A note dropped and never written keeps the text it came with, which is no note of the pupil's.
    Kirjoita_muistilaput_tulosteeseen(dokumentti, {{.Tyyppi = 0, .Teksti = "Muistilappu1"},
                                                   {.Tyyppi = 3, .Teksti = "Kysy opettajalta"},
                                                   {.Tyyppi = 2, .Teksti = " \n"},
                                                   {.Tyyppi = 1, .Teksti = "Muista"},
                                                   {.Tyyppi = 0, .Teksti = "Muistilappu7"}});
    // Five notes go in and two come out, numbered 1 and 2 by what is printed and not by their
    // place in the list.
    EXPECT_EQ(documentText(dokumentti), "MUISTILAPUT\n\n1. muistilappu: \n\nKysy opettajalta\n\n2. muistilappu: \n\n"
                                        "Muista\n\n");
    const int teksti = int(documentText(dokumentti).indexOf("Kysy"));
    EXPECT_EQ(formatAt(dokumentti, teksti + 1).foreground().color(), QColor(128, 0, 0));
    EXPECT_EQ(formatAt(dokumentti, 1).fontPointSize(), 20);
    // Written into the same document, so each call has to replace what the last one left.
    Kirjoita_muistilaput_tulosteeseen(dokumentti, {});
    EXPECT_TRUE(documentText(dokumentti).isEmpty());
    Kirjoita_muistilaput_tulosteeseen(dokumentti,
                                      {{.Teksti = "Muistilappu1"}, {.Teksti = "Muistilappu2"}, {.Teksti = ""}});
    EXPECT_TRUE(documentText(dokumentti).isEmpty()) << "three notes, none of them written";
    // Only the untouched default is skipped: a text that merely begins with it counts as written.
    Kirjoita_muistilaput_tulosteeseen(dokumentti, {{.Teksti = "Muistilappu1 on tämä"}});
    EXPECT_EQ(documentText(dokumentti), "MUISTILAPUT\n\n1. muistilappu: \n\nMuistilappu1 on tämä\n\n");
}

/// Parts of lines 20 pixels high, each part after the first beginning a page.
void Kirjoita_osat(QTextDocument& dokumentti, const std::vector<int>& rivejä)
{
    QTextCursor kursori(&dokumentti);
    for (std::size_t osa = 0; osa < rivejä.size(); ++osa) {
        for (int rivi = 0; rivi < rivejä[osa]; ++rivi) {
            // A fresh format for each line, since one carried over from a part's first line would
            // start a page at every line after it.
            QTextBlockFormat muoto;
            muoto.setLineHeight(20, QTextBlockFormat::FixedHeight);
            if (osa > 0 && rivi == 0)
                muoto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // A new document already has one empty block; inserting another before the first line
            // would add a line and upset the counts.
            if (osa > 0 || rivi > 0)
                kursori.insertBlock();
            kursori.setBlockFormat(muoto);
            kursori.insertText("rivi");
        }
    }
}

/// The page that the n-th break of the text ends, on pages of that setup.
int Vaihdon_sivu(const QTextDocument& dokumentti, const PageSetup& sivu, int n)
{
    const std::unique_ptr<QTextDocument> sivutettu(dokumentti.clone());
    prepareDocument(*sivutettu);
    sivutettu->setPageSize(sivu.textSize() / twipsPerDocumentPixel);
    for (QTextBlock kappale = sivutettu->begin(); kappale.isValid(); kappale = kappale.next())
        if (kappale.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore && --n == 0)
            return pageAt(*sivutettu, kappale.position()) - 1;
    return 0;
}

TEST(ReaderPrinting, APageBreakPushedOnIsBroughtBackByLoweringTheBottomMargin)
{
    // The book's page holds 49 of these lines; a centimetre less of margin holds about three more.
    const PageSetup kirjan_sivu{.size = {11850.3, 16839.9}, .margins = {1134, 567, 567, 1417.5}};
    // Margins are in twips, 56.7 to the millimetre, so the bottom margin of 1417.5 is 25 mm.
    constexpr double mm = 56.7;
    struct Tapaus {
        std::vector<int> rivejä;
        bool laskettu;
        const char* miksi;
    };
    const std::vector<Tapaus> tapaukset{
        {{49, 10}, false, "the text before the break fits"},
        {{50, 10}, true, "a line too many"},
        {{51, 10}, true, "two lines too many"},
        {{54, 10}, false, "a centimetre is not enough: the margin is put back"},
        {{30}, false, "no break"},
        {{49, 51, 10}, true, "the second page needs it"},
    };
    for (const Tapaus& t : tapaukset) {
        QTextDocument dokumentti;
        Kirjoita_osat(dokumentti, t.rivejä);
        const PageSetup sovitettu = Sovita_sivunvaihdot(dokumentti, kirjan_sivu);
        const double ala = sovitettu.margins.bottom();
        EXPECT_EQ(QRectF(sovitettu.margins.left(), sovitettu.margins.top(), sovitettu.margins.right(), 0),
                  QRectF(1134, 567, 567, 0))
            << t.miksi;
        if (!t.laskettu) {
            EXPECT_EQ(ala, 1417.5) << t.miksi;
            continue;
        }
        const double millit = (1417.5 - ala) / mm;
        EXPECT_NEAR(millit, std::round(millit), 1e-6) << t.miksi << ": a millimetre at a time";
        EXPECT_GE(ala, 567 - mm) << t.miksi;
        for (int n = 1; n < int(t.rivejä.size()); ++n)
            EXPECT_EQ(Vaihdon_sivu(dokumentti, sovitettu, n), n) << t.miksi << ", break " << n;
        // One millimetre more of margin and the last break slips a page: for 50 and 10 lines it
        // ends page 2 instead of 1.
        PageSetup millin_vähemmän = sovitettu;
        millin_vähemmän.margins.setBottom(ala + mm);
        EXPECT_EQ(Vaihdon_sivu(dokumentti, millin_vähemmän, int(t.rivejä.size()) - 1), int(t.rivejä.size()))
            << t.miksi << ": no lower than needed";
    }
}

TEST(ReaderPrinting, TheChosenPagesOfEachCopyAreFollowedByTheNotes)
{
    QTextDocument pykälä;
    readRtf(pykälä, "{\\rtf1 alku\\page toinen sivu\\page kolmas}");
    PrintJob työ("Lukumo");
    const PageSetup sivu{.size = {11850.3, 16839.9}, .margins = {1134, 567, 567, 1417.5}};
    Lisää_pykälä_tulosteeseen(työ, pykälä, sivu, {{int(documentText(pykälä).indexOf("sivu")), 30, Qt::yellow}},
                              {{.Tyyppi = 1, .Teksti = "Muista"}, {.Tyyppi = 2, .Teksti = "Kysy"}});
    EXPECT_TRUE(formatAt(pykälä, 20).background() == QBrush()) << "the screen's text is left as it was";
    // The count is of the section's pages; the notes add none to it, so a range picked in the
    // dialog means section pages.
    EXPECT_EQ(työ.pageCount(), 3);

    QTemporaryDir kansio;
    Driver ohjain;
    const auto ei_virheitä = [](const Failure& virhe) { ADD_FAILURE() << virhe.text.toStdString(); };
    ohjain.act([&] { print(nullptr, työ, PageChoice::Range, ei_virheitä); });
    // First page, last page and number of copies: pages 2 to 3, twice, each copy complete with its
    // notes before the next begins.
    printToPdf(ohjain, kansio.filePath("a.pdf"), {2, 3, 2});
    const QString muistilaput = "MUISTILAPUT 1. muistilappu: Muista 2. muistilappu: Kysy";
    EXPECT_EQ(pdfPages(kansio.filePath("a.pdf")),
              (QStringList{"toinen sivu", "kolmas", muistilaput, "toinen sivu", "kolmas", muistilaput}));

    PrintJob ilman_lappuja("Lukumo");
    // An untouched note makes no notes page, so two copies of page 1 are two pages.
    Lisää_pykälä_tulosteeseen(ilman_lappuja, pykälä, sivu, {}, {{.Teksti = "Muistilappu1"}});
    ohjain.act([&] { print(nullptr, ilman_lappuja, PageChoice::Range, ei_virheitä); });
    printToPdf(ohjain, kansio.filePath("b.pdf"), {1, 1, 2});
    EXPECT_EQ(pdfPages(kansio.filePath("b.pdf")), (QStringList{"alku", "alku"}));
}

} // namespace
} // namespace orvi
