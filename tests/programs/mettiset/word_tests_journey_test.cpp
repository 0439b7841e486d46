/*
 * Drives the board as a pupil would, to check that the word tests and word games start, can be
 * solved and leave their result behind. Each test signs in on a journey of its own, opens a
 * section, clicks a box or opens an exercise, and then reads the services, the workbook or the
 * game window to see what happened. Steps within a test build on each other: the menu has to be
 * back in view before the next section or box can be opened.
 */
#include "platform/ui/units.h"
#include "programs/mettiset/games/hidden_window.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/games/which_one_window.h"
#include "programs/mettiset/menu/board.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gmock/gmock.h>

#include <set>

namespace orvi {
namespace {

TEST(MettisetMenu, AWordTestBoxRunsItsTestOnTheVocabularyAndBoxEightNotWithHyphens)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    ASSERT_TRUE(page.isVisible());
    EXPECT_EQ(journey.menu().Kulku().sanakoesivu, Valikon_kulku::Sanakoesivu::Aloitusruudut);
    // Each box's tooltip tells what kind of test it starts.
    std::set<QString> tooltips;
    // Box 4 is left out, so eight boxes are asked. The set drops repeated texts, so its size of 8
    // further down proves that no two of these tooltips are alike.
    for (const int box : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const QPoint centre = toPixels(page.Ruutu(box)).center();
        QHelpEvent asked(QEvent::ToolTip, centre, page.mapToGlobal(centre));
        QApplication::sendEvent(&page, &asked);
        ASSERT_TRUE(QToolTip::isVisible()) << box;
        EXPECT_NE(QToolTip::text(), "Käynnistä harjoitus") << box;
        tooltips.insert(QToolTip::text());
    }
    EXPECT_EQ(tooltips.size(), 8u);
    EXPECT_FALSE(tooltips.contains(QString()));
    QToolTip::hideText();

    journey.click(page, toPixels(page.Ruutu(5)).center());
    journey.wait(0);
    EXPECT_FALSE(journey.onMenu());
    const auto& exercise = journey.services().harjoitus;
    EXPECT_EQ(exercise.Harjoituksen_nimi, "205. Sanakoe 5");
    // The number in the title is 200 plus the box, 205 for box 5 and 208 for box 8, while the
    // exercise's own number for box 5 is 208. The two are easily confused.
    EXPECT_EQ(exercise.Harjoituksen_numero, 208);
    EXPECT_GE(exercise.Tietue.Harjoituskohteet.size(), 20u);
    // A word test plays its words from the word clips, where the vocabulary's clips are.
    for (const Harjoituskohde& row : exercise.Tietue.Harjoituskohteet)
        EXPECT_GT(journey.services().äänet.Soita_leike(row.Osat.at(0).Ääninumero), 0)
            << row.Osat.at(0).Sana.toStdString();
    // The loop has just started a clip for each row, so the sound is stopped before the exercise
    // is left.
    journey.services().äänet.Pysäytä_äänet();
    ASSERT_TRUE(journey.returnToBoard());

    journey.click(page.Tavuviivaruutu());
    EXPECT_TRUE(page.Tavuviivat());
    // With hyphens switched on, box 8 does not start its test and the menu stays up.
    journey.click(page, toPixels(page.Ruutu(8)).center());
    EXPECT_TRUE(journey.onMenu());

    // Back closes the page; the caption's close on the start screen would end the program.
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_EQ(journey.menu().Kulku().sanakoesivu, Valikon_kulku::Sanakoesivu::Kiinni);
    EXPECT_TRUE(journey.menu().Aloitus().isVisible());
}

TEST(MettisetMenu, TheFirstSectionsWordGamesAndWordTestEightOpenTheirWindowsAndCanBeSolved)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(1, 1);
    // A reference, not a copy: it shows whichever exercise was opened last, here and in the later
    // sections too.
    const auto& exercise = journey.services().harjoitus;
    for (const int item : {9, 10}) {
        SCOPED_TRACE(item);
        journey.openBoardExercise(item);
        if (item == 9) {
            ASSERT_TRUE(journey.find<frmPiilosana>());
            EXPECT_EQ(journey.get<frmPiilosana>().Peli().Koko(), 8) << "grade 1";
            journey.screenshot("mettiset-board-hidden-words");
        } else {
            ASSERT_TRUE(journey.find<frmKummankuulet>());
            journey.wait(2000);
            journey.screenshot("mettiset-board-which-one");
        }
        // Noted while the exercise is still open, because the pupil's stored result is looked up
        // by this number after the return to the board.
        const int number = exercise.Harjoituksen_numero;
        solveExercise(journey);
        EXPECT_NEAR(journey.workbook().arviointi().pisteytys.Kohtatulokset().front().Ansaittu, 100, 1e-3)
            << "single-precision sums";
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_EQ(journey.services().oppilas.Tiedot().Pura_tulos(number), 100);
    }

    // Grade 4's puzzle holds one word inside another.
    journey.clickBar(Palkkiosa::Palaa);
    journey.openSection(4, 1);
    journey.openBoardExercise(3);
    ASSERT_TRUE(journey.find<frmPiilosana>());
    // The puzzle grows with the grade: 8 in grade 1, 9 in grade 2 and more than 9 here.
    EXPECT_GT(journey.get<frmPiilosana>().Peli().Koko(), 9);
    journey.screenshot("mettiset-board-hidden-words-grade-4");
    solveExercise(journey);
    EXPECT_TRUE(journey.get<frmPiilosana>().Peli().Valmis());
    ASSERT_TRUE(journey.returnToBoard());

    journey.clickBar(Palkkiosa::Palaa);
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    journey.click(page, toPixels(page.Ruutu(8)).center());
    journey.wait(0);
    // Another window may stand in front of the game at first, so Escape is pressed only if the
    // game is not found.
    if (!journey.find<frmPiilosana>())
        journey.key(Qt::Key_Escape);
    ASSERT_TRUE(journey.find<frmPiilosana>());
    EXPECT_EQ(exercise.Harjoituksen_nimi, "208. Sanakoe 8");
    EXPECT_EQ(journey.get<frmPiilosana>().Peli().Koko(), 9) << "grade 2";
    journey.screenshot("mettiset-word-test-hidden-words");
    solveExercise(journey);
    EXPECT_TRUE(journey.get<frmPiilosana>().Peli().Valmis());
}

} // namespace
} // namespace orvi
