/*
 * Checks three small calculations behind the book's skin and scrolling: reading region lines into
 * a rectangle, remembering panel moves by name, and fitting the scroll bar's thumb to the text.
 * Each test calls the functions directly with plain values and needs no window.
 */
#include "reader/services/scroll_geometry.h"
#include "reader/services/skin_lines.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(RegionIni, LinesSplitAtCarriageReturnAndLaterOnesWin)
{
    Näkymäalue alue;
    // The text has no x line, so this value must survive the reading.
    alue.x = 5;
    // Sections do not separate the values here: left is 1, then 120, and the last 7 stays. "3=5"
    // becomes 35 as the extra equals sign drops out, 12.5 is cut to 12, and "abc" gives 0.
    Lue_ikkuna_alueet(alue, "left=1\r[Alue(2)]\r\nleft=120\r; top=9\rtop = 3=5\rwidth=12.5\rheight=abc\r"
                            "[Toinen]\rLeft=7\rY=600\rkuka=1\r");
    EXPECT_EQ(alue, (Näkymäalue{.x = 5, .y = 600, .width = 12, .height = 0, .left = 7, .top = 35}));

    std::vector<QString> osiot;
    Käy_skinirivit("[A]\nb=1\n[ C ]\nd=2", u'\n', [&](const Skinirivi& r) { osiot.push_back(r.osio + r.avain); });
    EXPECT_EQ(osiot, (std::vector<QString>{"Ab", "Cd"}));
}

TEST(PanelMoves, NamesAreExactAndUnknownOnesHaveDefaults)
{
    Paneelisiirrot siirrot;
    siirrot.Tallenna_paneelin_siirto("Pic_Rec", "ScaleHeight/2", true);
    siirrot.Tallenna_paneelin_suunta("pic_rec", 2);
    EXPECT_EQ(siirrot.Anna_paneelin_siirto("Pic_Rec", true), "ScaleHeight/2");
    EXPECT_EQ(siirrot.Anna_paneelin_siirto("Pic_Rec", false), "-1");
    // The direction was stored under a name in other case, so this spelling still has the default.
    EXPECT_EQ(siirrot.Anna_paneelin_tila("Pic_Rec"), -1);
    EXPECT_EQ(siirrot.Anna_paneelin_tila("pic_rec"), 2);
    EXPECT_EQ(siirrot.Anna_paneelin_siirto("Muu", true), "0");
}

TEST(ScrollBar, TheThumbIsTheTrackOverTheRangeAtTheZoom)
{
    struct Case {
        qint32 alue;
        int zoom;
        float suhde;
        float korkeus;
    };
    // The ratio is the track over the range: 6000 / 12000 is 0.5, and the thumb is 3000. At zoom
    // 120 the range counts as 13200 and at 80 as 11200. A thumb is cut to the track's 6000 when
    // the ratio is over 1, and an empty range fills the track.
    const Case cases[] = {
        {12000, 100, 0.5f, 3000},
        {12000, 120, 0.45454547f, 2727.2727f},
        {12000, 80, 0.53571427f, 3214.2856f},
        {3000, 100, 2.0f, 6000},
        {0, 100, 0.0f, 6000},
    };
    for (const Case& c : cases) {
        const Palkin_mitat mitat = Asettele_vierityspalkki(6000, c.alue, c.zoom);
        EXPECT_FLOAT_EQ(mitat.Palkkisuhde, c.suhde) << c.alue << " " << c.zoom;
        EXPECT_FLOAT_EQ(mitat.Palkin_korkeus, c.korkeus) << c.alue << " " << c.zoom;
    }
    EXPECT_FLOAT_EQ(Asettele_vierityspalkki(6000, -3000, 100).Palkin_korkeus, 12000);
    EXPECT_EQ(Tekstin_kohta(1500, 0.5f), 3000);
    // A ratio of zero cannot be divided by, so the position comes back unchanged.
    EXPECT_EQ(Tekstin_kohta(1500, 0), 1500);

    // With a thumb of 3000 on a track of 6000 the top can be at most 3000, so 3300 is pulled back
    // to it.
    const Palkin_rajaus alas = Vieritä_palkin_mukaan(3300, 3000, 6000);
    EXPECT_EQ(alas.Palkin_yläreuna, 3000);
    EXPECT_EQ(alas.Siirrä_teksti, 3000);
    const Palkin_rajaus ylös = Vieritä_palkin_mukaan(-200, 3000, 6000);
    EXPECT_EQ(ylös.Palkin_yläreuna, 0);
    EXPECT_FALSE(ylös.Siirrä_teksti);
    EXPECT_TRUE(Palkki_pohjassa(3000, 3000, 6000));
    EXPECT_FALSE(Palkki_pohjassa(2999, 3000, 6000));
}

} // namespace
} // namespace orvi
