#include "platform/audio/player.h"
#include "programs/mettiset/games/open_game.h"
#include "programs/mettiset/reading/window/comprehension_window.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

Harjoituskohde Rivi(const QString& vaihtoehto, const QString& kysymys = {}, const QString& vihje = {})
{
    return {.Osat = {{.Sana = vaihtoehto, .Vihje = vihje, .Selite = kysymys, .Ääninumero = 1}}};
}

void Avaa(BoardJourney& journey, std::vector<Harjoituskohde> rivit)
{
    // An exercise number that the course leaves free: it has no story and no task file.
    journey.signIn();
    journey.runningExercise().Harjoituksen_numero = 900;
    journey.runningExercise().Harjoituksen_alatyyppi = 1;
    Avaa_peli(journey, "L/K ymmärtäminen", Mettisten_tyyppi::Ymmärtäminen, std::move(rivit), 1);
}

TEST(ComprehensionWindow, rows_without_a_question_leave_no_window)
{
    BoardJourney journey;
    Avaa(journey, {Rivi("kissa"), Rivi("koira")});
    EXPECT_EQ(journey.messageText(), "Tehtävää ei saada ladattua!");
    EXPECT_TRUE(journey.loggedOnce("Tehtävää ei saada ladattua!")) << journey.logLines().join(u'\n').toStdString();
    EXPECT_EQ(journey.find<frmYmmärtäminen>(), nullptr);
}

// Rows before the first question belong to none. Without its story the view stays hidden, and without its task
// file the play button plays nothing; the questions still work.
TEST(ComprehensionWindow, without_story_and_task_file_only_the_questions_remain)
{
    BoardJourney journey;
    Avaa(journey, {Rivi("irrallinen"), Rivi("harmaa", "Minkä värinen kissa on?"), Rivi("musta", {}, "Katso kuvaa.")});
    frmYmmärtäminen& window = journey.get<frmYmmärtäminen>();
    const Ymmärtäminen& model = window.Harjoitus();
    ASSERT_EQ(model.Kysymysten_määrä(), 1);
    EXPECT_EQ(model.Nykyinen().Vaihtoehdot, QStringList({"harmaa", "musta"}));
    EXPECT_EQ(model.Nykyinen().Vihje, "Katso kuvaa.");
    EXPECT_FALSE(window.Tarina().isVisible());
    EXPECT_FALSE(window.Liukusäädin().isVisible());
    journey.click(window.Soita());
    EXPECT_FALSE(journey.services().äänet.Soitin().isPlaying());

    // Up with nothing selected takes the last option; Enter judges it.
    journey.key(Qt::Key_Up);
    EXPECT_EQ(model.Valittu_vaihtoehto(), 1);
    journey.key(Qt::Key_Return);
    EXPECT_EQ(model.Oikeat() + model.Väärät(), 1);
    EXPECT_TRUE(model.Lukittu());
}

} // namespace
} // namespace orvi
