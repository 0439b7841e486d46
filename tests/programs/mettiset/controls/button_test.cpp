/*
 * Drives a Näppäin with simulated mouse, key and tooltip events and compares its pixels,
 * properties and raised events; the last tests work on a Näppäinmalli without a widget. A test
 * changes properties through Muokkaa() or a setter, calls a refresh such as Päivitä_yläkuva()
 * where the face must be drawn anew, and then samples Malli().Kehys() for the frame or
 * Malli().Kuvan_näkymä() for the visible face. Pictures come from stub loaders and text sizes from
 * measureOnGrid, so the expected numbers need no picture files.
 */
#include "programs/mettiset/controls/button.h"

#include "programs/mettiset/controls/mouse.h"
#include "support/grid_measurer.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace orvi {
namespace {

/// A picture whose edge and middle differ: red border, blue middle.
QImage Kaksivärinen(QSize koko)
{
    QImage kuva(koko, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    // The middle half each way: in a 16 x 16 picture, columns and rows 4 to 11 are blue.
    for (int y = koko.height() / 4; y < koko.height() * 3 / 4; ++y)
        for (int x = koko.width() / 4; x < koko.width() * 3 / 4; ++x)
            kuva.setPixelColor(x, y, Qt::blue);
    return kuva;
}

class Napin_testi : public testing::Test {
protected:
    Napin_testi()
    {
        nappi.resize(150, 100); // 2250 x 1500 twips; the face lies at 7..143 x 7..93
        nappi.show();
        // Makes a handler that notes its event's name and drops whatever arguments the signal
        // sends. The name is captured by value, as the outer parameter is gone by the time an
        // event comes.
        const auto kirjaa = [this](const QString& nimi) { return [this, nimi](auto&&...) { tapahtumat << nimi; }; };
        yhteydet = {nappi.MouseDown.connect(kirjaa("down")),   nappi.MouseUp.connect(kirjaa("up")),
                    nappi.Click.connect(kirjaa("click")),      nappi.MouseEnter.connect(kirjaa("enter")),
                    nappi.MouseLeave.connect(kirjaa("leave")), nappi.KeyDown.connect(kirjaa("keydown"))};
    }

    // Column 2 lies left of the face, which starts at 7, so this reads the ring. One pixel is
    // enough for a flat frame, but not for a gradient one.
    QColor Kehyksen_väri() const { return nappi.Malli().Kehys().pixelColor(2, 50); }

    // Counts the loader's calls, and so shows whether a picture was fetched again or kept.
    int latauksia = 0;
    Näppäin nappi{[this](const Kuvalähde&) {
                      ++latauksia;
                      return Kaksivärinen({16, 16});
                  },
                  nullptr, measureOnGrid};
    QStringList tapahtumat;
    std::vector<Connection> yhteydet;
    // In the face, in the ring around it, and to the right of the 150 pixel wide button.
    const QPoint kasvo{70, 50}, rengas{3, 50}, ulkona{300, 50};
};

TEST_F(Napin_testi, the_face_turns_the_frame_yellow_and_the_ring_counts_as_outside)
{
    Liiku(nappi, kasvo);
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 255, 0));
    Liiku(nappi, rengas);
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 0, 0));
    // Going straight from the face to the ring raises leave twice; after a click, as the next test
    // expects, it comes once.
    EXPECT_EQ(tapahtumat, QStringList({"enter", "leave", "leave"}));
}

TEST_F(Napin_testi, a_click_raises_down_up_and_click_and_the_frame_rests_after_leaving)
{
    Liiku(nappi, kasvo);
    Paina(nappi, kasvo);
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 0, 0)) << "held: flat frame colour";
    Päästä(nappi, kasvo);
    // Held, the frame has the same red as at rest, so the yellow here shows that the released
    // button still counts the pointer as on its face.
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 255, 0));
    // Straight out after the release: the rest frame comes back.
    Liiku(nappi, rengas);
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 0, 0));
    EXPECT_EQ(tapahtumat, QStringList({"enter", "down", "up", "click", "leave"}));
}

