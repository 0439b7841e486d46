#include "programs/mettiset/menu/word_test_page.h"

#include "platform/ui/units.h"

#include "programs/mettiset/controls/mouse.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Aloitusruudut, three_squares_a_row_spread_with_their_gaps)
{
    // A margin of 9000 / 40 = 225 above and below, strips of 9000 x 2850: boxes of 2933 x 2750 squared to 2750,
    // the gaps round(50 + 3 x 183 / 4) = 187.
    const auto ruudut = Aloitusruudut(9000, 9000);
    EXPECT_EQ(ruudut[0], QRect(187, 275, 2750, 2750));
    EXPECT_EQ(ruudut[2], QRect(187 * 3 + 2 * 2750, 275, 2750, 2750));
    EXPECT_EQ(ruudut[4], QRect(187 * 2 + 2750, 225 + 2850 + 50, 2750, 2750));
    EXPECT_EQ(ruudut[8].top(), 225 + 2 * 2850 + 50);
}

// On a wide page, as 1920 x 1080 gives, the squares take their strips' whole height; the top row and the bottom one
// still keep clear of the bars by more than a fortieth of the page.
TEST(Aloitusruudut, keep_clear_of_the_pages_top_and_bottom)
{
    for (const QSize sivu : {QSize(28800, 14925), QSize(15360, 10020)}) {
        const auto ruudut = Aloitusruudut(sivu.width(), sivu.height());
        EXPECT_GE(ruudut[0].top(), sivu.height() / 40 + 40) << sivu.width();
        EXPECT_LE(ruudut[8].bottom() + 1, sivu.height() - sivu.height() / 40 - 40) << sivu.width();
    }
}

QImage Kuva(const Kuvalähde& lähde)
{
    QImage kuva(100, 100, QImage::Format_RGB32);
    kuva.fill(lähde.paketti == "pin.kiz" ? QColor(0xB9, 0xDE, 0xC1) : QColor(0x2F, 0x6F, 0xB0));
    if (lähde.paketti == "Genpics.ozz") {
        QPainter piirtäjä(&kuva);
        piirtäjä.setPen(Qt::white);
        piirtäjä.setFont(QFont("Arial", 40, QFont::Bold));
        piirtäjä.drawText(kuva.rect(), Qt::AlignCenter, QString::number(lähde.numero));
    }
    return kuva;
}

TEST(Sanakokeiden_alku, hyphens_fade_box_8_and_it_then_starts_nothing)
{
    Sanakokeiden_alku sivu(Kuva, {"Valitse aihepiiri", "Käytä tavuviivoja", "Älä käytä tavuviivoja"});
    sivu.resize(660, 600);
    sivu.show();
    std::vector<int> valitut;
    bool tavuviivat = false;
    const Connection yhteys = sivu.Sanakoe_valittu.connect([&](int b) { valitut.push_back(b); });
    const Connection muutos = sivu.Tavuviivat_muuttuivat.connect([&](bool päällä) { tavuviivat = päällä; });

    const QRect kahdeksas = toPixels(sivu.Ruutu(8));
    const QColor ennen = sivu.Ruudun_kuva(8).pixelColor(5, 5);
    Päästä(sivu, kahdeksas.center());
    Päästä(sivu, toPixels(sivu.Ruutu(4)).topLeft() + QPoint(2, 2));

    CheckBox& ruutu = sivu.Tavuviivaruutu();
    Paina(ruutu, ruutu.rect().center());
    Päästä(ruutu, ruutu.rect().center());
    EXPECT_TRUE(tavuviivat);
    EXPECT_EQ(sivu.Ruudun_kuva(8).pixelColor(5, 5),
              QColor(std::min(255, ennen.red() + 150), std::min(255, ennen.green() + 150), 255));
    Päästä(sivu, kahdeksas.center());
    Päästä(sivu, toPixels(sivu.Ruutu(0)).center());
    EXPECT_EQ(valitut, std::vector<int>({8, 0}));
    // The faded box says why it starts nothing.
    QString selite;
    const Connection selitys = sivu.Osoittimen_selite.connect([&](const QString& teksti) { selite = teksti; });
    Liiku(sivu, kahdeksas.center());
    EXPECT_TRUE(selite.startsWith("Piilosanoja ei voi pelata tavuviivoin.")) << selite.toStdString();
    Liiku(sivu, toPixels(sivu.Ruutu(0)).center());
    EXPECT_EQ(selite, "") << "the test page's own hint, empty here";

    const QRect nappi = sivu.Aihepiirinappi().geometry();
    EXPECT_EQ(nappi.width(), toPixels(sivu.Ruutu(4)).width());
    EXPECT_GT(ruutu.y(), nappi.bottom());
    EXPECT_LT(ruutu.y() + ruutu.height(), toPixels(sivu.Ruutu(6)).top());
    const QImage kuva = sivu.grab().toImage();
    QDir().mkpath(QT_TESTCASE_BUILDDIR "/../screens");
    kuva.save(QT_TESTCASE_BUILDDIR "/../screens/mettiset-word-tests.png");
}

