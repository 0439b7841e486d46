#include "platform/base/files.h"
#include "platform/ui/units.h"
#include "support/board_journey.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

TEST(MettisetStart, AMissingOrDamagedTableEndsTheStartNamingIt)
{
    const struct {
        const char* file;
        bool damaged;
        const char* message;
    } cases[] = {{"Data/sanasto1.dic", false, "puuttuu tiedosto: sanasto1.dic."},
                 {"Data/LX.ppd", false, "puuttuu tiedosto: LX.ppd."},
                 {"Data/zad.KT", true, "Tiedosto zad.KT voi olla varattu tai vioittunut."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BoardJourney journey;
        const QString path = journey.contentPath(c.file);
        if (c.damaged)
            saveFile(path, readFile(path).chopped(1));
        else
            QFile::remove(path);
        journey.start();
        EXPECT_THAT(journey.messageText().toStdString(), testing::HasSubstr(c.message));
        journey.clickButton("OK");
        EXPECT_EQ(journey.exitCode(), 1);
    }
}

TEST(MettisetMenu, TheGradeIsKeptWithThePupilAcrossASignIn)
{
    BoardJourney journey;
    journey.signIn();
    EXPECT_EQ(journey.menu().Valittu_luokka(), 1);
    EXPECT_EQ(journey.menu().Aloitus().Luettelo().jaksot.size(), 3u);

    journey.click(journey.menu().Aloitus().Luokkanappi(3));
    EXPECT_EQ(journey.menu().Valittu_luokka(), 3);
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.popupEntries(), (QStringList{"Palaa kirjautumisnäyttöön", "Poistu ohjelmasta"}));
    journey.choosePopupEntry("Palaa kirjautumisnäyttöön");
    journey.signIn();
    EXPECT_EQ(journey.menu().Valittu_luokka(), 3);
}

TEST(MettisetMenu, BackLeadsFromTheBoardToTheStartScreenAndWithoutSignInOut)
{
    BoardJourney journey;
    journey.setIni("Kirjautuminen", "0");
    journey.signIn();
    journey.openSection(1, 2);
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Jakso);
    EXPECT_EQ(journey.menu().Harjoitusnumero(1), 21);
    EXPECT_TRUE(journey.menu().Jakso().isVisible());

    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.menu().Kulku().näkymä, Valikon_kulku::Näkymä::Aloitus);
    EXPECT_TRUE(journey.menu().Aloitus().isVisible());
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.exitCode(), 0);
}

TEST(MettisetMenu, AWordTestBoxRunsItsTestOnTheVocabularyAndBoxEightNotWithHyphens)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(journey.menu().Kulku().sanakoesivu, Valikon_kulku::Sanakoesivu::Aloitusruudut);

    journey.click(page, toPixels(page.Ruutu(5)).center());
    journey.wait(0);
    EXPECT_FALSE(journey.onMenu());
    const auto& exercise = journey.services().harjoitus;
    EXPECT_EQ(exercise.Harjoituksen_nimi, "205. Sanakoe 5");
    EXPECT_EQ(exercise.Harjoituksen_numero, 208);
    EXPECT_GE(exercise.Tietue.Harjoituskohteet.size(), 20u);
    ASSERT_TRUE(journey.returnToBoard());

    journey.click(page.Tavuviivaruutu());
    EXPECT_TRUE(page.Tavuviivat());
    journey.click(page, toPixels(page.Ruutu(8)).center());
    EXPECT_TRUE(journey.onMenu());

    // Back closes the page; the caption's close on the start screen would end the program.
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.menu().Kulku().sanakoesivu, Valikon_kulku::Sanakoesivu::Kiinni);
    EXPECT_TRUE(journey.menu().Aloitus().isVisible());
}

} // namespace
} // namespace orvi