TEST_F(Napin_testi, dragged_off_it_looks_released_and_raises_nothing_until_back_inside)
{
    nappi.Aseta_pallon_näkyvyys(true);
    Liiku(nappi, kasvo);
    // Kept from before the press as the measure of the resting ball: held, the ball is narrower
    // and starts further right, and dragging off must bring back exactly this rectangle.
    const QRectF pallo = nappi.Malli().Pallon_alue();
    Paina(nappi, kasvo);
    EXPECT_TRUE(nappi.Malli().Painettu());
    EXPECT_LT(nappi.Malli().Pallon_alue().width(), pallo.width());
    EXPECT_GT(nappi.Malli().Pallon_alue().left(), pallo.left());

    Liiku(nappi, ulkona, Qt::LeftButton);
    EXPECT_FALSE(nappi.Malli().Painettu());
    EXPECT_EQ(nappi.Malli().Pallon_alue(), pallo);
    Päästä(nappi, ulkona);
    EXPECT_FALSE(tapahtumat.contains("up"));

    // This press starts outside and the drag brings the pointer in. The release outside raised no
    // "up", so the single one counted below is from the release on the face.
    Paina(nappi, ulkona);
    Liiku(nappi, kasvo, Qt::LeftButton);
    Päästä(nappi, kasvo);
    EXPECT_EQ(tapahtumat.count("up"), 1) << "a release after moving back in counts";
}

TEST_F(Napin_testi, a_gradient_frame_turns_once_on_entering_and_back_on_leaving_also_after_a_click)
{
    nappi.Aseta_kehyksen_tyyli(1);
    const QImage lepo = nappi.Malli().Kehys();
    Liiku(nappi, kasvo);
    EXPECT_EQ(nappi.Malli().Ominaisuudet().CharacterizingAngle, 225);
    const QImage kohdistettu = nappi.Malli().Kehys();
    // Darkest at the top right at rest, at the bottom left under the pointer.
    EXPECT_LT(lepo.pixelColor(148, 1).lightness(), lepo.pixelColor(1, 98).lightness());
    EXPECT_LT(kohdistettu.pixelColor(1, 98).lightness(), kohdistettu.pixelColor(148, 1).lightness());

    Paina(nappi, kasvo);
    Päästä(nappi, kasvo);
    // One pixel further raises enter a second time. If each enter turned the frame by half a turn,
    // 225 + 180 would bring it back to the resting 45, so a frame already turned must stay as it
    // is.
    Liiku(nappi, {71, 50});
    EXPECT_EQ(nappi.Malli().Ominaisuudet().CharacterizingAngle, 225) << "the move after a click enters again";
    EXPECT_EQ(nappi.Malli().Kehys(), kohdistettu);
    EXPECT_EQ(tapahtumat.count("enter"), 2);
    Liiku(nappi, rengas);
    EXPECT_EQ(nappi.Malli().Ominaisuudet().CharacterizingAngle, 45);
    EXPECT_EQ(nappi.Malli().Kehys(), lepo);
}

TEST_F(Napin_testi, disabled_it_ignores_the_mouse_but_keeps_its_look_tooltip_and_keys)
{
    nappi.Aseta_vihjeteksti("Harjoitus 1");
    nappi.Aseta_käytössä(false);
    // Sent directly, so the test does not have to wait for the hover delay.
    QHelpEvent kasvolla(QEvent::ToolTip, kasvo, nappi.mapToGlobal(kasvo));
    QApplication::sendEvent(&nappi, &kasvolla);
    EXPECT_EQ(QToolTip::text(), "Harjoitus 1");
    EXPECT_TRUE(nappi.Vihje_kohdassa(rengas).isEmpty()) << "the ring is outside the button, also for the tooltip";

    Liiku(nappi, kasvo);
    Paina(nappi, kasvo);
    Päästä(nappi, kasvo);
    // Red is the rest colour: the disabled button did not light up under the pointer, and the one
    // event noted below is the key's.
    EXPECT_EQ(Kehyksen_väri(), QColor(255, 0, 0));
    QKeyEvent näppäin(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&nappi, &näppäin);
    EXPECT_EQ(tapahtumat, QStringList({"keydown"}));
}

