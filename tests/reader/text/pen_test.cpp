/*
 * Checks the pen's state without any window: choosing a colour turns the pen on, a press sets the
 * anchor, each move yields the range to colour, and a release ends the pen unless it is pinned. A
 * move that may colour nothing gives an empty result.
 */
#include "reader/text/pen.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

constexpr Rgb Keltainen = Rgb_arvo(255, 255, 0);

TEST(Tussi, AStrokeColoursFromThePressToTheMoveBothIncludedAndThenThePenEnds)
{
    Tussi tussi;
    tussi.Valitse_väri(Keltainen);
    ASSERT_TRUE(tussi.Kynätila());
    tussi.Paina(10);
    // The range's end is exclusive: the move's own character 14 is coloured, so it ends at 15.
    EXPECT_EQ(tussi.Liiku(14, 100, true), (Väritys{10, 15, qint32(Keltainen)}));
    // Backwards past the anchor, and back onto its own character.
    EXPECT_EQ(tussi.Liiku(7, 100, true), (Väritys{7, 11, qint32(Keltainen)}));
    // The anchor's character stays coloured whichever way the move goes, so the end here is 10 +
    // 1.
    EXPECT_EQ(tussi.Liiku(10, 100, true), (Väritys{10, 11, qint32(Keltainen)}));
    EXPECT_TRUE(tussi.Päästä());
    EXPECT_FALSE(tussi.Kynätila());
    EXPECT_FALSE(tussi.Liiku(12, 100, true));
}

TEST(Tussi, NothingIsColouredThatWasNotPainted)
{
    struct Tapaus {
        const char* mitä;
        int alku;
        int merkki;
        bool väri_kelpaa;
    };
    // With 100 characters the colouring may not go past 97. A stroke on 98 lies wholly beyond
    // that, and one from 97 to 98 is cut to the empty range 97 to 97.
    for (const Tapaus& t : {Tapaus{"a press off the text", -1, 12, true}, Tapaus{"a move off the text", 10, -1, true},
                            Tapaus{"a colour no swatch has", 10, 12, false},
                            Tapaus{"one character reaching into the last three", 98, 98, true},
                            Tapaus{"two characters reaching into the last three", 97, 98, true}}) {
        Tussi tussi;
        tussi.Valitse_väri(Keltainen);
        tussi.Paina(t.alku);
        EXPECT_FALSE(tussi.Liiku(t.merkki, 100, t.väri_kelpaa)) << t.mitä;
    }
    Tussi liikkumatta;
    liikkumatta.Valitse_väri(Keltainen);
    EXPECT_FALSE(liikkumatta.Liiku(12, 100, true)) << "a move without a press";
}

TEST(Tussi, TheLastThreeCharactersStayUncoloured)
{
    Tussi tussi;
    tussi.Valitse_väri(Keltainen);
    tussi.Paina(90);
    EXPECT_EQ(tussi.Liiku(99, 100, true), (Väritys{90, 97, qint32(Keltainen)}));
}

TEST(Tussi, APinnedPenStaysOnUntilThePinOrAnotherButtonLetsGo)
{
    Tussi tussi;
    tussi.Valitse_väri(Keltainen);
    // The list holds the swatches' colours. The pen's colour is among them, so it is kept although
    // it is not the first.
    tussi.Vaihda_kiinnitys({Rgb_arvo(1, 2, 3), Keltainen});
    EXPECT_EQ(tussi.Väri(), Keltainen);
    tussi.Paina(1);
    tussi.Liiku(3, 100, true);
    EXPECT_FALSE(tussi.Päästä());
    EXPECT_TRUE(tussi.Kynätila());
    tussi.Irrota();
    EXPECT_FALSE(tussi.Kynätila());
    EXPECT_FALSE(tussi.Kiinnitetty());

    // Pinning with a colour that no swatch has takes the first swatch's.
    Tussi vanha;
    vanha.Valitse_väri(Rgb_arvo(9, 9, 9));
    vanha.Lopeta();
    vanha.Vaihda_kiinnitys({Keltainen, Rgb_arvo(1, 2, 3)});
    EXPECT_EQ(vanha.Väri(), Keltainen);
    EXPECT_TRUE(vanha.Kynätila());
    // The same call on a pinned pen lets it go and turns it off.
    vanha.Vaihda_kiinnitys({Keltainen});
    EXPECT_FALSE(vanha.Kynätila());
    // Letting go of a pen that is not pinned leaves a chosen colour's stroke to come.
    Tussi vapaa;
    vapaa.Valitse_väri(Keltainen);
    vapaa.Irrota();
    EXPECT_TRUE(vapaa.Kynätila());
}

} // namespace
} // namespace orvi
