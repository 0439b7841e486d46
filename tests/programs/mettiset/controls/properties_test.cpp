/*
 * Checks how button properties pass between a struct, a property store and the model that applies
 * them. The struct writes just the values that differ from its defaults and fills the rest from
 * those defaults on loading. The model adds rules of its own in its setters, which loading can
 * bypass.
 */
#include "programs/mettiset/controls/button_model.h"
#include "programs/mettiset/controls/properties.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Näppäimen_ominaisuudet, an_empty_store_gives_the_defaults_and_defaults_store_nothing)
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

    Ominaisuusvarasto varasto;
    o.Tallenna(varasto);
    EXPECT_TRUE(varasto.isEmpty());
}

TEST(Näppäimen_ominaisuudet, changed_values_are_stored_under_their_keys_and_read_back)
{
    Näppäimen_ominaisuudet o;
    o.toptext = "Harjoitus";
    o.frameColor = QColor(0, 128, 0);
    o.ProgressBarLeft = 0.25f;
    o.TopTextFontBold = true;
    o.FrameMouseEfectColor = QColor(1, 2, 3);
    Ominaisuusvarasto varasto;
    o.Tallenna(varasto);
    // Five fields were changed, so a sixth entry would mean a default had been stored.
    EXPECT_EQ(varasto.size(), 5);
    EXPECT_EQ(varasto.value("TopText").toString(), "Harjoitus");
    EXPECT_EQ(varasto.value("FrameColor").toInt(), 0x008000);
    // Three different channels show the byte order, blue highest and red lowest; the pure green
    // above would read the same either way.
    EXPECT_EQ(varasto.value("FrameMouseEfectColor").toInt(), 0x030201);
    EXPECT_EQ(Näppäimen_ominaisuudet::Lataa(varasto), o);
}

TEST(Näppäimen_ominaisuudet, a_ball_rounding_set_while_the_ball_is_hidden_waits_for_the_next_width)
{
    // The picture source returns a null image, so the model needs no picture files.
    Näppäinmalli malli([](const Kuvalähde&) { return QImage(); });
    EXPECT_EQ(malli.Pallon_kulma(), 54); // 815 x 100 / 1500
    malli.Aseta_pallon_pyöristys(20);
    EXPECT_EQ(malli.Ominaisuudet().BallRounding, 20);
    EXPECT_EQ(malli.Pallon_kulma(), 54);
    malli.Aseta_pallon_leveys(600);
    // The waiting rounding of 20 now applies: 600 x 20 / 1500 = 8.
    EXPECT_EQ(malli.Pallon_kulma(), 8);
    malli.Aseta_pallon_näkyvyys(true);
    malli.Aseta_pallon_pyöristys(50);
    // With the ball visible the corner follows at once: 600 x 50 / 1500 = 20.
    EXPECT_EQ(malli.Pallon_kulma(), 20);
}

TEST(Näppäimen_ominaisuudet, the_bar_value_is_capped_when_set_but_not_when_loaded)
{
    Näppäinmalli malli([](const Kuvalähde&) { return QImage(); });
    malli.Aseta_edistymispalkin_arvo(150);
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, 100);
    malli.Aseta_edistymispalkin_arvo(-5);
    // The cap is on the upper side only; a negative value is kept as given.
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, -5);
    malli.Lataa({{"ProgressBarValue", 150}});
    EXPECT_EQ(malli.Ominaisuudet().ProgressBarValue, 150);
}

} // namespace
} // namespace orvi
