/*
 * Checks the story helpers on small hand-made texts, segment lists and times, with no window open:
 * preparing the text, finding where its sound starts, and placing the slider while it plays.
 */
#include "programs/mettiset/reading/story.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Valmistele_tarina, removes_the_first_of_each_marker_and_sets_a_line_feed_in_front)
{
    struct Tapaus {
        QString teksti;
        int kysymyksiä;
        QString tulos;
    };
    // With two questions only (1) and (2) count as markers, so the last text keeps its (3); it
    // already begins with a line feed and gets no second one.
    const Tapaus tapaukset[] = {
        {"Aamulla (1)Eino heräsi. (2)Hän söi puuroa.", 2, "\nAamulla Eino heräsi. Hän söi puuroa."},
        {"Kissa (2)istui. Koira (2)juoksi.", 2, "\nKissa istui. Koira (2)juoksi."},
        {"\nValmis rivi (1)ja (3).", 2, "\nValmis rivi ja (3)."},
    };
    for (const Tapaus& t : tapaukset) {
        QTextDocument tarina;
        tarina.setPlainText(t.teksti);
        Valmistele_tarina(tarina, t.kysymyksiä);
        EXPECT_EQ(tarina.toPlainText(), t.tulos) << t.teksti.toStdString();
        EXPECT_EQ(QTextCursor(tarina.lastBlock()).charFormat().fontPointSize(), 22);
    }
}

TEST(Tarinan_aloitussegmentti, steps_back_over_segments_that_continue_their_sound)
{
    std::vector<Tekstisegmentti> kappaleet(6);
    kappaleet[4].Jatkuu = true; // 5 continues the sound of 4,
    kappaleet[3].Ohitetaan = true;
    kappaleet[3].Jatkuu = true;                           // which runs on from 3,
    EXPECT_EQ(Tarinan_aloitussegmentti(kappaleet, 5), 3); // which does not run on
    EXPECT_EQ(Tarinan_aloitussegmentti(kappaleet, 6), 6);
    // A number below the first segment is raised to 1; an empty list has no segment to start from.
    EXPECT_EQ(Tarinan_aloitussegmentti(kappaleet, 0), 1);
    EXPECT_EQ(Tarinan_aloitussegmentti({}, 3), std::nullopt);
}

TEST(Tarinan_liukusäädin, follows_the_clip_from_the_segment_where_it_started)
{
    // From segment 2 of 6 over 4000 ms: 1000 ms a segment.
    EXPECT_EQ(Tarinan_liukusäädin(2, 6, 1000, 5000, 1000), 2);
    // 2500 ms have played, 2.5 segments, and the slider stands at 2 + 2 = 4.
    EXPECT_EQ(Tarinan_liukusäädin(2, 6, 1000, 5000, 3500), 4);
    EXPECT_EQ(Tarinan_liukusäädin(6, 6, 1000, 5000, 3500), std::nullopt);
    EXPECT_EQ(Tarinan_liukusäädin(2, 6, 1000, 1003, 1002), std::nullopt); // shorter than the segments left
}

} // namespace
} // namespace orvi
