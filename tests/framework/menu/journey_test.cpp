/*
 * Drives the menu through a signed-in pupil's clicks, keys and wheel turns and checks what the
 * screen and the services then hold. Files and settings are prepared before sign-in; results are
 * written afterwards straight into the pupil's record, from which the menu takes its figures. The
 * selection reads as the highlighted rows of the open boxes joined by " > ", with "-" for an open
 * box that has no highlight. Calls such as clickRow(1, 4) count boxes from 0 and rows from 1,
 * whereas Rivit is indexed from 0.
 */
#include "framework/content/product.h"
#include "support/large_course.h"
#include "support/menu_journey.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MenuJourney, MouseOpensClosesAndTellsAboutRows)
{
    MenuJourney journey(Ohjelma::Tarinvo);
    journey.signIn();
    // Index 0 holds the result of an exercise without parts. Both values come out lower on screen:
    // 86.5 reads 86 in the info text, and 85 becomes a bar of 80 with four segments.
    journey.services().oppilas.Tiedot().Harjoitustulokset[901][0] = 86.5;
    journey.services().oppilas.Tiedot().Harjoitustulokset[903][0] = 85;
    journey.services().oppilas.Tiedot().Suorituskerrat = {{901, 1}, {903, 1}};
    EXPECT_EQ(journey.selection(), "1. Sanaluokat");

    journey.clickRow(0, 1);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat > -");
    // Row 4 cannot be highlighted, so the click must leave the box open and its selection at "-".
    journey.clickRow(1, 4);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat > -");

    journey.hoverRow(1, 5);
    EXPECT_EQ(journey.menu().toolTip(), "Harjoitus ei sisällä tekstilainauksia.");
    EXPECT_THAT(journey.infoText().toStdString(), HasSubstr("Tyyppi: Tekstin tuottaminen"));
    journey.hoverRow(1, 2);
    EXPECT_EQ(journey.infoText(), "Harjoitus: 1. Substantiivit   Tyyppi: Aukko   Taso: A   Tulos: 86");
    EXPECT_EQ(journey.toolbar().Numero().Harjoitusnumero, "1");
    EXPECT_EQ(journey.menu().toolTip(), "Harjoituksen tekstilainaukset:\nKalevala");
    EXPECT_EQ(journey.row(1, 5).Harjoitus->Palkki, (Tulospalkki{80, 4, Qt::yellow}));
    journey.screenshot("menu-tarinvo");

    // The pointer already rests on row 2 when the key moves the highlight down. Hovering again at
    // the same spot is no movement, so it must not take the highlight back; otherwise a resting
    // mouse would undo the keys.
    journey.key(Qt::Key_Down);
    journey.hoverRow(1, 2);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat > 2. Adjektiivit");
    // A second click on the main row closes the submenu it opened.
    journey.clickRow(0, 1);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat");
}

