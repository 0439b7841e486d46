#include "programs/mettiset/controls/button_model.h"
#include "programs/mettiset/controls/properties.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Näppäimen_ominaisuudet, an_empty_store_gives_the_defaults)
{
    const auto o = Näppäimen_ominaisuudet::Lataa({});
    EXPECT_EQ(o.TopColor, QColor(0, 0, 255));
    EXPECT_EQ(o.frameColor, QColor(255, 0, 0));
    EXPECT_EQ(o.frameWidth, 100);
    EXPECT_EQ(o.frameStyle, 0);
    EXPECT_FALSE(o.ballVisible);
    EXPECT_EQ(o.BallWidth, 815);
    EXPECT_EQ(QPoint(o.BallLeft, o.BallTop), QPoint(30, 30));
    EXPECT_EQ(o.TopTextFontName, "Arial");
    EXPECT_EQ(o.BallTextFontSize, 15);
    EXPECT_EQ(o.FrameMouseEfectColor, QColor(255, 255, 0));
    EXPECT_TRUE(o.ToolTipTeksti.isEmpty());
}

TEST(Näppäimen_ominaisuudet, stored_values_are_read_under_their_keys_and_colours_with_red_lowest)
{
    const Ominaisuusvarasto varasto{{"TopText", "Harjoitus"},
                                    {"FrameColor", 0x008000},
                                    {"ProgressBarLeft", 0.25f},
                                    {"TopTextFontBold", true},
                                    {"FrameMouseEfectColor", 0x030201}};
    Näppäimen_ominaisuudet odotettu;
    odotettu.toptext = "Harjoitus";
    odotettu.frameColor = QColor(0, 128, 0);
    odotettu.ProgressBarLeft = 0.25f;
    odotettu.TopTextFontBold = true;
    odotettu.FrameMouseEfectColor = QColor(1, 2, 3);
    EXPECT_EQ(Näppäimen_ominaisuudet::Lataa(varasto), odotettu);
}

TEST(Näppäimen_ominaisuudet, the_bar_value_is_capped_when_set_but_not_when_loaded)
{
    Näppäinmalli malli([](const Kuvalähde&) { return QImage(); });
    malli.Aseta_edistymispalkin_arvo(150);
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, 100);
    malli.Aseta_edistymispalkin_arvo(-5);
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, -5);
    malli.Lataa({{"ProgressBarValue", 150}});
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, 150);
}

} // namespace
} // namespace orvi
