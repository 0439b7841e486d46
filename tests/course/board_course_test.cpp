#include "framework/toolbar/bar_window.h"
#include "platform/ui/units.h"
#include "programs/mettiset/games/memory_window.h"
#include "programs/mettiset/menu/word_tests.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/mettiset/word_games_player.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <set>
#include <string>

namespace orvi {
namespace {

/// The memory game of the section on show, opened and played until its plays are used up. A draw of a card mode
/// already played is closed before a pair, which costs no play, so that each mode the section has gets its game.
void playMemoryGames(BoardJourney& journey, int grade, int section, std::set<int>& modes)
{
    auto& plays = journey.services().oppilas.Tiedot().Muistipelejä_jäljellä;
    const int index = Laske_osion_indeksi(journey.menu().Luokat(), grade, section);
    EXPECT_EQ(plays[index], 3) << "a new best result above 70 gives three plays";
    Näppäin& button = journey.menu().Jakso().Muistipeli();
    int won = 0;
    for (int attempt = 0; attempt < 20 && plays[index] > 0; ++attempt) {
        journey.click(button);
        auto& game = journey.get<frmMuistipeli>();
        const int mode = game.Pelitapa();
        const bool skip = modes.contains(mode) && attempt < 10;
        if (skip) {
            journey.clickBar(Palkkiosa::Palaa);
            ASSERT_TRUE(journey.onMenu());
            continue;
        }
        modes.insert(mode);
        const int before = plays[index];
        journey.wait(0);
        journey.screenshot(QString("memory-%1-%2-mode-%3").arg(grade).arg(section).arg(mode));
        const Muistipelin_parhaat& best = game.Parhaat();
        solveMemoryGame(journey);
        ASSERT_TRUE(journey.onMenu()) << "the congratulation closes the game";
        ++won;
        EXPECT_EQ(plays[index], before - 1);
        // The side panel's list: a row a game won in the run, each with its points and day.
        const auto rows = std::ranges::count_if(best.Tulokset(), [](const auto& row) { return row.Tulospisteet > 0; });
        EXPECT_GE(rows, std::min(won, 10));
        EXPECT_GT(best.Tulokset().front().Tulospisteet, 0);
        EXPECT_EQ(best.Tulokset().front().Tulospäivä.size(), 10);
    }
    EXPECT_EQ(plays[index], 0);
    // Without plays the button stays on the board, grey and dead.
    EXPECT_TRUE(button.isVisible());
    EXPECT_FALSE(button.Malli().Ominaisuudet().Enabled);
    journey.click(button);
    EXPECT_TRUE(journey.onMenu());
}

/// The word list of the test that box `box` runs, after solving it for the full score.
std::set<QString> solveWordTest(BoardJourney& journey, int box)
{
    auto& page = journey.menu().Sanakokeet();
    const auto test = Sanakoe_laatikossa(box, page.Tavuviivat());
    SCOPED_TRACE(test ? test->Otsikko.toStdString() : "box " + std::to_string(box));
    journey.click(page, toPixels(page.Ruutu(box)).center());
    journey.wait(0);
    if (!test) {
        EXPECT_TRUE(journey.onMenu());
        return {};
    }
    if (!dynamic_cast<Palkkilomake*>(journey.window()) && !journey.find<QMessageBox>())
        journey.key(Qt::Key_Escape);
    EXPECT_FALSE(journey.onMenu());
    const auto& exercise = journey.services().harjoitus;
    EXPECT_EQ(exercise.Harjoituksen_nimi, test->Otsikko);
    std::set<QString> words;
    for (const Harjoituskohde& row : exercise.Tietue.Harjoituskohteet)
        words.insert(row.Osat.front().Sana);
    journey.screenshot(QString("word-test-%1").arg(test->Harjoitusnumero));
    solveExercise(journey);
    journey.wait(3000);
    EXPECT_TRUE(journey.returnToBoard());
    EXPECT_TRUE(page.isVisible());
    auto& results = journey.services().oppilas.Tiedot();
    EXPECT_NEAR(results.Pura_tulos(test->Harjoitusnumero), 100, 0.01);
    // Each run is judged on its own: the next one starts from no result.
    results.Harjoitustulokset.erase(test->Harjoitusnumero);
    return words;
}

/// On the topic picker: keeps sub-topic `only` of main topic `topic` chosen and returns to the word-test page.
/// Returns how many sub-topics the main topic has.
int chooseTopic(BoardJourney& journey, int topic, int only)
{
    auto& page = journey.menu().Sanakokeet();
    auto& picker = journey.menu().Aihepiirit();
    journey.click(page.Aihepiirinappi());
    journey.click(picker.Pääaihepiiri(topic));
    const int subtopics = picker.Ala_aihepiirejä();
    for (int sub = 0; sub < subtopics; ++sub)
        if (sub != only)
            journey.click(picker.Ala_aihepiiri(sub));
    journey.screenshot(QString("topic-picker-%1-%2").arg(topic).arg(only));
    journey.click(picker.Hyväksy());
    EXPECT_FALSE(picker.Alaluettelo_auki());
    journey.clickBar(Palkkiosa::Palaa);
    EXPECT_TRUE(page.isVisible());
    return subtopics;
}

/// The kind of exercise that `number` is: its type and sub-type, which choose its window and the window's variant.
std::pair<QString, int> kindOf(const BoardJourney& journey, int number)
{
    const Tietokantarivi* row = journey.services().tietokanta.Etsi(number);
    return row ? std::pair{row->Tyyppinimi, row->Alatyyppi} : std::pair{QString(), 0};
}

// Every exercise on one grade's boards of the sample course opens from its button and can be solved for the full
// score, the board shows it done once the pupil is back, and a section that opens its memory game has it played in
// each of its card modes until its plays are used up. A grade a test, and the longest grade's sections in two, so
// that a large screen, where each step paints more, keeps each within its time and the tests run side by side in
// about the same time; CI runs them on a small and on a large screen.
class SampleBoardGrade : public testing::TestWithParam<BoardGrade> {};

TEST_P(SampleBoardGrade, EveryExerciseAndGameCanBeSolvedAndShowsItsResult)
{
    const int grade = GetParam().grade;
    BoardJourney journey;
    journey.signIn();
    int solved = 0;
    std::set<int> memoryModes;
    std::set<std::pair<QString, int>> pictured;
    const int sections = std::min(GetParam().last, journey.menu().Luokat()[grade - 1].Jaksoja);
    for (int section = GetParam().first; section <= sections; ++section) {
        SCOPED_TRACE(QString("grade %1, section %2").arg(grade).arg(section).toStdString());
        journey.openSection(grade, section);
        if (journey.menu().Kulku().sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni) {
            // Grade 2's word-test page has no board; its tests have their own journey.
            journey.clickBar(Palkkiosa::Palaa);
            continue;
        }
        int exercises = 0;
        for (int k = 1; k <= Kohtia_jaksossa; ++k) {
            const int number = journey.menu().Harjoitusnumero(k);
            if (number == 0)
                continue;
            SCOPED_TRACE(number);
            journey.openBoardExercise(k);
            ASSERT_FALSE(journey.onMenu());
            // The first exercise of each type and variant is pictured as it opens and when it is done.
            const bool first = pictured.insert(kindOf(journey, number)).second;
            if (first)
                journey.screenshot(QString("exercise-%1").arg(number));
            solveExercise(journey);
            journey.wait(3000);
            if (first)
                journey.screenshot(QString("exercise-%1-done").arg(number));
            ASSERT_TRUE(journey.returnToBoard());
            EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(number), 100, 0.01);
            // Done: its own face, a green frame and the result on the bar.
            const auto& button = journey.menu().Jakso().Nappi(k).Malli().Ominaisuudet();
            EXPECT_TRUE(button.ProgressBarVisible);
            EXPECT_EQ(button.ProgressBarValue, 100);
            EXPECT_EQ(button.frameColor, QColor(0, 192, 0));
            EXPECT_EQ(button.topPicturePaketti, "jvpkuvat.zad");
            ++exercises;
            ++solved;
        }
        journey.screenshot(QString("board-%1-%2").arg(grade).arg(section));
        // Ten results of 60 or more open the memory game.
        EXPECT_EQ(journey.menu().Jakso().Muistipeli().isVisible(), exercises >= 10);
        if (journey.menu().Jakso().Muistipeli().isVisible())
            playMemoryGames(journey, grade, section, memoryModes);
        journey.clickBar(Palkkiosa::Palaa);
    }
    EXPECT_GT(solved, 10);
    // Words, words and pictures, or pictures: the grades' sections have them between them.
    EXPECT_FALSE(memoryModes.empty());
    EXPECT_TRUE(std::ranges::all_of(memoryModes, [](int mode) { return mode >= 1 && mode <= 3; }));
}

INSTANTIATE_TEST_SUITE_P(Grades, SampleBoardGrade, testing::ValuesIn(sampleBoardGrades()),
                         [](const testing::TestParamInfo<BoardGrade>& info) { return boardGradeName(info.param); });

// Every word test of grade 2's word-test page runs on the whole vocabulary, with hyphens and on each sub-topic alone.
TEST(SampleBoards, EveryWordTestRunsOnTheVocabularyWithHyphensAndOnEachTopic)
{
    BoardJourney journey;
    journey.signIn();
    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    ASSERT_TRUE(page.isVisible());
    journey.screenshot("word-test-page");
    std::set<QString> vocabulary;
    for (int box = 0; box < 9; ++box)
        if (box != 4)
            vocabulary.merge(solveWordTest(journey, box));
    EXPECT_GE(vocabulary.size(), 20u);

    // With hyphens the words come hyphenated, and box 8's hidden words start nothing.
    journey.click(page.Tavuviivaruutu());
    journey.screenshot("word-test-page-hyphens");
    for (const int box : {0, 5, 8})
        for (const QString& word : solveWordTest(journey, box))
            EXPECT_TRUE(word.contains(u'-') || word.size() <= 3) << word.toStdString();
    journey.click(page.Tavuviivaruutu());

    // Each sub-topic alone gives a part of the vocabulary; together they give it all.
    auto& picker = journey.menu().Aihepiirit();
    std::set<QString> fromTopics;
    int box = 0;
    for (int topic = 0; topic < picker.Pääaihepiirejä(); ++topic) {
        for (int sub = 0, subtopics = 1; sub < subtopics; ++sub) {
            SCOPED_TRACE(QString("topic %1, sub-topic %2").arg(topic).arg(sub).toStdString());
            subtopics = chooseTopic(journey, topic, sub);
            const std::set<QString> words = solveWordTest(journey, box);
            EXPECT_GE(words.size(), 2u);
            EXPECT_LT(words.size(), vocabulary.size());
            fromTopics.insert(words.begin(), words.end());
            box = box == 8 ? 0 : box == 3 ? 5 : box + 1;
        }
    }
    EXPECT_EQ(fromTopics, vocabulary);
}

// The pupil opens an exercise, hears what it plays by itself, and goes Back without an answer: no feedback comes
// up, nothing is recorded and the board shows no result. Tried in the first exercise of every type and variant on
// the boards, and in every word test.
TEST(SampleBoards, LeavingAnUntouchedExerciseRecordsAndShowsNothing)
{
    BoardJourney journey;
    journey.signIn();
    const auto& results = journey.services().oppilas.Tiedot();
    const auto leave = [&](int number) {
        SCOPED_TRACE(number);
        ASSERT_FALSE(journey.onMenu());
        QWidget* exercise = journey.window();
        // What the exercise plays and shows by itself, such as the screen help, comes and is closed.
        for (int step = 0; step < 12; ++step) {
            journey.wait(500);
            if (journey.window() != exercise)
                journey.key(Qt::Key_Escape);
        }
        ASSERT_EQ(journey.window(), exercise);
        journey.clickBar(Palkkiosa::Palaa);
        EXPECT_TRUE(journey.onMenu()) << "no feedback over the menu";
        journey.returnToBoard();
        EXPECT_FALSE(results.Suorituskerrat.contains(number));
        EXPECT_FALSE(results.Harjoitustulokset.contains(number));
    };
    std::set<std::pair<QString, int>> tried;
    for (int grade = 1; grade <= Luokkia; ++grade) {
        for (int section = 1; section <= journey.menu().Luokat()[grade - 1].Jaksoja; ++section) {
            journey.openSection(grade, section);
            for (int k = 1;
                 k <= Kohtia_jaksossa && journey.menu().Kulku().sanakoesivu == Valikon_kulku::Sanakoesivu::Kiinni;
                 ++k) {
                const int number = journey.menu().Harjoitusnumero(k);
                if (number == 0 || !tried.insert(kindOf(journey, number)).second)
                    continue;
                journey.openBoardExercise(k);
                leave(number);
                EXPECT_FALSE(journey.menu().Jakso().Nappi(k).Malli().Ominaisuudet().ProgressBarVisible);
            }
            journey.clickBar(Palkkiosa::Palaa);
        }
    }
    EXPECT_GE(tried.size(), 20u);

    journey.openSection(2, 8);
    auto& page = journey.menu().Sanakokeet();
    for (int box = 0; box < 9; ++box) {
        const auto test = Sanakoe_laatikossa(box, page.Tavuviivat());
        if (box == 4 || !test)
            continue;
        journey.click(page, toPixels(page.Ruutu(box)).center());
        journey.wait(0);
        if (!dynamic_cast<Palkkilomake*>(journey.window()) && !journey.find<QMessageBox>())
            journey.key(Qt::Key_Escape);
        leave(test->Harjoitusnumero);
    }
}

// Exercise 212 has a version of its own for book series 1. In grade 3 a school of series 1, or of series 0 (which
// falls back to 1 there), gets that version from the board under the menu's title, and series 2 the plain one.
TEST(SampleBoards, TheBookSeriesPicksItsOwnVersionOfAnExercise)
{
    for (const auto& [series, firstWord, fromSeries] :
         {std::tuple{"1", "tuoli", true}, {"0", "tuoli", true}, {"2", "kynä", false}}) {
        SCOPED_TRACE(series);
        BoardJourney journey;
        journey.setIni("Kirjasarja", series);
        journey.signIn();
        journey.openNumbered(3, 1, 212);
        ASSERT_FALSE(journey.onMenu());
        const Nykyinen_harjoitus& exercise = journey.services().harjoitus;
        EXPECT_EQ(exercise.Kirjasarjasta_ladattu, fromSeries);
        EXPECT_EQ(exercise.Tietue.Numero, 212);
        EXPECT_EQ(exercise.Tietue.Otsikko, "Koulun tavarat");
        ASSERT_FALSE(exercise.Tietue.Harjoituskohteet.empty());
        EXPECT_EQ(exercise.Tietue.Harjoituskohteet.front().Osat.front().Sana, firstWord);
        solveExercise(journey);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(212), 100, 0.01);
    }
}