TEST(MenuJourney, KeysOpenATriplesPartAndTheMenuReturnsWithItsResult)
{
    MenuJourney journey;
    journey.signIn();
    // Down, Right and Return lead through 3. Verbit into the box of the triple, and the next Down
    // reaches its second row. Space and Right must then leave the highlight on Cloze, since only
    // the Return below opens an exercise.
    for (const auto key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right})
        journey.key(key);
    EXPECT_EQ(journey.selection(), "3. Verbit > 4. Aikamuodot > Cloze");

    journey.key(Qt::Key_Return);
    // A reference, so the checks after the window is closed read the live state and not a copy
    // from the time of opening.
    const auto& exercise = journey.services().harjoitus;
    EXPECT_EQ(journey.toolbar().Otsikko(), "Kielivo - 4. Aikamuodot");
    EXPECT_EQ(std::tuple(exercise.Harjoitustyyppi, exercise.Harjoituksen_alatyyppi, exercise.Triplan_rivi,
                         exercise.Harjoituksen_aihe),
              std::tuple(int(Tyyppi::Cloze), 2, 2, 3));
    auto& results = journey.services().oppilas.Tiedot();
    // The parts of a triple keep their results from index 1 on, so 10 belongs to row 1 and 75 to
    // row 2. Index 0 is for exercises without parts.
    results.Harjoitustulokset[904] = {0, 10, 75, 0};
    results.Suorituskerrat[904] = 2;
    // The figures of topic 3 as a whole: 42.5 is shown as 42, and 8 answers with 2 errors as "6 /
    // 8 oikein".
    results.Ryhmäsuoritukset[3] = 1;
    results.Ryhmätulokset[3] = 42.5;
    results.Ryhmävastaukset[3] = 8;
    results.Ryhmävirheet[3] = 2;

    journey.clickBar(Palkkiosa::Sulje);
    EXPECT_EQ(exercise.Harjoitustyyppi, 0);
    // The menu comes back with the triple's box open, but on its first part and not on the Cloze
    // that was run.
    EXPECT_EQ(journey.selection(), "3. Verbit > 4. Aikamuodot > Aukko");
    EXPECT_EQ(journey.row(2, 1).Harjoitus->Tulosteksti + journey.row(2, 2).Harjoitus->Tulosteksti, "10%75%");
    journey.screenshot("menu-triple");
    // Each of the two keys closes one box, first the triple's and then the topic's, which leaves
    // the main row whose figures the info text shows.
    journey.key(Qt::Key_Escape);
    journey.key(Qt::Key_Left);
    EXPECT_EQ(journey.infoText(), "Valikko: 3. Verbit   Tulos: 42   Yritykset: 6 / 8 oikein.");
}

TEST(MenuJourney, AGroupsResultAfterAMergeWithAnotherMachineAveragesBothMachinesRuns)
{
    MenuJourney journey;
    journey.signIn();
    mOppilastiedot& pupil = journey.services().oppilas;
    // This save must come first: it writes the file that the other machine reads below, so both
    // start from the same results.
    ASSERT_TRUE(pupil.Tallenna_oppilastiedot());
    const QString file = pupil.Käyttäjä().Tulostiedosto;

    // The other machine finishes exercise 2 of the group with nothing right, and saves first.
    Oppilastiedosto other = Lue_oppilastiedosto(file);
    other.Harjoitustulokset[902] = {0, 0, 0, 0};
    other.Suorituskerrat[902] = 1;
    other.Ryhmäsuoritukset[1] = 1;
    other.Ryhmätulokset[1] = 0;
    // Written past the pupil object, whose results in memory therefore know nothing of exercise
    // 902 until the next save merges the file in.
    saveFile(file, Koodaa_oppilastiedosto(other));

    // This one finishes exercise 1 with everything right.
    Oppilastiedosto& here = pupil.Tiedot();
    here.Harjoitustulokset[901] = {100, 0, 0, 0};
    here.Suorituskerrat[901] = 1;
    here.Ryhmäsuoritukset[1] = 1;
    here.Ryhmätulokset[1] = 100;
    // Saving joins the file with the results in memory instead of overwriting it. Each side has
    // one run of group 1, with 0 and 100, so the joint result is (0 + 100) / 2 = 50.
    ASSERT_TRUE(pupil.Tallenna_oppilastiedot());

    // The merged value must reach memory as well as the file, because the info text below is drawn
    // from memory without a new sign-in.
    EXPECT_EQ(here.Ryhmätulokset[1], 50);
    EXPECT_EQ(Lue_oppilastiedosto(file).Ryhmätulokset[1], 50);
    journey.hoverRow(0, 1);
    EXPECT_THAT(journey.infoText().toStdString(), HasSubstr("Valikko: 1. Sanaluokat   Tulos: 50"));
}

