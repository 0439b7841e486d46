/*
 * Uses the toolbar as a pupil does, by hovering, pressing and typing in a running program, and
 * compares the info text, tips, pictures and windows that result. Two helpers turn a part of the
 * bar into its area in the window, to grab it or point at it. Where the screen tells too little,
 * the tests read the toolbar's own state, which changes as menus, exercises, notes and windows
 * open and close.
 */
#include "framework/toolbar/button_strip.h"
#include "platform/ui/dialogs.h"
#include "support/menu_journey.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

using enum Palkkiosa;
using testing::HasSubstr;

// Grabs just the area of one part, so two looks can be compared pixel by pixel. The window is
// fetched at each call, because a test may have moved to another one since.
QImage Look(Journey& journey, Palkkiosa part)
{
    auto& window = journey.get<Palkkilomake>();
    return window.grab(window.Osan_alue(part)).toImage();
}

void HoverBar(Journey& journey, Palkkiosa part)
{
    auto& window = journey.get<Palkkilomake>();
    journey.hover(window, window.Osan_alue(part).center());
}

TEST(ToolbarJourney, HoverTellsAboutButtonsAsTheOptionsAllow)
{
    MenuJourney journey;
    journey.signIn();
    journey.key(Qt::Key_Down);
    // This is the text that the field shows with no button pointed at; the later steps expect it
    // back.
    const QString standing = journey.infoText();
    const QWidget& bar = journey.named("picPalkki");

    HoverBar(journey, Raportti);
    EXPECT_EQ(journey.infoText(), "Katso tuloksesi ja edistymisesi.");
    EXPECT_EQ(bar.toolTip(), "Raportti");
    HoverBar(journey, Tulostus);
    // Tulostus offers nothing here, so the standing text returns and the tip left by Raportti is
    // cleared.
    EXPECT_EQ(journey.infoText(), standing);
    EXPECT_EQ(bar.toolTip(), "");
    HoverBar(journey, Infoteksti);
    EXPECT_EQ(bar.toolTip(), standing);

    journey.changeOptions([](auto& options) { options.Painikevihjeet_käytössä = false; });
    HoverBar(journey, Ohjekirja);
    // The two strings joined must come to one sentence; a tip still showing beside the info text
    // would make them longer.
    EXPECT_EQ(journey.infoText() + bar.toolTip(), "Avaa ohjelman käyttöohje.");
    journey.changeOptions([](auto& options) {
        options.Painikevihjeet_käytössä = true;
        options.Tilarivin_näyttö = false;
    });
    // Taken after the status line is turned off and before the next hover, so an equal picture
    // later shows that hovering wrote nothing there, while the tip still works.
    const QImage emptyField = Look(journey, Infoteksti);
    HoverBar(journey, Raportti);
    EXPECT_EQ(bar.toolTip(), "Raportti");
    EXPECT_EQ(Look(journey, Infoteksti), emptyField);
}

TEST(ToolbarJourney, ACommandNeedsPressAndReleaseOnTheSameButton)
{
    MenuJourney journey;
    journey.signIn();
    auto& menu = journey.menu();
    const QImage up = Look(journey, Ohjekirja);
    journey.press(menu, menu.Osan_alue(Ohjekirja).center());
    const QImage down = Look(journey, Ohjekirja);
    EXPECT_NE(down, up);
    HoverBar(journey, Asetukset);
    // With the mouse button still held, leaving the button raises it and coming back lowers it
    // again. The release then falls on another button, so neither gives its command and the menu
    // stays.
    EXPECT_EQ(Look(journey, Ohjekirja), up);
    HoverBar(journey, Ohjekirja);
    EXPECT_EQ(Look(journey, Ohjekirja), down);
    journey.release(menu, menu.Osan_alue(Asetukset).center());
    EXPECT_EQ(journey.window(), &menu);

    journey.click(menu, menu.Osan_alue(Ohjekirja).center(), Qt::RightButton);
    journey.screenshot("toolbar-manual");
    auto& strip = journey.get<Painikenauha>();
    const QImage edge = strip.grab().toImage();
    const double scale = edge.devicePixelRatio();
    // The grab is in device pixels, so a row is multiplied by the scale: at a scale of 2, row 2 is
    // read at pixel row 4.
    for (const auto& [row, colour] : {std::pair{0, Qt::black}, {1, Qt::white}, {2, Qt::white}})
        EXPECT_EQ(edge.pixelColor(edge.width() / 2, int(row * scale)), QColor(colour)) << "row " << row;
    // Press and release fall on different places of the strip, so no command is given and the
    // manual stays open until Sulje.
    journey.drag(strip, {40, 30}, strip, {300, 30});
    EXPECT_NE(journey.window(), &menu);
    journey.clickButton("Sulje");
    EXPECT_EQ(journey.window(), &menu);

    // The file is removed while the program runs, after the manual has already opened once, so the
    // message shows that it is needed anew at each opening.
    QFile::remove(journey.path("FINRAMO.hlp"));
    journey.clickBar(Ohjekirja);
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("FINRAMO.hlp"));
}

