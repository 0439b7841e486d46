/*
 * Checks panel motion at two levels: plain functions that turn a place, a direction and a step
 * count into a list of frames, and a real tool box that plays its motion on the driver's clock. A
 * motion has a roll and a slide; opening rolls first and then slides home, closing slides out and
 * then rolls up. The settings give the slide in twips, read through a control lookup. A moving box
 * takes neither clicks nor the toggle, so the tests step the clock until it rests before they use
 * it again.
 */
#include "reader/services/skin_lines.h"
#include "reader/skins/skin_values.h"
#include "reader/text/panel_motion.h"
#include "reader/text/pen.h"
#include "reader/text/tool_box.h"
#include "support/driver.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Paneelin_rullaus, EachDirectionKeepsItsEdgeAndStepsByTheWholePartOfTheSize)
{
    const QRect täysi(100, 200, 60, 1380);
    // Opening from the bottom edge in 50 steps: 0, 27, ..., 1377, then the full height, the bottom never moving.
    const auto ylös = Rullauksen_kehykset(täysi, 1, 50, true);
    // 1380 / 50 is 27.6, cut to 27. Frames 0 to 51 reach 27 x 51 = 1377, and the full height is
    // the 53rd.
    ASSERT_EQ(ylös.size(), 53u);
    for (std::size_t i = 0; i + 1 < ylös.size(); ++i) {
        EXPECT_EQ(ylös[i].Paikka.height(), int(27 * i));
        EXPECT_EQ(ylös[i].Paikka.top() + ylös[i].Paikka.height(), 200 + 1380);
    }
    EXPECT_EQ(ylös.back(), (Paneelin_kehys{täysi, true}));

    // Closing toward the top edge: the top stays and the last frame hides the panel at its full size.
    const auto alas = Rullauksen_kehykset(täysi, 2, 50, false);
    EXPECT_EQ(alas.front().Paikka, täysi);
    // Frame 0 is still the full panel, so the first step shows only here: 1380 - 27 = 1353.
    EXPECT_EQ(alas[1].Paikka, QRect(100, 200, 60, 1353));
    EXPECT_EQ(alas.back(), (Paneelin_kehys{täysi, false}));

    // Sideways: from the left edge the left stays, from the right edge the right does.
    const auto vasen = Rullauksen_kehykset(täysi, 3, 3, true);
    EXPECT_EQ(vasen[1].Paikka, QRect(100, 200, 20, 1380));
    const auto oikea = Rullauksen_kehykset(täysi, 4, 3, false);
    // The right edge stays at 160: a width of 60 in 3 steps loses 20 each time, and the left moves
    // in by as much.
    EXPECT_EQ(oikea[1].Paikka, QRect(120, 200, 40, 1380));
    EXPECT_EQ(oikea[3].Paikka, QRect(160, 200, 0, 1380));
}

TEST(Paneelin_rullaus, WithoutADirectionOrStepsOrWithAPanelSmallerThanTheStepsItOnlyEnds)
{
    const QRect täysi(0, 0, 40, 30);
    // Directions run from 1 to 4, so -1, 0 and 5 give no roll. The last pair fails by size: 40 /
    // 41 has the whole part 0, and steps of nothing would get nowhere. One final frame still
    // comes, so the panel ends in the state asked for.
    for (const auto& [suunta, askeleet] : {std::pair{-1, 50}, {0, 50}, {5, 50}, {1, 0}, {2, -3}, {3, 41}})
        EXPECT_EQ(Rullauksen_kehykset(täysi, suunta, askeleet, true), (std::vector<Paneelin_kehys>{{täysi, true}}))
            << suunta << " " << askeleet;
}

TEST(Paneelin_liukuminen, StepsOfTwoEndExactlyAtTheEndOneAxisAfterTheOther)
{
    const QRect alku(10, 20, 30, 30);
    const auto ulos = Liukumisen_kehykset(alku, {7, 25}, true);
    std::vector<QPoint> paikat;
    for (const Paneelin_kehys& kehys : ulos)
        paikat.push_back(kehys.Paikka.topLeft());
    // Down first, from 20 to 25 with the last step cut to 1, then sideways from 10 to 7. The
    // corner (10, 25) comes twice, as the end of one axis and the start of the other.
    EXPECT_EQ(paikat, (std::vector<QPoint>{{10, 20}, {10, 22}, {10, 24}, {10, 25}, {10, 25}, {8, 25}, {7, 25}}));
    EXPECT_TRUE(Liukumisen_kehykset(alku, alku.topLeft(), false).empty());
    EXPECT_EQ(Liukumisen_kehykset(alku, {14, 20}, false).back().Paikka.topLeft(), QPoint(14, 20));
}

