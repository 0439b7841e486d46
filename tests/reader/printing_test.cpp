#include "reader/content/printing.h"

#include "platform/richtext/document.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/printing.h"
#include "support/pdf_printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(ReaderPrinting, EachCopyIsTheChosenPagesAndThenTheNotes)
{
    const std::vector<Tulostesivu> odotettu{{false, 2}, {false, 3}, {true, 1}, {false, 2}, {false, 3}, {true, 1}};
    EXPECT_EQ(Tulostusjärjestys(2, 3, 2, 1), odotettu);
    EXPECT_EQ(Tulostusjärjestys(1, 1, 1, 0), (std::vector<Tulostesivu>{{false, 1}}));

    const Näkymätila pykälä{false, false, "1.2"};
    EXPECT_TRUE(Tulostus_sallittu(pykälä, false, false));
    EXPECT_FALSE(Tulostus_sallittu(pykälä, true, false)) << "steered by a workbook, it waits for enable_print";
    EXPECT_TRUE(Tulostus_sallittu(pykälä, true, true));
    EXPECT_FALSE(Tulostus_sallittu({}, false, true)) << "the contents view";
}

TEST(ReaderPrinting, TheNotesPageListsEachNoteInItsColour)
{
    QTextDocument dokumentti;
    Kirjoita_muistilaput_tulosteeseen(dokumentti,
                                      {{.Tyyppi = 3, .Teksti = "Kysy opettajalta"}, {.Tyyppi = 1, .Teksti = "Muista"}});
    EXPECT_EQ(documentText(dokumentti), "MUISTILAPUT\n\n1. muistilappu: \n\nKysy opettajalta\n\n2. muistilappu: \n\n"
                                        "Muista\n\n");
    const int teksti = int(documentText(dokumentti).indexOf("Kysy"));
    EXPECT_EQ(formatAt(dokumentti, teksti + 1).foreground().color(), QColor(128, 0, 0));
    EXPECT_EQ(formatAt(dokumentti, 1).fontPointSize(), 20);
    Kirjoita_muistilaput_tulosteeseen(dokumentti, {});
    EXPECT_TRUE(documentText(dokumentti).isEmpty());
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
    EXPECT_EQ(työ.pageCount(), 3);

    QTemporaryDir kansio;
    Driver ohjain;
    ohjain.act([&] { print(nullptr, työ, PageChoice::Range); });
    printToPdf(ohjain, kansio.filePath("a.pdf"), {2, 3, 2});
    const QString muistilaput = "MUISTILAPUT 1. muistilappu: Muista 2. muistilappu: Kysy";
    EXPECT_EQ(pdfPages(kansio.filePath("a.pdf")),
              (QStringList{"toinen sivu", "kolmas", muistilaput, "toinen sivu", "kolmas", muistilaput}));

    PrintJob ilman_lappuja("Lukumo");
    Lisää_pykälä_tulosteeseen(ilman_lappuja, pykälä, sivu, {}, {});
    ohjain.act([&] { print(nullptr, ilman_lappuja, PageChoice::Range); });
    printToPdf(ohjain, kansio.filePath("b.pdf"), {1, 1, 2});
    EXPECT_EQ(pdfPages(kansio.filePath("b.pdf")), (QStringList{"alku", "alku"}));
}

} // namespace
} // namespace orvi
