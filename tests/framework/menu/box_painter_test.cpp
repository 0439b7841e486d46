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

/// A box of these rows, painted whole onto white.
QImage Laatikon_kuva(const std::vector<Rivin_ulkoasu>& rivit, int taso = 1, bool aktiivinen = true,
                     bool liukuvärjäys = false, bool koholla = false, Valikkotyyli tyyli = {})
{
    tyyli.ValikkoTxt.FontSize = 10;
    const Valikkolaatikko laatikko{.Rivit = rivit,
                                   .Mitat = {.Rivimäärä = int(rivit.size()),
                                             .Rivikorkeus = Korkeus,
                                             .Valikkoleveys = Leveys,
                                             .Tulosleveys = Tulosleveys,
                                             .Tekstisarake = 40,
                                             .Näkyvät_rivit = int(rivit.size())},
                                   .Taso = taso,
                                   .Aktiivinen = aktiivinen};
    QImage kuva(laatikko.Alue().size(), QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter painter(&kuva);
    Piirrä_valikko(painter, laatikko, kuva.rect(), tyyli, liukuvärjäys, koholla);
    return kuva;
}

Rivin_ulkoasu Harjoitusrivi(QString teksti = "Sanaluokat")
{
    return {.Teksti = std::move(teksti),
            .Tausta = QColor(70, 110, 160),
            .Tekstiväri = Qt::white,
            .Harjoitus = Harjoitusrivin_ulkoasu{.Merkki = "A", .Merkin_väri = Qt::yellow, .Tulosteksti = "85"}};
}

// The rows of a column share the pictures of their looks: rows alike are painted alike wherever they stand, and
// every change of a look, of the box or of the style shows.
TEST(BoxPainter, ARowLooksAsItsLookSaysWhereverItStands)
{
    // The second and the third of four, away from the round corners.
    const QImage neljä = Laatikon_kuva({Harjoitusrivi(), Harjoitusrivi(), Harjoitusrivi(), Harjoitusrivi()});
    const QRect rivi(0, 1 + Korkeus, Leveys + 2, Korkeus);
    EXPECT_EQ(neljä.copy(rivi.translated(0, Korkeus)), neljä.copy(rivi));

    const QImage yksi = Laatikon_kuva({Harjoitusrivi()});
    const auto muutettu = [](auto muuta) {
        Rivin_ulkoasu rivi = Harjoitusrivi();
        muuta(rivi, *rivi.Harjoitus);
        return rivi;
    };
    Valikkotyyli kursiivi;
    kursiivi.ValikkoTxt.FontItalic = true;
    const std::pair<const char*, QImage> muunnelmat[] = {
        {"name", Laatikon_kuva({Harjoitusrivi("Sijamuodot")})},
        {"background", Laatikon_kuva({muutettu([](auto& r, auto&) { r.Tausta = QColor(200, 80, 40); })})},
        {"heading", Laatikon_kuva({muutettu([](auto& r, auto&) { r.Otsikko = true, r.Harjoitus.reset(); })})},
        {"submenu", Laatikon_kuva({muutettu([](auto& r, auto&) { r.Harjoitus.reset(); })})},
        {"mark", Laatikon_kuva({muutettu([](auto&, auto& h) { h.Merkki = "K"; })})},
        {"mark's colour", Laatikon_kuva({muutettu([](auto&, auto& h) { h.Merkin_väri = Qt::red; })})},
        {"underlined mark", Laatikon_kuva({muutettu([](auto&, auto& h) { h.Alleviivattu = true; })})},
        {"result", Laatikon_kuva({muutettu([](auto&, auto& h) { h.Tulosteksti = "kesken"; })})},
        {"bar", Laatikon_kuva({muutettu([](auto&, auto& h) {
             h.Tulosteksti.clear(), h.Palkkikenttä = true, h.Palkki = Tulospalkki{60, 3, Qt::green};
         })})},
        {"gradient", Laatikon_kuva({Harjoitusrivi()}, 1, true, true)},
        {"raised rows", Laatikon_kuva({Harjoitusrivi()}, 1, true, false, true)},
        {"italic style", Laatikon_kuva({Harjoitusrivi()}, 1, true, false, true, kursiivi)}};
    for (const auto& [muutos, kuva] : muunnelmat)
        EXPECT_NE(kuva, yksi) << muutos;
    EXPECT_NE(muunnelmat[11].second, muunnelmat[10].second) << "italic style";
    // What only some rows or looks show: the main menu's arrow, and the passive box's gradient.
    const auto alavalikko = muutettu([](auto& r, auto&) { r.Harjoitus.reset(); });
    EXPECT_NE(Laatikon_kuva({alavalikko}, 0), muunnelmat[3].second) << "main level";
    EXPECT_NE(Laatikon_kuva({Harjoitusrivi()}, 1, false, true), muunnelmat[9].second) << "passive box";
}

} // namespace
} // namespace orvi
