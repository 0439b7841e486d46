/*
 * Builds one note on a bare page, with an icon and a text box, and checks how the two fit
 * together. The box sets the place, the icon's size shifts the note's corner up and left from it,
 * and the mask and the colours follow. Minimising and opening again must bring back the same box.
 */
#include "reader/services/notes.h"
#include "reader/text/note_widget.h"
#include "support/driver.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Muistilappu_ikkuna, TheBoxLiesOverTheCornerOfItsIconSevenTenthsOfTheIconAway)
{
    Driver driver;
    QWidget teksti;
    teksti.resize(600, 400);
    auto* lappu = new Muistilappu_ikkuna(&teksti, 1, 2, "Muista läksyt.", true);
    QImage kuva(40, 30, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    lappu->Aseta_kuvake(kuva);
    lappu->Aseta_laatikko({200, 100, 150, 90});
    driver.act([&] { teksti.show(); });

    EXPECT_EQ(lappu->Laatikko(), QRect(200, 100, 150, 90));
    // The icon's height gives the horizontal offset and its width the vertical one.
    EXPECT_EQ(lappu->geometry().topLeft(), QPoint(200 - 21, 100 - 28));
    const QPoint kulma = QPoint(200 + 5, 100 + 5) - lappu->pos();
    QWidget* päällä = lappu->childAt(kulma);
    ASSERT_TRUE(päällä);
    EXPECT_TRUE(päällä == lappu->Tekstikenttä() || päällä->parentWidget() == lappu->Tekstikenttä())
        << "the box lies above its icon";
    EXPECT_EQ(lappu->childAt(2, 2)->size(), QSize(40, 30));
    // The note reaches from x = 179 to the box's right edge and is 171 wide, so this point is
    // (169, 2): right of the 40 wide icon and above the box, which begins 28 down.
    EXPECT_FALSE(lappu->mask().contains(QPoint(lappu->width() - 2, 2)))
        << "beside the icon and above the box the text takes the pointer";

    const QPalette väri = lappu->Tekstikenttä()->viewport()->palette();
    EXPECT_EQ(väri.color(QPalette::Base), Rgb_väriksi(Anna_muistilapun_väri(2)));
    EXPECT_EQ(lappu->Tekstikenttä()->palette().color(QPalette::Text), Rgb_väriksi(Anna_muistilapun_tekstiväri(2)));

    // Minimised, the icon alone stays where it was.
    const QPoint paikka = lappu->pos();
    driver.act([&] { lappu->Aseta_auki(false); });
    EXPECT_EQ(lappu->geometry(), QRect(paikka, QSize(40, 30)));
    driver.act([&] { lappu->Aseta_auki(true); });
    // Opening must undo minimising exactly, or a note would creep a little with every round.
    EXPECT_EQ(lappu->Laatikko(), QRect(200, 100, 150, 90));
}

} // namespace
} // namespace orvi
