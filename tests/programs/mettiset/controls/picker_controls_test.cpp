/*
 * Drives a caption bar and a check box with synthetic mouse events and checks their geometry,
 * painted pixels, signals and stored properties. Pointer tests size the control first, then send
 * moves, presses and releases, and read the state after each step, since what a release does
 * depends on the press and drag before it. Storage tests write to a property store and load it
 * back. Where caption size matters, the grid measurer replaces real font metrics, so the expected
 * sizes can be worked out by hand.
 */
#include "programs/mettiset/controls/caption_bar.h"
#include "programs/mettiset/controls/check_box.h"

#include "programs/mettiset/controls/mouse.h"
#include "support/grid_measurer.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(CaptionBar, runs_from_dark_to_light_blue_with_its_caption_left_of_the_square)
{
    CaptionBar palkki(nullptr, measureOnGrid);
    palkki.resize(400, 40);
    palkki.show();
    palkki.setCaptionText("Valitse aihepiiri");
    const QImage kuva = palkki.grab().toImage();
    EXPECT_EQ(kuva.pixelColor(0, 1), QColor(0, 0, 90));
    const QColor oikea = kuva.pixelColor(300, 1);
    EXPECT_GT(oikea.blue(), 200);
    EXPECT_GT(oikea.green(), 140);

    // The square is 32 pixels at 4 from the top and the right; the grid caption is 17 characters of the size.
    EXPECT_EQ(palkki.Sulkija(), QRect(364, 4, 32, 32));
    const int koko = palkki.Otsikon_koko();
    // 90 % of 40 is 36, so the size may be at most 18. The width check below alone would allow 19
    // (17 x 19 = 323, under 325.6), so here the height is the tighter limit.
    EXPECT_LE(2 * koko, 36) << "ÅyjÄ within 90 % of the height";
    EXPECT_LT(17 * koko, 364 - 2 * 19.2);
}

TEST(CaptionBar, a_long_caption_and_a_narrow_bar_still_end)
{
    CaptionBar palkki(nullptr, measureOnGrid);
    palkki.resize(40, 20);
    palkki.setCaptionText(QString(200, u'x'));
    // Even at size 1 the 200 characters need 200 pixels in a bar of 40, so no size fits and the
    // search must stop at its floor.
    EXPECT_EQ(palkki.Otsikon_koko(), 1);
}

TEST(CaptionBar, the_square_sinks_while_held_and_a_release_off_it_closes_nothing)
{
    CaptionBar palkki;
    palkki.resize(400, 40);
    palkki.show();
    int ylös = 0;
    const Connection yhteys = palkki.ButtonMouseUp.connect([&](const Hiiren_tila&) { ++ylös; });
    const QRect lepo = palkki.Sulkija();

    Liiku(palkki, lepo.center());
    Paina(palkki, lepo.center());
    EXPECT_EQ(palkki.Sulkija().topLeft(), lepo.topLeft() + QPoint(3, 3));
    Päästä(palkki, lepo.center());
    EXPECT_EQ(palkki.Sulkija(), lepo);
    EXPECT_EQ(ylös, 1);

    Paina(palkki, lepo.center());
    // The left button is passed as held, which makes this move a drag and not a hover.
    Liiku(palkki, {100, 20}, Qt::LeftButton);
    EXPECT_EQ(palkki.Sulkija(), lepo) << "dragged off, it rises at once";
    Päästä(palkki, {100, 20});
    EXPECT_EQ(ylös, 1);

    Paina(palkki, lepo.center());
    Liiku(palkki, {100, 20}, Qt::LeftButton);
    Liiku(palkki, lepo.center(), Qt::LeftButton);
    EXPECT_EQ(palkki.Sulkija(), lepo) << "back on it, it does not sink again";
    Päästä(palkki, lepo.center());
    // The release counts by where it lands: back on the square it closes, although the square no
    // longer looks sunk.
    EXPECT_EQ(ylös, 2);
}

// Worked at height 36, with the margin a tenth and the side eight tenths of the height, as in 4
// and 32 at 40: the top rests at 3.6 and the shift is 2.88, so 6.48 gives 6. A shift rounded to 3
// would give 6.6, so 7.
TEST(CaptionBar, the_pressed_square_is_shifted_a_tenth_of_its_size_in_twips)
{
    // Rounding the tenth to pixels first would put these a pixel off: 31 high gives (374, 5), 36 gives (371, 7).
    for (const auto& [korkeus, painettu] :
         {std::pair{31, QPoint(375, 6)}, {36, QPoint(370, 6)}, {40, QPoint(367, 7)}}) {
        CaptionBar palkki;
        palkki.resize(400, korkeus);
        palkki.show();
        Paina(palkki, palkki.Sulkija().center());
        EXPECT_EQ(palkki.Sulkija().topLeft(), painettu) << korkeus;
    }
}

