/*
 * Tests the toolbar's logic without a window: which buttons each program offers in each state,
 * where they lie and what a point hits, how coded info text is parsed and shortened, and how the
 * number box takes keys. The state asks for its conditions and texts through callbacks, which a
 * small fixture supplies; the other parts are called directly with plain values.
 */
#include "framework/toolbar/info_text.h"
#include "framework/toolbar/layout.h"
#include "framework/toolbar/number_box.h"
#include "framework/toolbar/state.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using enum Palkkiosa;

// Joins a toolbar state to the conditions it asks for. The callback holds this object's address
// and reads the conditions at each call, so a copy's state would still ask the first object. Texts
// come back as their numbers, which lets a test see which text was chosen.
struct Palkki {
    explicit Palkki(Ohjelma ohjelma, Palkkiehdot alussa = {})
        : ehdot(alussa),
          tila(
              Valitse_palkkisäännöt(ohjelma), [this] { return ehdot; }, [](int n) { return QString::number(n); })
    {
        tila.Alusta();
        tila.Tyhjä();
    }

    /// The positions of the usable buttons, such as "1 2 10".
    QString Painikkeet() const
    {
        QStringList paikat;
        int paikka = 0;
        for (const auto& painike : tila.Säännöt().Palkkipainikkeet) {
            // The count rises for unusable buttons too, so a position stays the same whatever is
            // in use: with the third of four out of use the result is "1 2 4".
            if (++paikka; tila.Käytössä(painike.Osa))
                paikat << QString::number(paikka);
        }
        return paikat.join(' ');
    }

    // Must stand before the state: members are initialised in this order, and the state's callback
    // reads the conditions.
    Palkkiehdot ehdot;
    cPalkkiTila tila;
};

TEST(ToolbarState, OffersTheButtonsOfEachProgramAndMode)
{
    // Conditions left out keep their defaults. The first two cases differ only in test mode, which
    // leaves the menu as it was but takes buttons 3, 4, 5, 7, 8, 9 and 12 from the exercise.
    const struct {
        Ohjelma ohjelma;
        Palkkiehdot ehdot;
        const char* valikossa;
        const char* harjoituksessa;
    } tapaukset[] = {
        {Ohjelma::Tarinvo,
         {.Termistö = true, .Vihko = true, .Tulostettava_sisältö = true},
         "1 2 3 4 9 11 12 13",
         "1 2 3 4 5 7 8 9 10 11 12 13"},
        {Ohjelma::Tarinvo,
         {.Termistö = true, .Vihko = true, .Testitila = true, .Tulostettava_sisältö = true},
         "1 2 3 4 9 11 12 13",
         "1 2 10 11 13"},
        {Ohjelma::Tarinvo,
         {.Harjoitustyyppi = 16, .Maahanmuuttajaharjoitus = true},
         "1 2 3 11 12 13",
         "1 2 3 7 8 11 12 13"},
        {Ohjelma::Kielivo, {.Harjoitustyyppi = 3}, "1 2 3 10 11 12", "1 2 3 5 7 8 10 11 12"},
        {Ohjelma::Kielivo,
         {.Äänityslaite = false, .Maahanmuuttajaharjoitus = true},
         "1 2 3 10 11 12",
         "1 2 3 5 6 10 11 12"},
        {Ohjelma::Kielivo,
         {.Oppikirja = false,
          .Apunäyttö = false,
          .Asetusnäyttö = false,
          .Tulostus = false,
          .Äänet = false,
          .Tulostettava_sisältö = true,
          .Maahanmuuttajaharjoitus = true},
         "1 2 10 12",
         "1 2 10 12"},
        {Ohjelma::Mettiset, {.Tulostettava_sisältö = true}, "1 2 10 11 12", "1 2 5 6 7 8 12"},
        {Ohjelma::Mettiset, {.Testitila = true, .Tulostettava_sisältö = true}, "1 2 10 11 12", "1 2 9 10 12"},
    };
    for (const auto& tapaus : tapaukset) {
        Palkki palkki(tapaus.ohjelma, tapaus.ehdot);
        EXPECT_EQ(palkki.Painikkeet(), "");
        palkki.tila.Päävalikko();
        EXPECT_EQ(palkki.Painikkeet(), tapaus.valikossa);
        // Empties the bar between the two, so that no button of the menu is counted for the
        // exercise.
        palkki.tila.Tyhjä();
        palkki.tila.Harjoitus();
        EXPECT_EQ(palkki.Painikkeet(), tapaus.harjoituksessa);
        EXPECT_FALSE(palkki.tila.Käytössä(Tilakytkin));
        palkki.tila.Palaute();
        EXPECT_EQ(palkki.Painikkeet(), "1");
    }
}

TEST(ToolbarState, BackAndCloseFollowTheYoungPupilsMenu)
{
    // An open page outweighs the level: the third case leaves the level at its default and still
    // gets Palaa. The 67 is a text number from the fixture's callback, while the other tips are
    // the rules' own words.
    const struct {
        Alakoulun_valikko valikko;
        Kuvake paluu;
        const char* sulje;
    } tapaukset[] = {{{}, Kuvake::Poistu, "67"},
                     {{.Ylin_taso = false}, Kuvake::Palaa, "Palaa päävalikkoon"},
                     {{.Sanakoesivun_tila = true, .Sanakoesivu_auki = true}, Kuvake::Palaa, "Palaa takaisin"},
                     {{.Ylin_taso = false, .Tietoisku_auki = true}, Kuvake::Palaa, "Poistu tietoiskusta"}};
    for (const auto& tapaus : tapaukset) {
        Palkki palkki(Ohjelma::Mettiset, {.Kirjautuminen = false, .Valikko = tapaus.valikko});
        EXPECT_FALSE(palkki.tila.Käytössä(Sulje));
        palkki.tila.Päävalikko();
        EXPECT_EQ(palkki.tila.Elementti(Palaa).Kuvake, tapaus.paluu);
        EXPECT_EQ(palkki.tila.Elementti(Sulje).Vihje, tapaus.sulje);
    }
}