TEST_F(Napin_testi, refreshes_restore_the_face_so_text_and_bar_are_drawn_once)
{
    auto& o = nappi.Muokkaa();
    // Without this flag the face would show TopColor instead of the picture.
    o.TopPicture = true;
    o.toptext = "7";
    o.ProgressBarVisible = true;
    nappi.Aseta_edistymispalkin_arvo(50);
    nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
    nappi.Päivitä_yläkuva();
    const QImage kerran = nappi.Malli().Kuvan_näkymä();
    // Each refresh has to start from a face without text and bar. Drawn over the last result, a
    // second layer of text would thicken its smoothed edges and the pictures would differ.
    nappi.Päivitä_yläkuva();
    nappi.Päivitä_yläkuva();
    EXPECT_EQ(nappi.Malli().Kuvan_näkymä(), kerran);
    EXPECT_EQ(latauksia, 1) << "an unchanged key and size load nothing again";

    nappi.resize(200, 120);
    nappi.Päivitä_yläkuva();
    EXPECT_EQ(latauksia, 2);
    // The face is 13 pixels smaller than the button each way: 200 - 13 and 120 - 13.
    EXPECT_EQ(nappi.Malli().Kuvan_näkymä().size(), QSize(187, 107));
}

TEST_F(Napin_testi, without_its_picture_flag_the_face_shows_its_colour)
{
    nappi.Muokkaa().TopColor = QColor(0, 128, 0);
    nappi.Hae_yläkuva({"pin.kiz", 2, {}, 1});
    nappi.Päivitä_yläkuva();
    // The middle of the 137 x 87 face, where the loaded picture would be blue.
    EXPECT_EQ(nappi.Malli().Kuvan_näkymä().pixelColor(68, 43), QColor(0, 128, 0));
}

TEST_F(Napin_testi, drawing_on_its_own_image_centres_the_text_at_the_top)
{
    auto& o = nappi.Muokkaa();
    o.TopPictureAutoRedraw = true;
    o.toptext = "ii";
    o.toptextColor = Qt::white;
    o.toptextLeft = o.toptextTop = 0;
    nappi.Päivitä_yläkuva();
    // Two grid characters of 15 points: 30 pixels wide round the middle of 137, 30 high from the top.
    const QImage näkymä = nappi.Malli().Kuvan_näkymä();
    // Tells whether a pure white pixel lies in columns x0 to x1 - 1 and rows y0 to y1 - 1.
    const auto valkoista = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (näkymä.pixelColor(x, y) == QColor(Qt::white))
                    return true;
        return false;
    };
    // 30 pixels round the middle, 68.5, run from 53.5 to 83.5. The two strips that must stay free
    // of white keep about 8 pixels away from that on either side.
    EXPECT_TRUE(valkoista(53, 84, 0, 30));
    EXPECT_FALSE(valkoista(0, 45, 0, näkymä.height()));
    EXPECT_FALSE(valkoista(92, näkymä.width(), 0, näkymä.height()));
}

TEST_F(Napin_testi, a_tiled_face_stays_tiled_through_refreshes_and_a_resize)
{
    nappi.Muokkaa().TopPicture = true;
    // Counts the colour changes along row 2. It begins at column 1 because each pixel is compared
    // with the one to its left.
    const auto vaihdoksia = [this] {
        const QImage näkymä = nappi.Malli().Kuvan_näkymä();
        int määrä = 0;
        for (int x = 1; x < näkymä.width(); ++x)
            määrä += näkymä.pixelColor(x, 2) != näkymä.pixelColor(x - 1, 2);
        return määrä;
    };
    nappi.Pinnoita_yläkuva({"pin.kiz", 17, {}, 1});
    // Refreshed twice, as a later refresh must tile again and not stretch one picture over the
    // face.
    nappi.Päivitä_yläkuva();
    nappi.Päivitä_yläkuva();
    // 136 pixels of 17-pixel tiles: two changes of colour a tile.
    EXPECT_GE(vaihdoksia(), 12);
    nappi.resize(220, 100);
    nappi.Päivitä_yläkuva();
    nappi.Päivitä_yläkuva();
    EXPECT_GE(vaihdoksia(), 20);
}

