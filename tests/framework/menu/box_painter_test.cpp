// The painting of a menu box's rows.

#include "framework/menu/box_painter.h"
#include "framework/menu/shades.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace orvi {
namespace {

constexpr int Leveys = 300, Korkeus = 30, Tulosleveys = 80;

/// One exercise row with a segmented bar of this result, painted; the separators are counted across the bar's
/// middle, in the row's dark shade.
int Erottimia(int prosentti, int pätkiä)
{
    const QColor tausta(70, 110, 160);
    Valikkolaatikko laatikko{
        .Rivit = {{.Teksti = "Harjoitus",
                   .Tausta = tausta,
                   .Tekstiväri = Qt::white,
                   .Harjoitus = Harjoitusrivin_ulkoasu{.Palkkikenttä = true,
                                                       .Palkki = Tulospalkki{prosentti, pätkiä, Qt::yellow}}}},
        .Mitat = {.Rivimäärä = 1,
                  .Rivikorkeus = Korkeus,
                  .Valikkoleveys = Leveys,
                  .Tulosleveys = Tulosleveys,
                  .Näkyvät_rivit = 1}};
    QImage kuva(laatikko.Alue().size(), QImage::Format_RGB32);
    kuva.fill(Qt::white);
    {
        QPainter painter(&kuva);
        Piirrä_valikko(painter, laatikko, kuva.rect(), Valikkotyyli{}, false, false);
    }
    const QRgb tumma = Laske_sävyt(tausta).Tumma50.rgb();
    const int y = 1 + Korkeus / 2;
    int erottimia = 0;
    for (int x = Leveys - Tulosleveys; x < Leveys; ++x)
        erottimia += kuva.pixel(x, y) == tumma && kuva.pixel(x - 1, y) != tumma;
    return erottimia;
}

// The bar is cut in fifths, and each full fifth ends in a separator: 80 % has four, a full bar five.
TEST(BoxPainter, ASegmentedBarHasASeparatorAtTheEndOfEachFullFifth)
{
    for (const auto& [prosentti, pätkiä] : {std::pair{20, 1}, {40, 2}, {80, 4}, {100, 5}})
        EXPECT_EQ(Erottimia(prosentti, pätkiä), pätkiä) << prosentti;
}

} // namespace
} // namespace orvi
