#include "framework/content/menu_files.h"
#include "framework/content/program_file.h"
#include "framework/menu/menu_window.h"
#include "platform/base/files.h"
#include "programs/kielivo/wordbook/wordbook.h"
#include "support/any_exercise.h"
#include "support/crossword_player.h"
#include "support/gap_player.h"

#include <gmock/gmock.h>

namespace orvi {
namespace {

class SampleCourse : public testing::TestWithParam<Ohjelma> {};

TEST_P(SampleCourse, EveryExerciseCanBeSolvedForTheFullScore)
{
    Journey journey(GetParam());
    journey.signIn();
    const QString screens = "course-" + journey.description.tuote.Tuotekoodi + u'-';
    for (const MenuExercise& exercise : listExercises(journey)) {
        const QString name = QString("%1-%2").arg(exercise.number, 3, 10, QChar(u'0')).arg(exercise.part);
        SCOPED_TRACE(name.toStdString());
        openPastHelp(journey, exercise);
        journey.screenshot(screens + name);
        solveExercise(journey);
        journey.wait(3000);
        const bool teachers = journey.workbook().arviointi().pisteytys.Kaikki_opettajalle();
        ASSERT_TRUE(returnToMenu(journey));

        const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
        const auto row = std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu);
        ASSERT_TRUE(row != rows.end() && row->Harjoitus);
        const Oppilastiedosto& pupil = journey.services().oppilas.Tiedot();
        // What only the teacher judges is done, with no score.
        if (teachers) {
            EXPECT_TRUE(pupil.Opettajan_luettava(exercise.number, exercise.part));
            EXPECT_EQ(row->Harjoitus->Tulosteksti, Opettajalle_teksti);
            continue;
        }
        EXPECT_NEAR(pupil.Pura_tulos(exercise.number, exercise.part), 100, 0.01);
        EXPECT_TRUE(row->Harjoitus->Tulosteksti == u"100%" || row->Harjoitus->Palkki);
    }
    journey.screenshot(screens + "menu");
}

// Every list of exercises of a few rows tells its levels under their headings, whatever levels the pupil has chosen.
TEST_P(SampleCourse, EveryListOfExercisesHasItsLevelHeadings)
{
    const Tuote product = Aseta_tuotetiedot(GetParam());
    const QString data = ORVI_BUILD_DIR "/bin/sisalto/" + product.Ohjelman_otsikko.toLower() + "/Data/";
    const QStringList files = listFiles(data, "*.var");
    ASSERT_EQ(files.size(), 7);
    const QStringList headings = {"Aloittelija", "Keskitaso", "Edistynyt"};
    for (const QString& path : files) {
        const Valikkorakenne menus = Valikkorakenne::Jäsennä(Lue_ohjelmatiedosto(path), path);
        for (const std::vector<Valikkorivi>& menu : menus.Valikot) {
            const auto first = std::ranges::find_if(menu, &Valikkorivi::Harjoitusrivi);
            // The parts of a triple exercise are one exercise.
            const auto others = [&](const Valikkorivi& row) {
                return row.Harjoitusrivi() && row.Kohde != first->Kohde;
            };
            if (std::ranges::count_if(menu, &Valikkorivi::Harjoitusrivi) < 3 || std::ranges::none_of(menu, others))
                continue;
            SCOPED_TRACE((path + ": " + first->Nimi).toStdString());
            ASSERT_NE(first, menu.begin());
            EXPECT_TRUE(std::prev(first)->Otsikkorivi() && headings.contains(std::prev(first)->Nimi));
        }
    }
}

// The hint line takes the size at which its widest hint fits, so one long hint would shrink every hint of its crossword
// below what a pupil reads at a glance on the small screen.
TEST_P(SampleCourse, EveryCrosswordShowsItsHintsAtAReadableSize)
{
    Journey journey(GetParam());
    journey.signIn();
    for (const MenuExercise& exercise : listExercises(journey)) {
        if (exercise.type != u"Ristikko")
            continue;
        SCOPED_TRACE(exercise.number);
        openPastHelp(journey, exercise);
        const CrosswordPlayer player(journey);
        EXPECT_GE(player.board().Näkymä().Vihjeen_kirjasinkoko, 20);
        ASSERT_TRUE(returnToMenu(journey));
    }
}

// A gap counts for its own topic, or else for the exercise's first one: where one exercise teaches two topics, the
// gaps of the second must name it, or the feedback and the report give their results to the first.
TEST(CourseTopics, EachGapCountsForTheTopicItTeaches)
{
    const struct {
        Ohjelma program;
        int number;
        const char* topics; ///< of the gaps in their order
    } cases[] = {
        {Ohjelma::Kielivo, 11, "2.5 2.5 2.5 2.4"},             // the elative among the outer cases
        {Ohjelma::Kielivo, 18, "1.2 1.4 1.2 1.2 1.4 1.2 1.4"}, // adjectives and numerals
        {Ohjelma::Tarinvo, 14, "4.3 4.1 4.3 4.1 4.3"},         // personifications and similes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Journey journey(c.program);
        journey.signIn();
        journey.openExercise(c.number);
        EXPECT_EQ(GapPlayer(journey).model().Aihetunnukset().join(u' '), QString(c.topics));
    }
}

// The Russian column's translations and notes are stored in the Cyrillic code page and read back as they were written.
TEST(SampleWordBook, TheRussianColumnReadsInRussian)
{
    using testing::ElementsAre;
    basMamukirja book{ORVI_BUILD_DIR "/bin/sisalto/kielivo/Data"};
    book.Avaa_sanastot({}, [](int) {});
    EXPECT_THAT(book.Muodosta_hakusana("vaasa", 2), ElementsAre("Вааса (город)"));
    EXPECT_THAT(book.Muodosta_hakusana("Omar", 2), ElementsAre("Омар (мужское имя)"));
    EXPECT_THAT(book.Muodosta_hakusana("Vaasa", 1), ElementsAre("Vaasa (a city)"));
    EXPECT_THAT(book.Muodosta_hakusana("taulu", 2), ElementsAre("доска (в классе)"));
}

INSTANTIATE_TEST_SUITE_P(, SampleCourse, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

} // namespace
} // namespace orvi
