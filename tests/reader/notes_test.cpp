/*
 * Checks the notes on a section's text without a window: their titles, colours, sizes and places,
 * and the list of notes over the whole book. Pykälän_muistilaput works on one section of a
 * Kielen_tilatietue that the test owns, so its changes can be read straight from that state. Boxes
 * are stored at 100 percent and converted to and from the zoom given in each call.
 */
#include "reader/services/notes.h"

#include "framework/content/topic_index.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(Notes, TitlesEndAtTheFirstLineOrAfterFiftyCharacters)
{
    const QString viisikymmentä(50, u'a');
    // A title holds at most 50 characters and the line break counts as one: after 49 letters it
    // still fits and ends the title, after 50 it would be the 51st, so dots are put instead.
    const std::pair<QString, QString> cases[] = {
        {"sana", "sana"},
        {viisikymmentä, viisikymmentä},
        {viisikymmentä + "b", viisikymmentä + "..."},
        {"abc\ndef", "abc\n"},
        {viisikymmentä + "\nx", viisikymmentä + "..."},
        {QString(49, u'a') + "\nx", QString(49, u'a') + "\n"},
    };
    for (const auto& [teksti, otsikko] : cases)
        EXPECT_EQ(Muistilapun_otsikko(teksti), otsikko) << teksti.toStdString();
}

TEST(Notes, KindsHaveTheirColours)
{
    EXPECT_EQ(Anna_muistilapun_väri(2), Rgb_arvo(255, 255, 192));
    EXPECT_EQ(Anna_muistilapun_tekstiväri(2), Rgb_arvo(128, 128, 0));
    EXPECT_EQ(Anna_muistilapun_väri(0), Anna_muistilapun_väri(1));
    EXPECT_EQ(Anna_muistilapun_tekstiväri(1), Rgb_arvo(0, 0, 128));
    EXPECT_EQ(Anna_muistilapun_väri(7), 0u);
    // Sizes follow the screen: 1024 / 800 is 1.28, and 3000 and 2000 times that give 3840 and
    // 2560.
    EXPECT_EQ(Uuden_muistilapun_koko({800, 600}), QSize(3000, 2000));
    EXPECT_EQ(Uuden_muistilapun_koko({1024, 768}), QSize(3840, 2560));
}