TEST(ToolbarLayout, FillsTheWidthAndHitsInsideTheEdges)
{
    for (const auto ohjelma : {Ohjelma::Kielivo, Ohjelma::Tarinvo, Ohjelma::Mettiset}) {
        const Palkkiasettelu asettelu(Valitse_palkkisäännöt(ohjelma), 1026);
        EXPECT_NEAR(asettelu.Paikka(Ohjekirja)->Oikea, 1011, 3);
        EXPECT_EQ(asettelu.Paikka(Edistyminen)->Oikea, 1011);
    }
    const auto kaikki = [](Palkkiosa) { return true; };
    const Palkkiasettelu tasan(Valitse_palkkisäännöt(Ohjelma::Tarinvo), 771);
    // The edges are exact to the pixel: x 71 still hits and 72 does not, y 42 hits a button and 41
    // does not, and the lamp begins at y 14.
    EXPECT_EQ(tasan.Osuma(false, {71, 42}, kaikki), Palaa);
    EXPECT_EQ(tasan.Osuma(false, {72, 60}, kaikki), std::nullopt);
    EXPECT_EQ(tasan.Osuma(false, {30, 41}, kaikki), std::nullopt);
    EXPECT_EQ(tasan.Osuma(false, {30, 13}, kaikki), std::nullopt);
    EXPECT_EQ(tasan.Osuma(false, {30, 14}, kaikki), Merkkivalo);
    EXPECT_EQ(tasan.Osuma(true, {760, 20}, kaikki), Sulje);

    const Palkkiasettelu kapea(Valitse_palkkisäännöt(Ohjelma::Tarinvo), 691);
    // In the narrow bar two buttons share this point. Oppikirja wins it, and when the filter
    // refuses that one the hit passes to NäytönOhje.
    EXPECT_EQ(kapea.Osuma(false, {120, 60}, kaikki), Oppikirja);
    EXPECT_EQ(kapea.Osuma(false, {120, 60}, [](Palkkiosa osa) { return osa != Oppikirja; }), NäytönOhje);
}

TEST(InfoText, CodesSetTheLookAndLightTheLamp)
{
    const auto rivi = Jäsennä_infoteksti("a" + Muodosta_koodietuliite('P', 4) + "¤b¤#@000c#x011d#");
    // Ends the test on a wrong count, since the lines below index the runs up to 3.
    ASSERT_EQ(rivi.Jaksot.size(), 4u);
    EXPECT_TRUE(rivi.Merkkivalo);
    EXPECT_EQ(rivi.Jaksot[0].Väri, QColor(Qt::white));
    EXPECT_TRUE(rivi.Jaksot[2].Lihavoitu);
    EXPECT_EQ(rivi.Jaksot[3].Väri, QColor(Qt::red));
    EXPECT_TRUE(!rivi.Jaksot[3].Lihavoitu && rivi.Jaksot[3].Kursivoitu && rivi.Jaksot[3].Alleviivattu);
    EXPECT_EQ(Poista_muotoilukoodit("#n000Taso: #o100¤AK¤"), "Taso: AK");
}

TEST(InfoText, ShortensOnlyTheMarkedPart)
{
    // Each character is 10 wide, so a width is a count of characters; codes such as #v100 take no
    // room. In 90, "abcd", three dots and "ij" make nine. In 56 the dots no longer fit, so the
    // marked part goes whole. Where that is not enough the end is cut as well, and the dots stay
    // even in a negative width.
    const auto mittaa = [](const Infojakso& jakso) { return 10 * int(jakso.Teksti.size()); };
    const std::tuple<const char*, int, const char*> tapaukset[] = {
        {"ab¤cdefgh¤#v100ij", 100, "abcdefgh#v100ij"},
        {"ab¤cdefgh¤#v100ij", 90, "abcd...#v100ij"},
        {"ab¤cdefgh¤ij", 56, "abij"},
        {"ab¤cd¤ijklmnop", 70, "abij..."},
        {"abc#K100defg", 50, "ab..."},
        {"abcdef", -20, "..."},
    };
    for (const auto& [teksti, tila, sovitettu] : tapaukset)
        EXPECT_EQ(Sovita_infoteksti(teksti, tila, mittaa), sovitettu) << teksti << " in " << tila;
}

TEST(NumberBox, EditsAtTheCaretUpToFourDigits)
{
    Numerolaatikko laatikko;
    laatikko.Tyhjennä();
    // Backspace in the empty box and the letter do nothing, and the fifth digit is refused.
    for (const int näppäin : {Qt::Key_Backspace, Qt::Key_1, Qt::Key_2, Qt::Key_A, Qt::Key_3, Qt::Key_4, Qt::Key_5})
        laatikko.Näppäile(näppäin);
    EXPECT_EQ(laatikko.Harjoitusnumero, "1234");
    // From "1234" the caret moves between 2 and 3; Delete takes the 3, Backspace the 2, and 9
    // makes "194". Escape removes the caret, so the 7 is ignored.
    for (const int näppäin :
         {Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_9, Qt::Key_Escape, Qt::Key_7})
        laatikko.Näppäile(näppäin);
    EXPECT_EQ(laatikko.Harjoitusnumero, "194");
    EXPECT_FALSE(laatikko.Kohdistimen_paikka);
}

} // namespace
} // namespace orvi