TEST_F(Napin_testi, the_bar_is_drawn_on_the_face_by_its_own_refresh)
{
    nappi.Muokkaa().TopPicture = true;
    nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
    nappi.Päivitä_yläkuva();
    // Counts the pixels in the exact colour of the bar's fill, which the red and blue picture does
    // not contain.
    const auto vihreää = [this] {
        const QImage näkymä = nappi.Malli().Kuvan_näkymä();
        int määrä = 0;
        for (int y = 0; y < näkymä.height(); ++y)
            for (int x = 0; x < näkymä.width(); ++x)
                määrä += näkymä.pixelColor(x, y) == QColor(0, 192, 0);
        return määrä;
    };
    EXPECT_EQ(vihreää(), 0);
    nappi.Muokkaa().ProgressBarVisible = true;
    nappi.Aseta_edistymispalkin_arvo(100);
    EXPECT_EQ(vihreää(), 0) << "a set only stores";
    // The bar must appear through this call alone, without another Päivitä_yläkuva().
    nappi.Päivitä_edistymispalkki();
    EXPECT_GT(vihreää(), 50);
}

TEST_F(Napin_testi, a_show_time_counts_from_the_hosts_set_and_not_from_a_load)
{
    EXPECT_FALSE(nappi.Vihjeen_näyttöaika());
    nappi.Aseta_vihjeen_näyttöaika(5000);
    EXPECT_EQ(nappi.Vihjeen_näyttöaika(), 5000);
    Ominaisuusvarasto varasto;
    nappi.Tallenna(varasto);
    EXPECT_EQ(varasto.value("ToolTipShowTime").toInt(), 5000);
    varasto.insert("BallRounding", 20);
    // Loading brings both properties back but ends the host's own setting, so afterwards the
    // stored 5000 is not the time in effect.
    nappi.Lataa(varasto);
    EXPECT_EQ(nappi.Malli().Ominaisuudet().ToolTipShowTime, 5000);
    EXPECT_EQ(nappi.Malli().Ominaisuudet().BallRounding, 20);
    EXPECT_FALSE(nappi.Vihjeen_näyttöaika()) << "the tooltip keeps its default until the host sets the time again";
}

TEST_F(Napin_testi, the_held_face_shows_all_of_its_picture_shrunk)
{
    nappi.Muokkaa().TopPicture = true;
    nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
    nappi.Päivitä_yläkuva();
    // At rest the red edge of the enlarged picture lies partly outside the view; held, all of it shows.
    const auto reunaa = [this] {
        const QImage näkymä = nappi.Malli().Kuvan_näkymä();
        // Measures the red edge in row 50, from the left up to the first pixel that is not pure
        // red. The width check ends the loop if the whole row is red.
        int x = 0;
        while (x < näkymä.width() && näkymä.pixelColor(x, 50) == QColor(Qt::red))
            ++x;
        return x;
    };
    const int levossa = reunaa();
    Liiku(nappi, kasvo);
    Paina(nappi, kasvo);
    EXPECT_GT(reunaa(), levossa);
    Päästä(nappi, kasvo);
    EXPECT_EQ(reunaa(), levossa);
}

TEST_F(Napin_testi, a_look_painted_again_is_the_same_and_any_change_of_what_it_shows_paints_anew)
{
    // The button keeps a picture of each look it painted: a look must come back as it was, and a picture kept
    // from before a change must never show after it.
    auto& o = nappi.Muokkaa();
    o.TopPicture = true;
    o.toptext = "7";
    nappi.Aseta_pallon_näkyvyys(true);
    nappi.Hae_yläkuva({"paitau.kiz", 1, {}, 1});
    nappi.Päivitä_yläkuva();
    // grab() renders the whole button, so these pictures cover frame, face, text and ball
    // together.
    const QImage levossa = nappi.grab().toImage();
    Liiku(nappi, kasvo);
    const QImage osoitettu = nappi.grab().toImage();
    EXPECT_NE(osoitettu, levossa);
    Paina(nappi, kasvo);
    EXPECT_NE(nappi.grab().toImage(), osoitettu);
    Päästä(nappi, kasvo);
    EXPECT_EQ(nappi.grab().toImage(), osoitettu);
    Liiku(nappi, rengas);
    EXPECT_EQ(nappi.grab().toImage(), levossa);

    // Each change stays in force for those after it and is compared with a picture taken just
    // before it. The ball colour is written to the properties and followed by a plain update(), so
    // the painting itself has to notice that a kept picture no longer fits.
    const std::vector<std::pair<const char*, std::function<void()>>> muutokset = {
        {"text", [&] { o.toptext = "7777", nappi.Päivitä_yläkuva(false); }},
        {"bar",
         [&] { o.ProgressBarVisible = true, nappi.Aseta_edistymispalkin_arvo(60), nappi.Päivitä_yläkuva(false); }},
        {"face colour", [&] { o.TopPicture = false, o.TopColor = QColor(0, 128, 0), nappi.Päivitä_yläkuva(false); }},
        {"ball colour", [&] { o.BallColor = QColor(200, 0, 200), nappi.update(); }},
        {"frame colour", [&] { nappi.Aseta_kehyksen_väri(QColor(0, 0, 90)); }},
        {"rounding", [&] { nappi.Aseta_kehyksen_pyöristys(40); }},
        {"size", [&] { nappi.resize(160, 100); }},
    };
    for (const auto& [mikä, muuta] : muutokset) {
        const QImage ennen = nappi.grab().toImage();
        muuta();
        EXPECT_NE(nappi.grab().toImage(), ennen) << mikä;
    }
}