TEST(ToolbarJourney, TestModeHidesTheAidsAndOutlivesTheSignIn)
{
    MenuJourney journey;
    journey.signIn();
    journey.clickBar(Tilakytkin);
    EXPECT_EQ(journey.messageText(),
              "Olet nyt ohjelman testitilassa, apukeinojen käyttö harjoituksissa ei ole mahdollista.");
    journey.key(Qt::Key_Return);
    const QImage firstSkin = Look(journey, Ohjekirja);
    journey.changeOptions([](auto& options) { options.Painikepalkkipaketti = "paperi.kpz"; });
    journey.clickBar(Palaa);
    journey.choosePopupEntry("Palaa kirjautumisnäyttöön");
    journey.signIn();
    // The picture before was taken in test mode too, so the difference comes from the new button
    // package and not from the mode.
    EXPECT_NE(Look(journey, Ohjekirja), firstSkin);
    journey.screenshot("toolbar-test-mode");
    journey.openExercise(901);
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Apuohje));
    EXPECT_TRUE(journey.toolbar().Tila().Käytössä(Tulostus));
}

TEST(ToolbarJourney, RecordsInAnExerciseAndEmptiesUnderANote)
{
    MenuJourney journey;
    journey.signIn();
    journey.openExercise(902);
    auto& state = journey.toolbar().Tila();
    // Reads the icon at each call from the toolbar's live state, so it follows the changes made by
    // the clicks and by time.
    const auto recordIcon = [&] { return state.Elementti(Rec).Kuvake; };

    journey.clickBar(Rec);
    EXPECT_EQ(recordIcon(), Kuvake::Stop);
    journey.clickBar(Rec);
    journey.clickBar(Play);
    EXPECT_EQ(journey.speakers.takeNames(), QStringList{"recording"});
    journey.clickBar(Rec);
    // Nobody clicks to stop this recording: it ends by itself at the longest allowed time, and the
    // icon goes back to Rec.
    journey.wait(mSounds::Äänityksen_enimmäiskesto);
    EXPECT_EQ(recordIcon(), Kuvake::Rec);
    journey.microphone.refuses = true;
    journey.clickBar(Rec);
    journey.key(Qt::Key_Return);
    EXPECT_EQ(recordIcon(), Kuvake::Rec);

    // The bar has 15 steps. A total of 0 gives step 0, and half done, 7 of 14, is 7.5 steps and
    // comes out as 8.
    for (const auto& [done, total, step] : {std::tuple{0, 14, 0}, {5, 0, 0}, {100, 100, 15}, {7, 14, 8}}) {
        journey.toolbar().Aseta_edistyminen(done, total);
        EXPECT_EQ(journey.toolbar().Edistymisaskel(), step);
    }
    journey.screenshot("toolbar-exercise");

    journey.clickBar(Erikoismerkit);
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Aksenttimerkit"));
    EXPECT_FALSE(state.Käytössä(Palaa));
    journey.key(Qt::Key_Return);
    EXPECT_TRUE(state.Käytössä(Apuohje));
    journey.clickBar(Sulje);
    journey.clickBar(Sulje);
    EXPECT_EQ(journey.exitCode(), 0);
}

TEST(ToolbarJourney, StaysEmptyUnderItsWindows)
{
    MenuJourney journey;
    journey.signIn();
    for (const auto part : {NäytönOhje, Raportti, Asetukset, Tietoja}) {
        journey.clickBar(part);
        // While one of these windows is open the main menu is gone and the bar's buttons are out
        // of use; closing the window brings them back. The part's number tells which round failed.
        EXPECT_EQ(journey.find<frmPäävalikko>(), nullptr) << int(part);
        EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Palaa));
        journey.act(closeModalWindows);
        EXPECT_TRUE(journey.toolbar().Tila().Käytössä(Asetukset));
    }
}

TEST(ToolbarJourney, TheNotebooksExerciseOpensAfterItHasClosed)
{
    MenuJourney journey(Ohjelma::Tarinvo);
    journey.signIn();
    // The action returns exercise 903 at once, in place of a notebook used by hand.
    journey.toolbar().Toiminnot().Tekstivihko = [] { return 903; };
    journey.toolbar().Palauta_tila();
    journey.changeOptions([](auto& options) { options.Testitila = true; });
    journey.clickBar(Tekstivihko);
    EXPECT_EQ(journey.toolbar().Otsikko(), "Tarinvo - 3. Pronominit");
    HoverBar(journey, Raportti);
    // Test mode left the notebook's button usable in the menu, as the click above shows, but takes
    // it away inside the exercise.
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Tekstivihko));
    journey.clickBar(Palaa);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat > 3. Pronominit");
}

TEST(ToolbarJourney, WithoutSignInTheBackButtonQuits)
{
    MenuJourney journey;
    journey.setIni("Kirjautuminen", "0");
    journey.setIni("Oppikirja", "0");
    journey.start();
    EXPECT_FALSE(journey.toolbar().Tila().Käytössä(Oppikirja));
    // With no sign-in screen to go back to, the back button carries the exit icon and ends the
    // program.
    EXPECT_EQ(journey.toolbar().Tila().Elementti(Palaa).Kuvake, Kuvake::Poistu);
    journey.clickBar(Palaa);
    EXPECT_EQ(journey.exitCode(), 0);
}

} // namespace
} // namespace orvi