// From the keyboard: the arrows move a mark round the topic button, a digit marks that test, Enter starts it; test 8
// starts nothing with hyphens on, as a click does.
TEST(Sanakokeiden_alku, the_keyboard_marks_a_box_and_enter_starts_its_test)
{
    Sanakokeiden_alku sivu(Kuva, {});
    sivu.resize(660, 600);
    sivu.show();
    std::vector<int> valitut;
    const Connection yhteys = sivu.Sanakoe_valittu.connect([&](int b) { valitut.push_back(b); });
    const auto näppäile = [&](Qt::Key näppäin) {
        QKeyEvent painallus(QEvent::KeyPress, näppäin, Qt::NoModifier);
        QApplication::sendEvent(&sivu, &painallus);
    };
    näppäile(Qt::Key_Return); // nothing marked yet
    näppäile(Qt::Key_Right);
    EXPECT_EQ(sivu.Merkitty_ruutu(), 0);
    näppäile(Qt::Key_Down);
    näppäile(Qt::Key_Right); // past the topic button
    EXPECT_EQ(sivu.Merkitty_ruutu(), 5);
    näppäile(Qt::Key_Space);
    näppäile(Qt::Key_8);
    EXPECT_EQ(sivu.Merkitty_ruutu(), 8);
    sivu.Aseta_tavuviivat(true);
    näppäile(Qt::Key_Return);
    näppäile(Qt::Key_4);
    näppäile(Qt::Key_Return);
    EXPECT_EQ(valitut, std::vector<int>({5, 3}));
}

// Each box's tooltip tells its own kind of test, and goes as the pointer leaves that box, so that the next box hovered
// tells its own.
TEST(Sanakokeiden_alku, a_boxs_tooltip_tells_its_test_and_leaves_with_the_pointer)
{
    Sanakoesivun_vihjeet vihjeet;
    for (int b = 0; b < 9; ++b)
        vihjeet.ruutujen_vihjeet[b] = "koe " + QString::number(b);
    Sanakokeiden_alku sivu(Kuva, vihjeet);
    sivu.resize(660, 600);
    sivu.show();
    const auto vihje = [&](int b) {
        const QPoint kohta = toPixels(sivu.Ruutu(b)).center();
        QHelpEvent tapahtuma(QEvent::ToolTip, kohta, sivu.mapToGlobal(kohta));
        QApplication::sendEvent(&sivu, &tapahtuma);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(vihje(0), "Käynnistä harjoitus\nkoe 0");
    EXPECT_EQ(vihje(6), "Käynnistä harjoitus\nkoe 6");
    sivu.Aseta_tavuviivat(true);
    EXPECT_TRUE(vihje(8).startsWith("Piilosanoja ei voi pelata tavuviivoin.")) << vihje(8).toStdString();

    ASSERT_EQ(vihje(1), "Käynnistä harjoitus\nkoe 1");
    const QPoint välissä = toPixels(sivu.Ruutu(1)).bottomLeft() + QPoint(0, 3);
    QMouseEvent liike(QEvent::MouseMove, välissä, sivu.mapToGlobal(välissä), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&sivu, &liike);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) << "off its box";
}

} // namespace
} // namespace orvi