TEST(Näppäinmalli, the_bar_lies_by_its_shares_and_fills_by_its_value)
{
    // The model takes its size in twips, 15 to a pixel, and the frame uses up 200 of them each
    // way.
    Näppäinmalli malli([](const Kuvalähde&) { return Kaksivärinen({8, 8}); });
    malli.Aseta_koko({3200, 1700}); // the face is 3000 x 1500 twips, 200 x 100 pixels
    malli.Muokkaa().ProgressBarVisible = true;
    malli.Aseta_edistymispalkin_arvo(50);
    malli.Hae_yläkuva({"x", 1, {}, 1});
    malli.Päivitä_yläkuva();
    const QImage pinta = malli.Kuvan_näkymä();
    // L = 22, T = 75, A = 15, B = 170, c = 2, n = 163: the fill runs from 25 to 106.
    const QPoint siirto(9, 4); // the normal view starts 4 % into the enlarged face
    // Half of the inner length 163 is 81.5, and 25 + 81 gives 106. The samples lie near both ends
    // of the fill and just past it.
    EXPECT_EQ(pinta.pixelColor(QPoint(30, 82) - siirto), QColor(0, 192, 0));
    EXPECT_EQ(pinta.pixelColor(QPoint(104, 82) - siirto), QColor(0, 192, 0));
    EXPECT_EQ(pinta.pixelColor(QPoint(110, 82) - siirto), QColor(207, 207, 207));

    // Vertical, 20 thick (a fifth of the height) and 60 long (three tenths of the width), from 20, 10: the
    // inner length is 55, so half of it fills from y = 66 up to 38.
    auto& o = malli.Muokkaa();
    o.ProgressBarDirection = 2;
    o.ProgressBarLeft = o.ProgressBarTop = 0.1f;
    o.ProgressBarWidth = 0.2f;
    o.ProgressBarHeight = 0.3f;
    malli.Päivitä_yläkuva();
    const QImage pysty = malli.Kuvan_näkymä();
    // The value is still 50: half of 55 is about 28, and 66 - 28 gives 38. Rows 64 and 41 are
    // therefore filled and row 20 is not, which also shows that the bar grows upwards.
    EXPECT_EQ(pysty.pixelColor(QPoint(30, 64) - siirto), QColor(0, 192, 0));
    EXPECT_EQ(pysty.pixelColor(QPoint(30, 41) - siirto), QColor(0, 192, 0));
    EXPECT_EQ(pysty.pixelColor(QPoint(30, 20) - siirto), QColor(207, 207, 207));
}

