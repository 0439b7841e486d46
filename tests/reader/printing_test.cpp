#include "reader/content/printing.h"

#include "platform/richtext/document.h"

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

} // namespace
} // namespace orvi