TEST(MenuJourney, StaysInPlaceAfterAnExerciseWithoutAPathOrAFile)
{
    MenuJourney journey;
    journey.signIn();
    journey.clickRow(0, 1);
    journey.clickRow(1, 3);
    EXPECT_TRUE(journey.services().harjoitus.Maahanmuuttajaharjoitus);
    // Leaving the exercise must find its row again, with the topic's box open as it was before the
    // click.
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.selection(), "1. Sanaluokat > 2. Adjektiivit");

    // A missing exercise file is an error the pupil can get past: the message names the file, the
    // log gets one line about it, and after Return the menu stands on the row of the failed
    // exercise, ready for another choice.
    journey.openExercise(905);
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!\n\nHarjoituksen tiedosto FIN905.eat puuttuu. "
                                     "Valitse toinen harjoitus ja kerro asiasta opettajalle.");
    EXPECT_TRUE(journey.loggedOnce("FIN905.eat")) << journey.logLines().join(u'\n').toStdString();
    journey.key(Qt::Key_Return);
    EXPECT_EQ(journey.selection(), "3. Verbit > 5. Parit");
    EXPECT_EQ(journey.toolbar().Tila().AnnaPalkkiTila(), cPalkkiTila::Tila::Päävalikko);
}

TEST(MenuJourney, ATypeWithoutAWindowIsNamedAndTheMenuStays)
{
    MenuJourney journey;
    // With nullptr from here, no exercise type gets a window, so opening 901 fails at that point
    // although the exercise itself is found and named.
    journey.description.Asenna = [](Työkirja&) { return nullptr; };
    journey.signIn();
    journey.openExercise(901);
    EXPECT_EQ(journey.messageText(), "Harjoitusta \"1. Substantiivit\" ei voi avata, koska tässä ohjelmassa ei ole "
                                     "ikkunaa harjoitustyypille \"Aukko\".\n\nValitse toinen harjoitus ja kerro "
                                     "asiasta opettajalle.");
    journey.screenshot("menu-no-window");
    journey.key(Qt::Key_Return);
    // The failed opening must be undone entirely. A running flag, a toolbar state or a title left
    // over from the exercise would not match the menu on the screen.
    EXPECT_FALSE(journey.services().harjoitus.Harjoitus_käynnissä);
    EXPECT_EQ(journey.toolbar().Tila().AnnaPalkkiTila(), cPalkkiTila::Tila::Päävalikko);
    EXPECT_EQ(journey.toolbar().Otsikko(), "Kielivo - Päävalikko");
}

TEST(MenuJourney, TypedPositionShowsItsRowAndStartsNothing)
{
    MenuJourney journey;
    journey.signIn();
    const auto& box = journey.toolbar().Numero();
    journey.clickBar(Palkkiosa::Harjoitusnumero);
    // Long enough for the cursor of the number box to have gone out of sight, which shows that it
    // blinks while the box waits for digits.
    journey.wait(450);
    EXPECT_FALSE(box.Kohdistin_näkyvissä);
    // None of these numbers leads to a row. Each is refused in the same way: the box is emptied
    // and the highlight does not move.
    for (const char* unavailable : {"2\n", "6\n", "0\n"}) {
        journey.type(unavailable);
        EXPECT_EQ(box.Harjoitusnumero, "");
        EXPECT_EQ(journey.selection(), "1. Sanaluokat");
    }
    // Leading zeros are dropped, so "0005" is shown as 5 and finds exercise 5 in another topic,
    // whose box is opened for it.
    journey.type("0005\n");
    EXPECT_EQ(box.Harjoitusnumero, "5");
    EXPECT_EQ(journey.selection(), "3. Verbit > 5. Parit");

    // Back from 5 comes to the row of 4, and forward from there goes into its submenu, not past it
    // to 5. The number stays 4 because the parts share it.
    journey.clickBar(Palkkiosa::Edellinen);
    journey.clickBar(Palkkiosa::Seuraava);
    EXPECT_EQ(journey.selection(), "3. Verbit > 4. Aikamuodot > Aukko");
    EXPECT_EQ(box.Harjoitusnumero, "4");
}

