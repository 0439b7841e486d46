#include "framework/start/splash.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Splash, AProgramsPictureTakesThePlaceOfTheNamePlate)
{
    frmKäynnistys splash(Aseta_tuotetiedot(Ohjelma::Mettiset));
    QImage picture(96, 34, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x80, 0x34));
    splash.Aseta_kuva(picture, "versio 1.0 NET");
    splash.Lisää_tilarivi("Ladataan sanastot...");
    const QImage shown = splash.grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 40), QColor(0x12, 0x80, 0x34));
}

} // namespace
} // namespace orvi