TEST(Notes, ANewNoteTakesTheFirstFreePlaceAndTheListFollowsThePlaces)
{
    Kielen_tilatietue tila;
    Pykälän_muistilaput laput(tila, 4);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(laput.Lisää({1000 * i, 500}, 1, 100, {800, 600}), i);
    EXPECT_TRUE(laput.muutettu) << "adding counts as a change";
    const auto& lista = tila.Merkinnät(4).Muistilaput;
    EXPECT_EQ(lista[0].Teksti, "Muistilappu1");
    EXPECT_EQ(lista[0].Vasen, 1000 - 1 + 100);
    EXPECT_EQ(lista[0].Leveys, 3000);

    // Deleting 3 leaves 4 and 5 in their places, so the next note takes 3 and the one after it 6.
    laput.Poista(3);
    EXPECT_EQ(laput.Lisää({0, 0}, 2, 100, {800, 600}), 3) << "the gap is filled first";
    EXPECT_EQ(laput.Lisää({0, 0}, 2, 100, {800, 600}), 6);
    ASSERT_EQ(lista.size(), 6u);
    EXPECT_EQ(lista[2].Teksti, "Muistilappu3") << "the new note stands in its place's order";
    EXPECT_EQ(lista[3].Teksti, "Muistilappu4");

    for (int i = 7; i <= 10; ++i)
        laput.Lisää({0, 0}, 0, 100, {800, 600});
    const auto ennen = tila;
    // All ten places are taken, so the result is empty and the state must equal the copy made just
    // before.
    EXPECT_EQ(laput.Lisää({0, 0}, 0, 100, {800, 600}), std::nullopt);
    EXPECT_EQ(tila, ennen);

    const Pykälän_muistilaput uudelleen(tila, 4);
    EXPECT_EQ(uudelleen.Paikat(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A note made near an edge of the text in view moves in, so that the edge does not cut it off.
TEST(Notes, ANewNoteStaysInTheTextInView)
{
    // The view runs from 0 to 9000 across and from 3000 to 9000 down. A note of 3000 by 2000 can
    // thus start at 6000 and 7000 at the latest, and at 0 and 3000 at the earliest.
    const QRect näkyvä(0, 3000, 9000, 6000);
    const struct {
        QPoint kohta;
        QPoint kulma; ///< of the box, at full size
    } cases[] = {
        {{1000, 4000}, {1099, 4099}}, // room enough: as the drop point gives it
        {{8500, 4000}, {6000, 4099}}, // at the right edge
        {{8500, 8500}, {6000, 7000}}, // in the corner
        {{-500, 2000}, {0, 3000}},    // left of and above the text in view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kohta.x());
        Kielen_tilatietue tila;
        Pykälän_muistilaput laput(tila, 1);
        ASSERT_EQ(laput.Lisää(c.kohta, 0, 100, {800, 600}, näkyvä), 1);
        EXPECT_EQ(laput.Laatikko(1, 100), QRectF(QPointF(c.kulma), QSizeF(3000, 2000)));
    }
}

TEST(Notes, PlacesAreKeptAtFullSize)
{
    Kielen_tilatietue tila;
    Pykälän_muistilaput laput(tila, 1);
    laput.Lisää({0, 0}, 3, 150, {800, 600});
    // At zoom 150 the values are divided by 1.5: 1500 gives 1000, and 1501 gives 1000.67, rounded
    // to 1001. Reading at 200 doubles what is stored, so the height comes back as 2002.
    laput.Aseta_laatikko(1, {1500, 3000, 4500, 1501}, 150);
    const auto& lappu = laput.Lappu(1);
    EXPECT_EQ(lappu.Vasen, 1000);
    EXPECT_EQ(lappu.Korkeus, 1001);
    EXPECT_EQ(laput.Laatikko(1, 200), QRectF(2000, 4000, 6000, 2002));
    laput.Aseta_teksti(1, "Muista\nläksyt");
    EXPECT_EQ(lappu.Otsikko, "Muista\n");
}

TEST(NoteList, RowsInBookOrderAndDeletionsKeepHighlights)
{
    const Aiheindeksi pykälät("1 Sanat\n1.1 Verbit\n1.2 Nominit\n");
    Kielen_tilatietue tila;
    // Section 3 is filled before section 1, yet the rows have to come in book order.
    tila.Merkinnät(3).Muistilaput = {{.Tyyppi = 2, .Otsikko = "Kysy\n"}, {.Tyyppi = 3, .Otsikko = "Tärkeä"}};
    tila.Merkinnät(1).Muistilaput = {{.Tyyppi = 0, .Otsikko = "Oma"}};
    tila.Merkinnät(3).Väritykset = {{1, 5, 255}};
    // The last value is the index of the parent row, -1 for a section: Tärkeä is of kind 3 but
    // hangs under row 2. Section 2 has no notes and so no row, and the line break that ends a
    // title shows as a blank.
    const std::vector<Puurivi> odotettu{
        {"key1", "1  Sanat  § 1", "kiinni", -1},     {"Pykälä:1|ML:1", "Oma", "question", 0},
        {"key3", "1.2  Nominit  § 3", "kiinni", -1}, {"Pykälä:3|ML:1", "Kysy ", "exclamation", 2},
        {"Pykälä:3|ML:2", "Tärkeä", "critical", 2},
    };
    EXPECT_EQ(Muistilappupuun_rivit(tila, pykälät), odotettu);
    tila.Numerointi_näkyvissä = false;
    EXPECT_EQ(Muistilappupuun_rivit(tila, pykälät)[2].Teksti, "Nominit");

    EXPECT_EQ(Lue_muistilapun_avain("Pykälä:12|ML:3")->lappu, 3);
    EXPECT_EQ(Lue_muistilapun_avain("key12")->pykälä, 12);
    EXPECT_FALSE(Lue_muistilapun_avain("Pykälä:x|ML:3"));

    // The note left in the section moves up to the front of its list.
    Poista_muistilaput(tila, Poisto::Yksi, 3, 1);
    EXPECT_EQ(tila.Merkinnät(3).Muistilaput[0].Otsikko, "Tärkeä");
    Poista_muistilaput(tila, Poisto::Pykälän, 3, 0);
    EXPECT_TRUE(tila.Merkinnät(3).Muistilaput.empty());
    Poista_muistilaput(tila, Poisto::Kaikki, 0, 0);
    EXPECT_TRUE(Muistilappupuun_rivit(tila, pykälät).empty());
    EXPECT_EQ(tila.Merkinnät(3).Väritykset.size(), 1u);
    EXPECT_EQ(Poiston_kysymys(Poisto::Pykälän, "1.2 Nominit  § 3"),
              "Haluatko varmasti poistaa kaikki muistilaput pykälästä: \r1.2 Nominit  § 3");
}

} // namespace
} // namespace orvi