// On a screen of two device pixels to a pixel the frame, face and ball are composed at that resolution: a picture of
// twice the face's pixels keeps its finest detail, and the bar lies where it lies on an ordinary screen.
TEST(Näppäinmalli, on_a_scaled_screen_the_button_is_composed_at_the_screens_resolution)
{
    // A checkerboard of single pixels, twice the enlarged face of 216 x 108.
    QImage ruudut(432, 216, QImage::Format_RGB32);
    // Neighbours in a row differ, but every second pixel is alike. Picking every other pixel for
    // the ordinary 216 x 108 therefore leaves a row of one colour.
    for (int y = 0; y < ruudut.height(); ++y)
        for (int x = 0; x < ruudut.width(); ++x)
            ruudut.setPixelColor(x, y, (x + y) % 2 == 0 ? Qt::black : Qt::white);
    // Builds the same button at either resolution, so a difference between the two comes from
    // Aseta_tarkkuus. The loader refers to ruudut, which must outlive the models.
    const auto koosta = [&](double tarkkuus) {
        auto malli = std::make_unique<Näppäinmalli>([&](const Kuvalähde&) { return ruudut; });
        malli->Aseta_tarkkuus(tarkkuus);
        malli->Aseta_koko({3200, 1700}); // the face is 200 x 100 pixels
        malli->Muokkaa().TopPicture = true;
        malli->Muokkaa().ProgressBarVisible = true;
        malli->Aseta_edistymispalkin_arvo(50);
        malli->Hae_yläkuva({"x", 1, {}, 1});
        malli->Päivitä_yläkuva();
        return malli;
    };
    const auto vaihdoksia = [](const QImage& kuva, int y) {
        int määrä = 0;
        for (int x = 1; x < kuva.width(); ++x)
            määrä += kuva.pixelColor(x, y) != kuva.pixelColor(x - 1, y);
        return määrä;
    };
    const auto tavallinen = koosta(1);
    const auto tarkka = koosta(2);
    const QImage kasvot = tarkka->Kuvan_näkymä();
    EXPECT_EQ(kasvot.size(), QSize(400, 200));
    EXPECT_EQ(kasvot.deviceIndependentSize(), QSizeF(200, 100));
    // 3200 / 15 and 1700 / 15 are 213.3 and 113.3. They become whole pixels before the doubling;
    // rounding after it would give 427 x 227.
    EXPECT_EQ(tarkka->Kehys().size(), QSize(2 * 213, 2 * 113));
    EXPECT_EQ(tarkka->Kehys().deviceIndependentSize(), QSizeF(tavallinen->Kehys().size()));
    // 400 pixels allow 399 changes at most. Row 20 here and row 10 on the ordinary screen are the
    // same height on the button, above the bar.
    EXPECT_GT(vaihdoksia(kasvot, 20), 350) << "every device pixel of the picture shows";
    EXPECT_LT(vaihdoksia(tavallinen->Kuvan_näkymä(), 10), 5) << "an ordinary screen shows every other one";
    // The bar's fill from 25 to 106 and its grey beyond, each at twice its place.
    const QPoint siirto(9, 4);
    // The shift is in ordinary pixels, so it comes off before the doubling: (21, 78) becomes (42,
    // 156).
    EXPECT_EQ(kasvot.pixelColor((QPoint(30, 82) - siirto) * 2), QColor(0, 192, 0));
    EXPECT_EQ(kasvot.pixelColor((QPoint(104, 82) - siirto) * 2), QColor(0, 192, 0));
    EXPECT_EQ(kasvot.pixelColor((QPoint(110, 82) - siirto) * 2), QColor(207, 207, 207));
}

TEST(Näppäinmalli, font_searches_keep_their_own_bounds)
{
    Näppäinmalli malli([](const Kuvalähde&) { return QImage(); }, measureOnGrid);
    malli.Aseta_koko({30000, 30000}); // a face big enough for any size
    EXPECT_EQ(malli.Ylätekstin_suurin_fonttikoko("1", 0, 0), 69) << "the upper bound itself is never tried";
    // This leaves a face of 100 twips, under 7 pixels, too narrow for nine characters; the search
    // still answers 8 and not 0.
    malli.Aseta_koko({300, 300});
    EXPECT_EQ(malli.Ylätekstin_suurin_fonttikoko("Harjoitus", 0, 0), 8);
    // The ball is 815 twips, 54 pixels: three grid characters reach 40.5 pixels at size 14.
    EXPECT_EQ(malli.Pallon_suurin_fonttikoko("123"), 14);
    malli.Aseta_pallon_leveys(30000);
    // With room for any size the ball's search falls back to 5, where the face's search gave 69.
    EXPECT_EQ(malli.Pallon_suurin_fonttikoko("1"), 5) << "never reached up to the limit";
    // The searches return a size without storing it: the property holds none of the answers above.
    EXPECT_EQ(malli.Ominaisuudet().BallTextFontSize, 15);
}

} // namespace
} // namespace orvi
