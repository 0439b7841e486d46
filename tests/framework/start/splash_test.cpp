#include "framework/start/splash.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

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

TEST(Splash, StaysUntilTheNextWindowIsUpAndThenGoes)
{
    const QPointer<frmKäynnistys> splash = new frmKäynnistys(Aseta_tuotetiedot(Ohjelma::Kielivo));
    splash->Lisää_tilarivi("Ladataan harjoitustietokanta...");
    splash->Väistä_seuraavaa_ikkunaa();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(splash) << "gone with nothing else on the screen";
    EXPECT_TRUE(splash->isVisible());

    QWidget next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    delete splash;
}

} // namespace
} // namespace orvi