TEST(CaptionBar, a_hidden_square_takes_no_press_and_leaves_the_caption_as_fitted)
{
    CaptionBar palkki(nullptr, measureOnGrid);
    palkki.resize(400, 40);
    palkki.show();
    palkki.setCaptionText("Valitse aihepiiri ja sen aiheet tästä luettelosta");
    // Fitted while the square is visible, to compare with the size after it is hidden.
    const int koko = palkki.Otsikon_koko();
    int alas = 0;
    const Connection yhteys = palkki.ButtonMouseDown.connect([&](const Hiiren_tila&) { ++alas; });
    palkki.setButtonVisible(false);
    Paina(palkki, palkki.Sulkija().center());
    EXPECT_EQ(alas, 0);
    // The same caption again lays the bar out anew with the square hidden.
    palkki.setCaptionText("Valitse aihepiiri ja sen aiheet tästä luettelosta");
    EXPECT_EQ(palkki.Otsikon_koko(), koko) << "the caption still ends before where the square would stand";
    palkki.setButtonVisible(true);
    Paina(palkki, palkki.Sulkija().center());
    EXPECT_EQ(alas, 1);
}

TEST(CaptionBar, stores_only_what_differs_from_its_defaults)
{
    CaptionBar palkki;
    Ominaisuusvarasto varasto;
    palkki.Tallenna(varasto);
    EXPECT_TRUE(varasto.isEmpty());
    palkki.setToolTippi("Sulje");
    palkki.setButtonVisible(false);
    palkki.Tallenna(varasto);
    EXPECT_EQ(varasto, Ominaisuusvarasto({{"Tooltippi", "Sulje"}, {"ButtonVisible", false}}));
    // A fresh bar starts with its square visible, so the false read below can only come from the
    // store.
    CaptionBar toinen;
    toinen.Lataa(varasto);
    EXPECT_EQ(toinen.ToolTippi(), "Sulje");
    EXPECT_FALSE(toinen.ButtonVisible());
}

TEST(CheckBox, a_left_click_shows_grey_then_the_mark_and_a_right_click_does_nothing)
{
    CheckBox ruutu;
    ruutu.resize(28, 28);
    ruutu.show();
    int klikkejä = 0;
    const Connection yhteys = ruutu.Click.connect([&] { ++klikkejä; });
    // Grabs the box anew on each call, so it reads the colour as painted at that moment.
    const auto väri = [&](QPoint kohta) { return ruutu.grab().toImage().pixelColor(kohta); };

    Paina(ruutu, {14, 14});
    EXPECT_EQ(väri({5, 14}), QColor(200, 200, 200));
    Päästä(ruutu, {14, 14});
    EXPECT_EQ(ruutu.arvo(), 1);
    EXPECT_EQ(väri({14, 14}), QColor(Qt::black));
    EXPECT_EQ(väri({14, 4}), QColor(Qt::white));

    Paina(ruutu, {14, 14}, Qt::RightButton);
    Päästä(ruutu, {14, 14}, Qt::RightButton);
    EXPECT_EQ(ruutu.arvo(), 1);
    EXPECT_EQ(klikkejä, 1);

    // The middle button toggles like the left one; the right button alone is ignored here.
    Paina(ruutu, {14, 14}, Qt::MiddleButton);
    Päästä(ruutu, {14, 14}, Qt::MiddleButton);
    EXPECT_EQ(ruutu.arvo(), 0);
    EXPECT_EQ(väri({14, 14}), QColor(Qt::white));
    EXPECT_EQ(klikkejä, 2);
}

TEST(CheckBox, a_loaded_box_is_white_and_another_value_toggles_to_marked)
{
    CheckBox ruutu;
    ruutu.setTaustaVäri(Qt::yellow);
    Ominaisuusvarasto varasto;
    ruutu.Tallenna(varasto);
    // Red sits in the lowest byte: yellow (255, 255, 0) is 255 + 255 x 256 = 0x00FFFF.
    EXPECT_EQ(varasto.value("TaustaVäri").toInt(), 0x00FFFF);
    ruutu.Lataa(varasto);
    // The store holds yellow, yet loading gives white: the saved background is not taken back.
    EXPECT_EQ(ruutu.TaustaVäri(), QColor(Qt::white));

    // 5 is neither of the two states a click leaves; the click goes to 1, where from 1 it went to
    // 0.
    ruutu.setArvo(5);
    Paina(ruutu, {1, 1});
    Päästä(ruutu, {1, 1});
    EXPECT_EQ(ruutu.arvo(), 1);
}

} // namespace
} // namespace orvi
