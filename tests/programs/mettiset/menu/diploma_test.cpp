#include "programs/mettiset/menu/diploma.h"

#include "platform/base/numbers.h"

#include "support/grid_measurer.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Todistus, counts_every_tried_exercise_of_every_section_and_grades_the_average)
{
    Luokkataulu luokat;
    luokat[0].Jaksoja = 1;
    luokat[2].Jaksoja = 2;
    Luokkaharjoitukset taulukko;
    taulukko(1, 1, 1).Numero = 1;
    taulukko(1, 1, 2).Numero = 2;
    taulukko(1, 1, 3).Numero = 3;
    taulukko(1, 1, 4).Numero = 4;
    taulukko(3, 2, 5).Numero = 245;
    taulukko(3, 3, 1).Numero = 250; // grade 3 has two sections: not counted
    Oppilastiedosto tulokset;
    tulokset.Suorituskerrat = {{1, 2}, {2, 1}, {4, 1}, {245, 1}, {250, 1}};
    tulokset.Harjoitustulokset[1][0] = 90;
    tulokset.Harjoitustulokset[2][0] = 0;  // tried, but no result: still counted
    tulokset.Harjoitustulokset[3][0] = 40; // left before its end: a result, but no attempt, so not done
    tulokset.Harjoitustulokset[4][0] = Opettajan_luettava_tulos; // done, and the teacher's to read: no score
    tulokset.Harjoitustulokset[245][0] = 75;
    Arvosteluasteikko asteikko;
    asteikko.Portaat = {{49, "tyydyttävä"}, {79, "hyvä"}, {100, "kiitettävä"}};
    const Todistus todistus = Laske_todistus("Aino", luokat, taulukko, tulokset, asteikko);
    EXPECT_EQ(todistus.tehdyt, 4);
    EXPECT_EQ(todistus.arvosana, "hyvä") << "the average of 90, 0 and 75 is 55";
    EXPECT_EQ(Todistuksen_rivit(todistus)[2], "4 harjoitusta ja saanut ");
    EXPECT_EQ(Todistuksen_rivit({"Aino", 0, ""})[0], "ei ole vielä suorittanut ohjelmasta ");
}

TEST(Todistus, the_name_shrinks_into_the_middle_third)
{
    // On the grid a character is s pixels wide and 2 s high: on a page of 780 x 1100 the name must lie between
    // 200 and 586 and be lower than 99 pixels.
    const Todistuksen_asettelu a = Asettele_todistus({"Aino Virtanen", 12, "hyvä"}, {780, 1100}, measureOnGrid);
    EXPECT_EQ(a.nimen_koko, 28);
    EXPECT_EQ(a.nimi.x(), roundToEven((780 - 13 * 28) / 2.0));
    EXPECT_EQ(a.nimi.y(), roundToEven(0.46 * 1100 - 56 - 5.5));
    EXPECT_EQ(a.rivit[0].y(), 528);
    EXPECT_GT(a.rivit[1].y(), a.rivit[0].y());
    const Todistuksen_asettelu pitkä = Asettele_todistus({QString(300, u'x'), 12, "hyvä"}, {780, 1100}, measureOnGrid);
    EXPECT_EQ(pitkä.nimen_koko, 6) << "stops at the smallest size";
}

TEST(Todistus, paints_the_same_page_on_any_device_size)
{
    QImage tausta(78, 110, QImage::Format_RGB32);
    tausta.fill(QColor(0xFA, 0xF7, 0xF0));
    const Todistus todistus{"Aino Virtanen", 12, "hyvä"};
    QImage näyttö(780, 1100, QImage::Format_RGB32);
    QImage suuri(1560, 2200, QImage::Format_RGB32);
    // A scaled screen's page: as many device pixels as the large one, but the page's size in pixels.
    QImage tarkka(1560, 2200, QImage::Format_RGB32);
    tarkka.setDevicePixelRatio(2);
    for (QImage* sivu : {&näyttö, &suuri, &tarkka}) {
        QPainter piirtäjä(sivu);
        Piirrä_todistus(piirtäjä, {780, 1100}, tausta, todistus);
    }
    QDir().mkpath(QT_TESTCASE_BUILDDIR "/../screens");
    näyttö.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-diploma.png");
    // The name's ink lies in the same band, scaled.
    const auto musteen_rivit = [](const QImage& kuva) {
        int ylin = kuva.height(), alin = -1;
        for (int y = 0; y < kuva.height(); ++y)
            for (int x = 0; x < kuva.width(); ++x)
                if (kuva.pixelColor(x, y).lightness() < 100) {
                    ylin = std::min(ylin, y);
                    alin = std::max(alin, y);
                }
        return std::pair{ylin, alin};
    };
    const auto [ylin, alin] = musteen_rivit(näyttö);
    const auto [ylin2, alin2] = musteen_rivit(suuri);
    EXPECT_GT(ylin, 1100 * 0.3);
    EXPECT_NEAR(ylin2, 2 * ylin, 6);
    EXPECT_NEAR(alin2, 2 * alin, 6);
    EXPECT_EQ(musteen_rivit(tarkka), musteen_rivit(suuri));
}

} // namespace
} // namespace orvi
