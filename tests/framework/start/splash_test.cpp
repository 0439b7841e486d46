/*
 * Checks the start window: a picture made in the background takes the name plate's place, loading
 * goes on without it, and the window stays until another is up. Since the picture comes at its own
 * time, the tests wait for the colour of one painted pixel instead of looking once.
 */
#include "framework/start/splash.h"

#include "platform/ui/colours.h"
#include "support/patience.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

namespace orvi {
namespace {

/// The middle of the window's picture, once it has been painted.
QColor paintedPicture(frmKäynnistys& splash)
{
    // grab() paints the widget into a pixmap, so no screen contents are read; the pixel lies in
    // the middle, 40 down from the top.
    const QImage shown = splash.grab().toImage();
    return shown.pixelColor(shown.width() / 2, 40);
}

TEST(Splash, AProgramsPictureTakesThePlaceOfTheNamePlate)
{
    frmKäynnistys splash(Aseta_tuotetiedot(Ohjelma::Mettiset));
    QImage picture(96, 34, QImage::Format_RGB32);
    picture.fill(QColor(0x12, 0x80, 0x34));
    splash.Aseta_kuva([picture] { return picture; }, "versio 1.0");
    splash.Lisää_tilarivi("Ladataan sanastot...");
    EXPECT_TRUE(QTest::qWaitFor([&] { return paintedPicture(splash) == QColor(0x12, 0x80, 0x34); }, patienceMs));
}

TEST(Splash, TheLoadingNeverWaitsForThePicture)
{
    frmKäynnistys splash(Aseta_tuotetiedot(Ohjelma::Mettiset));
    // Declared after the window, so it is destroyed first: if the ASSERT below fails, the broken
    // promise wakes the waiting picture maker.
    std::promise<void> release;
    splash.Aseta_kuva(
        [made = release.get_future().share()] {
            made.wait();
            QImage picture(96, 34, QImage::Format_RGB32);
            picture.fill(Qt::red);
            return picture;
        },
        "versio 1.0");
    splash.Lisää_tilarivi("Ladataan valikkotietokanta...");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash, patienceMs));
    splash.Lisää_tilarivi("Ladataan harjoitustietokanta...");
    // The maker is still held back here, so this line is reached only if loading did not wait for
    // it.
    EXPECT_NE(paintedPicture(splash), QColor(Qt::red));

    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paintedPicture(splash) == QColor(Qt::red); }, patienceMs));
}

TEST(Splash, APictureThatCannotBeMadeLeavesTheNamePlate)
{
    frmKäynnistys plate(Aseta_tuotetiedot(Ohjelma::Mettiset));
    plate.Lisää_tilarivi("Ladataan sanastot...");
    // Waits until the plate is really drawn; otherwise two blank windows would compare as equal
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintedPicture(plate) != paperColour; }, patienceMs));

    frmKäynnistys splash(Aseta_tuotetiedot(Ohjelma::Mettiset));
    splash.Aseta_kuva([] { return QImage(); }, "versio 1.0");
    splash.Lisää_tilarivi("Ladataan sanastot...");
    EXPECT_TRUE(QTest::qWaitFor([&] { return paintedPicture(splash) == paintedPicture(plate); }, patienceMs));
}

TEST(Splash, StaysUntilTheNextWindowIsUpAndThenGoes)
{
    // QPointer becomes null when the window is deleted, which is how the test sees it go.
    const QPointer<frmKäynnistys> splash = new frmKäynnistys(Aseta_tuotetiedot(Ohjelma::Kielivo));
    splash->Lisää_tilarivi("Ladataan harjoitustietokanta...");
    splash->Väistä_seuraavaa_ikkunaa();
    QCoreApplication::processEvents();
    // processEvents() does not carry out a deferred deletion asked for here, so it is forced; a
    // window that left too early would be gone now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(splash) << "gone with nothing else on the screen";
    EXPECT_TRUE(splash->isVisible());

    QWidget next;
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next, patienceMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    // Does nothing when the window has gone, and cleans up if the check above failed.
    delete splash;
}

} // namespace
} // namespace orvi