// Every type that reads an exercise file has a series-1 version in the sample. A school of series 1 gets it in
// any grade; its window runs on it to the full score, and each of its clips is found among the word clips, which
// the program plays for content from a series' file.
TEST(SampleBoards, EveryExerciseFileTypeLoadsItsBookSeriesVersion)
{
    struct Case {
        int grade, section, number;
        const char* type;
        QString firstText;
    };
    const Case cases[] = {
        {1, 1, 6, "kuvasana", "lehmä"},
        {1, 1, 10, "kumman kuulet", "mato"},
        {1, 3, 46, "keskustelu", "Aino menee kauppaan ostamaan leipää ja maitoa."},
        {2, 2, 82, "sanelu", "lammas"},
        {3, 1, 212, "ristikko", "tuoli"},
        {3, 3, 251, "yhdistely", "makea"},
        {4, 1, 272, "piilosana", "loistaa"},
    };
    BoardJourney journey;
    journey.setIni("Kirjasarja", "1");
    journey.signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        journey.openNumbered(c.grade, c.section, c.number);
        ASSERT_FALSE(journey.onMenu());
        const Nykyinen_harjoitus& exercise = journey.services().harjoitus;
        EXPECT_TRUE(exercise.Kirjasarjasta_ladattu);
        EXPECT_EQ(exercise.Tietue.Tyyppi, c.type);
        EXPECT_EQ(exercise.Tietue.Numero, c.number);
        ASSERT_FALSE(exercise.Tietue.Harjoituskohteet.empty());
        EXPECT_EQ(exercise.Tietue.Harjoituskohteet.front().Osat.front().Sana, c.firstText);
        int clips = 0;
        for (const Harjoituskohde& item : exercise.Tietue.Harjoituskohteet)
            for (const Kohteen_osa& part : item.Osat)
                if (part.Ääninumero != 0) {
                    ++clips;
                    EXPECT_GT(journey.services().äänet.Soita_leike(part.Ääninumero), 0) << part.Sana.toStdString();
                }
        EXPECT_GT(clips, 0);
        journey.services().äänet.Pysäytä_äänet();
        solveExercise(journey);
        journey.wait(3000);
        ASSERT_TRUE(journey.returnToBoard());
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(c.number), 100, 0.01);
        journey.clickBar(Palkkiosa::Palaa);
    }
}

} // namespace
} // namespace orvi