TEST(MenuJourney, OptionsRedrawTheOpenMenus)
{
    MenuJourney journey;
    // The style file lacks what a style needs, and it must be in place before it is chosen at the
    // end of the test.
    journey.writeData("Rikki.mtk", {"NIMI = Rikki", "VALIKKO = 1 2"});
    journey.signIn();
    journey.services().oppilas.Tiedot().Harjoitustulokset[901][0] = 90;
    journey.services().oppilas.Tiedot().Suorituskerrat[901] = 1;
    journey.clickRow(0, 1);

    // Palkki has to be last, because the bar check after the loop relies on the mode that the
    // final round leaves on.
    const std::tuple<Tulostapa, const char*, const char*> modes[] = {{Tulostapa::Ei_näytetä, "", ""},
                                                                     {Tulostapa::Luku, "90", ""},
                                                                     {Tulostapa::Arvosana, "9", ""},
                                                                     {Tulostapa::Palkki, "", ""}};
    for (const auto& [mode, done, notDone] : modes) {
        journey.changeOptions([mode = mode](auto& options) { options.Tuloksen_esitystapa = mode; });
        EXPECT_EQ(journey.row(1, 2).Harjoitus->Tulosteksti, done);
        EXPECT_EQ(journey.row(1, 5).Harjoitus->Tulosteksti, notDone);
    }
    // Here the bar shows the full 90 with no segments, unlike the Tarinvo bar of the first test,
    // where 85 became 80 in four segments.
    EXPECT_EQ(journey.row(1, 2).Harjoitus->Palkki, (Tulospalkki{90, 0, Qt::green}));

    // A copy, since the boxes are laid out anew when the options change and the old sizes and
    // colours are needed for comparison.
    const auto before = journey.menu().Laatikot();
    journey.changeOptions([](Oppilasasetukset& options) {
        options.Valikkotyyli = "Tumma.mtk";
        options.Valikkokuvapaketti = "revontulet.ppz";
        options.Rivien_numerointi = false;
        options.Valikkojen_sijoittelu = Valikkosijoittelu::Limittäin;
        options.Fontin_sovitustapa = Fonttisovitus::Pieni;
    });
    journey.screenshot("menu-options");
    const auto after = journey.menu().Laatikot();
    // Each changed option leaves its own trace: no "1." before the name, overlapping boxes, lower
    // rows and another background. The open submenu stays open throughout.
    EXPECT_EQ(journey.selection(), "Sanaluokat > -");
    EXPECT_TRUE(after[0].Alue().intersects(after[1].Alue()));
    EXPECT_LT(after[0].Mitat.Rivikorkeus, before[0].Mitat.Rivikorkeus);
    EXPECT_NE(after[1].Rivit[1].Tausta, before[1].Rivit[1].Tausta);

    // A style that cannot be read is reported by name, and the menu keeps the colours of the last
    // style that worked, not those it had at sign-in.
    journey.changeOptions([](auto& options) { options.Valikkotyyli = "Rikki.mtk"; });
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("Rikki.mtk"));
    journey.key(Qt::Key_Return);
    EXPECT_EQ(journey.row(1, 2).Tausta, after[1].Rivit[1].Tausta);
}

