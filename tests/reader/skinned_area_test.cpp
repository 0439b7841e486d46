#include "reader/mainwindow/skinned_area.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace orvi {
namespace {

QImage Täyteinen(QColor väri)
{
    QImage kuva(128, 64, QImage::Format_RGB32);
    kuva.fill(väri);
    return kuva;
}

/// An area of 256 x 128 pixels whose pictures are half its size, so that every look is scaled.
struct SkinnedArea : testing::Test {
    Olemusalue alue{nullptr, "Tausta"};
    Olemusnappi* nappi = new Olemusnappi(&alue, "Pic_Nappi2");
    int painettu = 0;

    void SetUp() override
    {
        alue.resize(256, 128);
        alue.Aseta_kuvat({Täyteinen(Qt::white), Täyteinen(Qt::darkBlue), {}});
        nappi->setGeometry(40, 20, 60, 30);
        QObject::connect(nappi, &QAbstractButton::clicked, [this] { ++painettu; });
        alue.show();
    }
    void Paina(Qt::MouseButton painike, QPoint kohta) { QTest::mousePress(nappi, painike, {}, kohta); }
    void Päästä(Qt::MouseButton painike, QPoint kohta) { QTest::mouseRelease(nappi, painike, {}, kohta); }
};

TEST_F(SkinnedArea, AButtonIsCutFromItsAreasPictureAndActsOnlyWhenReleasedInside)
{
    EXPECT_EQ(alue.Lähde(QRectF(nappi->geometry()), Napin_tila::Painettu), QRectF(20, 10, 30, 15))
        << "the same place of the half-size picture";
    Paina(Qt::LeftButton, {5, 5});
    EXPECT_EQ(nappi->Tila(), Napin_tila::Painettu);
    EXPECT_EQ(nappi->grab().toImage().pixelColor(30, 15), QColor(Qt::darkBlue)) << "the pressed look";
    Päästä(Qt::LeftButton, {80, 5});
    EXPECT_EQ(painettu, 0) << "released outside";
    EXPECT_EQ(nappi->Tila(), Napin_tila::Normaali);

    Paina(Qt::LeftButton, {5, 5});
    Päästä(Qt::LeftButton, {60, 30});
    EXPECT_EQ(painettu, 1) << "the edges count as inside";

    Paina(Qt::RightButton, {5, 5});
    Päästä(Qt::RightButton, {5, 5});
    EXPECT_EQ(painettu, 1) << "only the left button";
    nappi->Kaikki_painikkeet(true);
    Paina(Qt::RightButton, {5, 5});
    Päästä(Qt::RightButton, {5, 5});
    EXPECT_EQ(painettu, 2) << "the quit button takes any";

    nappi->setEnabled(false);
    EXPECT_EQ(nappi->Tila(), Napin_tila::Pois_käytöstä);
    nappi->setEnabled(true);
    nappi->Aseta_valittu(true);
    EXPECT_EQ(nappi->Tila(), Napin_tila::Painettu) << "a chosen tab keeps the pressed look";
}

// Of a pressed look only the parts under the buttons are kept, and the pressed button looks as it did; a button
// that a later layout moves away from its part has the pictures read again and cut where it stands now.
TEST_F(SkinnedArea, OnlyThePartsOfAPressedLookUnderItsButtonsAreKept)
{
    int luettu = 0;
    const auto lue = [&] {
        ++luettu;
        return std::array<QImage, 3>{Täyteinen(Qt::white), Täyteinen(Qt::darkBlue), {}};
    };
    const auto painettuna = [&] {
        nappi->Aseta_valittu(true);
        const QColor väri = nappi->grab().toImage().pixelColor(30, 15);
        nappi->Aseta_valittu(false);
        return väri;
    };
    alue.Pidä_nappien_osat(lue);
    EXPECT_TRUE(alue.Kuva(Napin_tila::Painettu).isNull()) << "the whole pressed picture is not kept";
    EXPECT_FALSE(alue.Kuva(Napin_tila::Normaali).isNull());
    EXPECT_EQ(painettuna(), QColor(Qt::darkBlue));
    EXPECT_TRUE(alue.Osa(Napin_tila::Pois_käytöstä, {0, 0, 4, 4}).isNull()) << "no disabled look";

    nappi->setGeometry(42, 21, 60, 30); // a pixel or two, as a new size rounds it
    EXPECT_EQ(painettuna(), QColor(Qt::darkBlue));
    EXPECT_EQ(luettu, 0);
    nappi->setGeometry(160, 80, 60, 30);
    EXPECT_EQ(painettuna(), QColor(Qt::darkBlue));
    EXPECT_EQ(luettu, 1) << "read again for the button's new place";
    EXPECT_TRUE(alue.Kuva(Napin_tila::Painettu).isNull()) << "and cut again";
}

} // namespace
} // namespace orvi
