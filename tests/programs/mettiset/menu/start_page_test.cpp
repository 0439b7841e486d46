/*
 * Shows the start page for one grade with drawn pictures and checks what it makes of the data. The
 * page is sized before Näytä, which is given the sections, their places and their results together
 * with a progress callback. The test then reads the buttons' properties and the section list, and
 * finally moves to, presses and releases a section button to follow the ball and the signal that
 * reports the choice.
 */
#include "programs/mettiset/menu/start_page.h"

#include "programs/mettiset/controls/mouse.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvi {
namespace {

/// Pictures drawn here: a meadow for the grade, soft faces, a gold trophy and a digit on each grade button.
QImage Kuva(const Kuvalähde& lähde)
{
    QImage kuva(lähde.paketti == "lkuv.kiz" ? QSize(640, 400) : QSize(120, 90), QImage::Format_RGB32);
    QPainter piirtäjä(&kuva);
    if (lähde.paketti == "lkuv.kiz") {
        kuva.fill(QColor(0xCF, 0xE8, 0xD4));
    } else if (lähde.paketti == "pokaali.kiz") {
        kuva.fill(QColor(0xF2, 0xC9, 0x4C));
    } else if (lähde.paketti == "Lbtns.ozz") {
        // The digit is worked back from the picture number: a chosen grade has its number plus 7,
        // another its number plus 1. So 9 draws a 2 on dark green and 4 draws a 3 on light green.
        kuva.fill(lähde.numero > 7 ? QColor(0x3E, 0x8E, 0x4F) : QColor(0xB9, 0xDE, 0xC1));
        piirtäjä.setFont(QFont("Arial", 40, QFont::Bold));
        piirtäjä.setPen(Qt::white);
        piirtäjä.drawText(kuva.rect(), Qt::AlignCenter,
                          QString::number(lähde.numero > 7 ? lähde.numero - 7 : lähde.numero - 1));
    } else {
        kuva.fill(QColor(0xFA, 0xF7, 0xF0));
    }
    return kuva;
}

TEST(Aloitussivu, shows_the_grades_sections_at_their_places_and_a_won_section_with_its_trophy)
{
    Aloitussivu sivu(Kuva);
    sivu.resize(1000, 700);
    Aloitussivun_tiedot tiedot;
    tiedot.luokka = tiedot.valittu_luokka = 2;
    tiedot.jaksot.Jaksoja = 3;
    tiedot.jaksot.Jaksot = {"Aakkoset", "Tavut ja sanat", "Sanakoe 2 ja 3"};
    // Places are shares of the page's width and height. The second is 0.6 x 1000 = 600 across and
    // 0.5 x 700 = 350 down, and less half a button, 35, that gives the corner (565, 315) expected
    // below.
    tiedot.paikat[0] = {0.4, 0.3, 0};
    tiedot.paikat[1] = {0.6, 0.5, 0};
    tiedot.paikat[2] = {0.8, 0.7, 0};
    Jakson_tulokset voitettu;
    voitettu.fill(92);
    // Twenty results of 92 win the first section its trophy; the empty ones have nothing done and
    // keep their ball.
    tiedot.tulokset = {voitettu, {}, {}};
    std::vector<int> edistyminen;
    sivu.Näytä(tiedot, [&](int arvo) { edistyminen.push_back(arvo); });
    sivu.show();
    EXPECT_EQ(edistyminen, (std::vector<int>{50, 60, 70})) << "one step a section";
    // 0 is no section's number, so the final check can pass only if the signal has come.
    int valittu = 0;
    const Connection yhteys = sivu.Jakso_valittu.connect([&](int k) { valittu = k; });

    // s = 70: the button is centred on its point.
    EXPECT_EQ(sivu.Jaksonappi(2).geometry(), QRect(565, 315, 70, 70));
    EXPECT_FALSE(sivu.Jaksonappi(4).isVisible());
    EXPECT_TRUE(sivu.Jaksonappi(2).Malli().Ominaisuudet().ballVisible);
    EXPECT_FALSE(sivu.Jaksonappi(1).Malli().Ominaisuudet().ballVisible) << "the trophy hides the ball";
    EXPECT_EQ(sivu.Jaksonappi(1).Malli().Ominaisuudet().TopFileName, "pokaali.kiz; Pokaali1.jpg; 0");
    EXPECT_EQ(sivu.Luokkanappi(2).Malli().Ominaisuudet().TopFileName, "Lbtns.ozz; ; 9");
    EXPECT_EQ(sivu.Luokkanappi(3).Malli().Ominaisuudet().TopFileName, "Lbtns.ozz; ; 4");
    // No grade is framed red, as an error is; the chosen one stands out.
    for (int luokka = 1; luokka <= Luokkia; ++luokka)
        EXPECT_NE(sivu.Luokkanappi(luokka).Malli().Ominaisuudet().frameColor, QColor(255, 0, 0)) << luokka;
    EXPECT_NE(sivu.Luokkanappi(2).Malli().Ominaisuudet().frameColor,
              sivu.Luokkanappi(3).Malli().Ominaisuudet().frameColor);
    ASSERT_EQ(sivu.Luettelo().jaksot.size(), 3u);
    // The digit is joined to the word before it, so the first piece is "Sanakoe 2" and not
    // "Sanakoe".
    EXPECT_EQ(sivu.Luettelo().jaksot[2].sanat.front().first, "Sanakoe 2");

    // Held, the face shows all of its picture and the ball moves in and shrinks; the release opens the section.
    Näppäin& nappi = sivu.Jaksonappi(2);
    // Copied before the press, because the area changes while the button is held and must be back
    // to this after the release.
    const QRectF pallo = nappi.Malli().Pallon_alue();
    // (35, 35) is the middle of the 70 x 70 button, in the button's own coordinates.
    Liiku(nappi, {35, 35});
    Paina(nappi, {35, 35});
    EXPECT_LT(nappi.Malli().Pallon_alue().width(), pallo.width());
    // Grabbed between the press and the release, so that the saved picture shows the held face.
    const QImage kuva = sivu.grab().toImage();
    QDir().mkpath(QT_TESTCASE_BUILDDIR "/../screens");
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-start.png");
    Päästä(nappi, {35, 35});
    EXPECT_EQ(nappi.Malli().Pallon_alue(), pallo);
    EXPECT_EQ(valittu, 2);
}

} // namespace
} // namespace orvi