// A topic of 150 exercises and no submenus runs far below the screen. Its box stays within the menu area, and the wheel
// and the keys reach its first and its last row.
void reachEveryRowOfATallColumn(Ohjelma program)
{
    MenuJourney journey(program);
    // The course must be on disk before sign-in, when the menu files are read.
    writeLargeCourse(journey, {.topics = 2, .exercisesPerTopic = 150, .partSize = 0});
    journey.signIn();
    auto& menu = journey.menu();
    journey.clickRow(0, 1);
    // Fetches the box anew at each call, so the scroll position is always the current one. The
    // written return type matters: without it the lambda would return a copy.
    const auto column = [&]() -> const Valikon_mitat& { return menu.Laatikot().at(1).Mitat; };
    ASSERT_TRUE(column().Vierittyy());
    EXPECT_TRUE(menu.Työalue().contains(menu.Laatikot()[1].Alue()));
    const int shown = column().Näkyvät_rivit;
    // The area of a row is relative to its box and moves with scrolling, so a point is right only
    // for the scroll position at which it was computed.
    const auto at = [&](int row) { return menu.Laatikot()[1].Paikka + column().Rivin_alue(row).center(); };
    const auto selected = [&](int row) { return "1. Aihe > Harjoitus " + QString::number(row); };
    const auto opened = [&](int row) { return HasSubstr(QString(" - %1. Harjoitus").arg(row).toStdString()); };

    // The highlight follows the pointer as the rows pass under it, and the wheel stops at the end.
    const QPoint lowest = at(shown);
    // The limit turns a wheel that scrolls nothing into a failure instead of an endless loop.
    for (int turns = 0; column().Viimeinen_näkyvä() < 150; ++turns) {
        ASSERT_LT(turns, 50);
        journey.wheel(menu, lowest, -1);
    }
    journey.wheel(menu, lowest, -1);
    EXPECT_EQ(column().Viimeinen_näkyvä(), 150);
    EXPECT_EQ(journey.selection(), selected(150));
    journey.screenshot("menu-tall-column");
    journey.clickRow(1, 150);
    EXPECT_THAT(journey.toolbar().Otsikko().toStdString(), opened(150));
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.selection(), selected(150));
    EXPECT_EQ(column().Viimeinen_näkyvä(), 150);

    // Taken only now, after scrolling to the end, so that it lies on the topmost visible row.
    const QPoint highest = at(column().Ensimmäinen_näkyvä());
    while (column().Vieritys > 0)
        journey.wheel(menu, highest, 1);
    EXPECT_EQ(journey.selection(), selected(1));

    // The keys bring the highlighted row into view; a page keeps one row of the page before.
    const std::tuple<Qt::Key, int, int> keys[] = {{Qt::Key_End, 150, 151 - shown},
                                                  {Qt::Key_PageUp, 151 - shown, 151 - shown},
                                                  {Qt::Key_PageUp, 152 - 2 * shown, 152 - 2 * shown},
                                                  {Qt::Key_Home, 1, 1},
                                                  {Qt::Key_Up, 1, 1},
                                                  {Qt::Key_PageDown, shown, 1},
                                                  {Qt::Key_Down, shown + 1, 2}};
    // Each key goes on from where the one before left off. With 20 rows shown, End views 131-150;
    // the first PageUp only moves to 131, the top of the view, and the second goes to 112, with
    // 131 now the lowest row. From row 1, PageDown goes to 20 without scrolling, and Down to 21
    // scrolls by one.
    for (const auto& [key, row, first] : keys) {
        journey.key(key);
        EXPECT_EQ(journey.selection(), selected(row)) << key;
        EXPECT_EQ(column().Ensimmäinen_näkyvä(), first) << key;
    }
    journey.key(Qt::Key_Return);
    EXPECT_THAT(journey.toolbar().Otsikko().toStdString(), opened(shown + 1));
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(column().Ensimmäinen_näkyvä(), 2);

    // So does a typed position.
    journey.clickBar(Palkkiosa::Harjoitusnumero);
    journey.type("140\n");
    EXPECT_EQ(journey.selection(), selected(140));
    // The view moves no further than needed: coming from above, row 140 ends up lowest.
    EXPECT_EQ(column().Viimeinen_näkyvä(), 140);
}

TEST(MenuJourney, AColumnTallerThanTheScreenScrollsToEveryRow)
{
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        // Names the program in a failure, as the helper's own lines are the same for both. A
        // failed ASSERT leaves only the helper, so the other program is still tried.
        SCOPED_TRACE(Aseta_tuotetiedot(program).Ohjelman_otsikko.toStdString());
        reachEveryRowOfATallColumn(program);
    }
}