/// Controls whose places a move refers to.
struct Haku : Kontrollihaku {
    // In twips. The test changes it between two reads, so a value kept from the earlier call would
    // show.
    int ylä = 0;
    std::optional<QString> Ominaisuus(Olemuslomake, const QString& nimi, int, const QString& ominaisuus) const override
    {
        // An empty answer, unlike "0", tells the caller that there is no such control.
        if (nimi.compare("Picture1", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return QString::number(ominaisuus == u"top" ? ylä : 0);
    }
    std::optional<QString> Paneelin_ominaisuus(const QString&) const override { return std::nullopt; }
};

TEST(Paneelin_liike, MovesAreReadInTwipsAtEachCallAndWhatCannotBeReadMovesNothing)
{
    Paneelisiirrot siirrot;
    siirrot.Tallenna_paneelin_suunta("Pic_Työkalut", 2);
    siirrot.Tallenna_paneelin_siirto("Pic_Työkalut", "$(Picture1).Top + 150", true);
    siirrot.Tallenna_paneelin_siirto("Pic_Työkalut", "-300", false);
    siirrot.Tallenna_paneelin_siirto("Pic_Rec", "unknown", true);
    siirrot.Tallenna_paneelin_siirto("Pic_Rec", "$(Puuttuva).Left ", false);
    Haku haku;
    haku.ylä = 300;
    // With 15 twips to a pixel, (300 + 150) / 15 = 30 down and -300 / 15 = -20 across; the flag in
    // the calls above marks the vertical part.
    EXPECT_EQ(Lue_paneelin_liike(siirrot, "Pic_Työkalut", haku).Siirtymä, QPoint(-20, 30));
    haku.ylä = 600;
    EXPECT_EQ(Lue_paneelin_liike(siirrot, "Pic_Työkalut", haku).Siirtymä, QPoint(-20, 50));
    EXPECT_EQ(Lue_paneelin_liike(siirrot, "Pic_Työkalut", haku).Suunta, 2);
    // One expression is no number and the other names a control the lookup does not know, so both
    // parts stay zero. No direction was stored for this panel, which reads as -1.
    const Paneelin_liike ääni = Lue_paneelin_liike(siirrot, "Pic_Rec", haku);
    EXPECT_EQ(ääni.Siirtymä, QPoint());
    EXPECT_EQ(ääni.Suunta, -1);
    EXPECT_EQ(Lue_paneelin_liike(siirrot, "pic_työkalut", haku).Siirtymä, QPoint()) << "names are exact";
}

/// The tool box on a page of its own, its motion paced by the driver's clock.
struct Rullattava : testing::Test {
    Driver driver;
    Tussi tussi;
    QWidget sivu;
    // The initialiser uses the three members above it, so it must stay below them. The page is the
    // box's parent and deletes it; members go in reverse order, so the pen and the clock outlive
    // the box.
    Työkalulaatikko* laatikko = new Työkalulaatikko(tussi, driver.clock, &sivu);
    std::vector<bool> liikkeet;

    void SetUp() override
    {
        sivu.resize(600, 400);
        laatikko->move(100, 100);
        // Direction 2 keeps the top edge, and the slide is 40 down, so the box rolls at y = 140
        // and rests at y = 100.
        laatikko->Liike = [] { return Paneelin_liike{2, {0, 40}}; };
        laatikko->Liikkeessä_muuttui = [this](bool liikkeessä) { liikkeet.push_back(liikkeessä); };
        driver.act([&] { sivu.show(); });
    }
};

TEST_F(Rullattava, AHalfOpenBoxTakesNoClicksAndComesToRestOpenAtItsPlace)
{
    const QSize koko = laatikko->size();
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    ASSERT_TRUE(laatikko->Liikkeessä());
    EXPECT_TRUE(laatikko->isVisible());
    EXPECT_EQ(laatikko->pos(), QPoint(100, 140)) << "it unrolls where it slid out to";
    driver.wait(Liikuteltava_paneeli::Pisin_vaihe / 2);
    EXPECT_LT(laatikko->height(), koko.height());
    EXPECT_GT(laatikko->height(), 0);

    driver.click(*laatikko, laatikko->Ulkoasu().Sulje.Paikka.center());
    EXPECT_TRUE(laatikko->Auki()) << "the close button of a half-open box takes no click";
    // A toggle in mid-motion must be ignored; if it were taken, the box would end up closed and
    // the checks after the wait would fail.
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    driver.wait(2 * Liikuteltava_paneeli::Pisin_vaihe);
    EXPECT_FALSE(laatikko->Liikkeessä());
    EXPECT_TRUE(laatikko->isVisible()) << "the tool button is no toggle while the box moves";
    EXPECT_EQ(laatikko->geometry(), QRect(QPoint(100, 100), koko)) << "and slid home";
    // Roll and slide count as one motion, with one start and one end reported.
    EXPECT_EQ(liikkeet, (std::vector<bool>{true, false}));

    driver.click(*laatikko, laatikko->Värinapin_paikka(0).center());
    EXPECT_TRUE(tussi.Kynätila());
}

TEST_F(Rullattava, ClosingRollsUpAwayFromItsPlaceAndLeavesTheBoxHiddenThereForTheNextOpening)
{
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    driver.wait(2 * Liikuteltava_paneeli::Pisin_vaihe);
    const QRect koti = laatikko->geometry();
    // 21 frames of the slide, then the roll's 65 frames of one pixel.
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    // 40 pixels in steps of 2 make 21 frames with the first one counted, so the clock stops 30
    // frames into the roll.
    driver.wait(21 * Liikuteltava_paneeli::Kehysväli + 30 * Liikuteltava_paneeli::Kehysväli);
    EXPECT_TRUE(laatikko->isVisible());
    EXPECT_EQ(laatikko->y(), 140) << "slid out first, then rolled up toward its top edge";
    EXPECT_LT(laatikko->height(), koti.height());
    driver.wait(Liikuteltava_paneeli::Pisin_vaihe);
    EXPECT_FALSE(laatikko->isVisible());
    EXPECT_FALSE(laatikko->Auki());
    EXPECT_EQ(laatikko->geometry(), koti);

    // Hidden for a while in the middle of a motion, it is at once where the motion ends.
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    driver.act([&] { laatikko->Piilota_hetkeksi(true); });
    EXPECT_FALSE(laatikko->Liikkeessä());
    driver.act([&] { laatikko->Piilota_hetkeksi(false); });
    EXPECT_EQ(laatikko->geometry(), koti);
    EXPECT_TRUE(laatikko->isVisible());
}

TEST_F(Rullattava, AfterTheBottomEdgeTheBoxsTopFollowsThePointerButAtTheTopTheGrabStays)
{
    // An empty function means no motion, so the box is at rest as soon as it opens and can be
    // dragged at once.
    laatikko->Liike = {};
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    const int korkeus = laatikko->height();
    // The pointer in the page's pixels, given to the box in its own as its moves are.
    const auto lähetä = [&](QEvent::Type laji, QPoint sivulla) {
        // Worked out anew for each event, because the box has moved under the pointer since the
        // last one.
        const QPoint kohta = sivulla - laatikko->pos();
        QMouseEvent tapahtuma(laji, kohta, laatikko->mapToGlobal(kohta), Qt::LeftButton,
                              laji == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(laatikko, &tapahtuma);
    };
    lähetä(QEvent::MouseButtonPress, {102, 102});
    lähetä(QEvent::MouseMove, {102, -300});
    EXPECT_EQ(laatikko->y(), 0);
    lähetä(QEvent::MouseMove, {102, 50});
    EXPECT_EQ(laatikko->y(), 48) << "the top edge keeps the grab two pixels under the box's top";
    lähetä(QEvent::MouseMove, {102, 1000});
    EXPECT_EQ(laatikko->y(), 400 - korkeus);
    // Stopping at the bottom has dropped the grab of 2 pixels, so 200 gives 200 and not 198. The
    // right edge does the same to the horizontal grab below.
    lähetä(QEvent::MouseMove, {102, 200});
    EXPECT_EQ(laatikko->y(), 200) << "past the bottom edge the top follows the pointer";
    lähetä(QEvent::MouseMove, {1000, 200});
    EXPECT_EQ(laatikko->x(), 600 - laatikko->width());
    lähetä(QEvent::MouseMove, {300, 200});
    EXPECT_EQ(laatikko->x(), 300) << "and past the right edge its left edge";
    lähetä(QEvent::MouseButtonRelease, {300, 200});
}

TEST_F(Rullattava, WithoutAMotionTheBoxOpensAndClosesAtOnce)
{
    laatikko->Liike = {};
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    EXPECT_FALSE(laatikko->Liikkeessä());
    EXPECT_TRUE(laatikko->isVisible());
    driver.act([&] { laatikko->Avaa_tai_sulje(); });
    EXPECT_FALSE(laatikko->isVisible());
    // Opening and closing without a motion report no start and no end.
    EXPECT_TRUE(liikkeet.empty());
}

} // namespace
} // namespace orvi