TEST(MenuJourney, BackOffersSignInAndExit)
{
    MenuJourney journey;
    journey.signIn();
    journey.clickBar(Palkkiosa::Oppikirja);
    EXPECT_THAT(journey.takeReaderCommands(), testing::Contains("sisällys"));
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_THAT(journey.popupEntries(), ElementsAre("Palaa kirjautumisnäyttöön", "Poistu ohjelmasta"));
    // Leaving by choice ends with code 0, in contrast to the 1 after a missing menu file.
    journey.choosePopupEntry("Poistu ohjelmasta");
    EXPECT_EQ(journey.exitCode(), 0);
}

TEST(MenuJourney, EachChoiceOfLevelsHasItsOwnSampleMenus)
{
    for (const Ohjelma program : {Ohjelma::Kielivo, Ohjelma::Tarinvo}) {
        Journey journey(program);
        journey.signIn();
        for (const QString levels : {"A", "K", "E", "AK", "AE", "KE", "AKE"}) {
            journey.changeOptions([&](auto& options) { options.Tasokirjaimet = levels; });
            // Changing the levels is not enough here: the test goes through a change of user and a
            // new sign-in, and only then reads the menu structure.
            journey.act(journey.services().lopetus.Vaihda_käyttäjää);
            journey.signIn();
            const auto& menus = journey.workbook().valikko().Tiedot().Rakenne;
            for (const auto& exercise : journey.services().tietokanta.Tietokantarivit()) {
                const bool onLevels = exercise.Tasokoodi.contains(QRegularExpression("[" + levels + "]")) ||
                                      levels.contains(exercise.Taso);
                // Compared both ways: an exercise on the chosen levels must have a path, and one
                // outside them must have none. For "AK" the pattern is [AK], so a single matching
                // letter in the code is enough.
                EXPECT_EQ(!menus.Polku(exercise.Numero).isEmpty(), onLevels)
                    << exercise.Numero << " in " << levels.toStdString();
            }
        }
    }
}

TEST(MenuJourney, AMissingMenuFileIsNamedAndEndsTheProgram)
{
    MenuJourney journey;
    // Removed after the journey has set up its content but before sign-in reads it. Without its
    // menus the program cannot go on, so the message is followed by exit code 1, whereas a missing
    // exercise file leaves the menu in use.
    QFile::remove(journey.contentPath("Data/4_AKE.var"));
    journey.signIn();
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("4_AKE.var"));
    journey.key(Qt::Key_Return);
    EXPECT_EQ(journey.exitCode(), 1);
}

TEST(MenuJourney, MettisetFallsBackThroughTheBookSeries)
{
    MenuJourney journey(Ohjelma::Mettiset);
    journey.setIni("Kirjasarja", "2");
    journey.signIn();
    // The files are added from the last choice to the first, and the earlier ones stay. Each round
    // must therefore prefer the newcomer: .eat alone, then _5.EAT over it, then _2.EAT, the
    // pupil's own series, over both. The free text holds the ending and so tells which file was
    // read.
    for (const QString ending : {".eat", "_5.EAT", "_2.EAT"}) {
        saveFile(journey.contentPath("Tehtavat/FIN905" + ending),
                 Kirjoita_harjoitus({.Numero = 1, .Vapaa_teksti = ending}));
        journey.openExercise(905);
        const auto& exercise = journey.services().harjoitus;
        EXPECT_EQ(exercise.Tietue.Vapaa_teksti, ending);
        EXPECT_EQ(exercise.Kirjasarjasta_ladattu, ending != ".eat");
        EXPECT_EQ(exercise.Harjoituksen_nimi, "905. Parit");
        journey.clickBar(Palkkiosa::Palaa);
    }
    journey.screenshot("menu-mettiset");
}

} // namespace
} // namespace orvi
