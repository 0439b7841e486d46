#include "exercises/dictation/window.h"
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/report_window.h"
#include "framework/content/exercise_types.h"
#include "framework/content/program_file.h"
#include "framework/menu/menu_window.h"
#include "framework/scoring/feedback_text.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "programs/mettiset/games/conversation_window.h"
#include "programs/mettiset/menu/board.h"
#include "programs/mettiset/reading/window/picture_word_window.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"
#include "support/crossword_player.h"
#include "support/gap_player.h"
#include "support/program_name.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

namespace orvi {
namespace {

using enum Tapahtuma;

/// Whether an answer of this type is chosen among given ones, so that a wrong try costs the whole item; else it is
/// written, and costs half. The table of types says it, and the manual's rule gives the price: what the pupil pays
/// comes from the compiled prices, which must agree.
bool chosen(const QString& type, int subtype)
{
    const Harjoitustyypin_rivi* row = Hae_harjoitustyyppi(type);
    return row && row->Valitut.Sisältää(subtype);
}

/// The open exercise's items as a teacher counts them, and the first one that the pupil answers.
struct Items {
    int count = 0;
    int first = 1;
};

/// A crossword's words, a gap exercise's gaps, a conversation's turns of its speakers, and the picture words that
/// are heard and then matched twice each; else the scorer's items.
Items items(Journey& journey)
{
    const int scorer = sizeOf(journey.workbook().arviointi().pisteytys.Kohtatulokset()) - 1;
    if (journey.services().harjoitus.Harjoitustyyppi == Tyyppi::Ristikko)
        return {CrosswordPlayer(journey).model().Sanoja()};
    if (journey.find<FrmAukko>()) {
        // An analysis's passages and free answers are the teacher's to judge, and worth nothing here.
        const auto& results = journey.workbook().arviointi().pisteytys.Kohtatulokset();
        const auto judged =
            std::count_if(results.begin() + 1, results.end(), [](const Kohtatulos& r) { return !r.Opettajalle; });
        Aukkoharjoitus& gaps = GapPlayer(journey).model();
        return {gaps.Kuvaus().Piilotetut_aukot() ? gaps.Kohtia_yhteensä() : int(judged)};
    }
    if (const auto* talk = journey.find<frmTokaDialogi>()) {
        const Keskustelun_kulku& run = talk->Kulku();
        Items turns{run.Sisältö().Puhujavuoroja()};
        while (run.Vuoro(turns.first).Puhuja == 0)
            ++turns.first;
        return turns;
    }
    if (journey.find<frmKuvasana>() && journey.services().harjoitus.Harjoituksen_alatyyppi == 3)
        return {2 * scorer};
    return {scorer};
}

/// What the status line shows of the score and of the tries, where it shows them.
void expectStatus(Journey& journey, std::optional<double> score, std::optional<int> wrong)
{
    // A workbook dictation's line waits for the pointer to move, by its rules.
    if (journey.find<frmSanelu>())
        return;
    const QString line = Poista_muotoilukoodit(journey.toolbar().Pysyvä_infoteksti());
    static const QRegularExpression tries("Yritykset: (\\d+) +(\\d+)"), result("Tulos: ([\\d,]+)");
    if (const auto match = tries.match(line); wrong && match.hasMatch()) {
        EXPECT_EQ(match.captured(2).toInt(), *wrong) << line.toStdString();
    }
    if (const auto match = result.match(line); score && match.hasMatch()) {
        EXPECT_EQ(match.captured(1), formatFixed(*score, 1)) << line.toStdString();
    }
}

/// The first exercise of each type that the pupil is scored on; a composition judges nothing.
std::vector<MenuExercise> oneOfEachType(const Journey& journey)
{
    std::vector<MenuExercise> rows = listExercises(journey);
    std::set<QString> seen;
    std::erase_if(rows, [&](const MenuExercise& row) {
        return row.type == u"Tekstin tuottaminen" || !seen.insert(row.type).second;
    });
    return rows;
}

/// The answers and the wrong ones that the pupil's record holds by topic.
struct TopicCounts {
    std::map<int, int> answers, wrong;

    explicit TopicCounts(const Oppilastiedosto& pupil) : answers(pupil.Aihevastaukset), wrong(pupil.Aihevirheet) {}
    int answersOf(int topic) const { return answers.contains(topic) ? answers.at(topic) : 0; }
    int wrongOf(int topic) const { return wrong.contains(topic) ? wrong.at(topic) : 0; }
    /// The share right in percent, as the report rounds it.
    int percent(int topic) const { return roundToEven(100.0 * (answersOf(topic) - wrongOf(topic)) / answersOf(topic)); }
};

struct Attempt {
    QStringList topics; ///< the judged items' topic keys: a passage or a free answer is the teacher's
    double stored = 0;
    QString menuText; ///< "bar" where the menu shows a bar
    QString feedback;
    QString status; ///< the status line after the end, where the run is stored by then
    int wrongTries = 0;
};

/// The score that the rule gives one wrong first try among this many items, of a type whose answers are chosen or not.
double expectedScore(bool wrong, int count, bool chosen)
{
    return wrong ? 100 - 100.0 / count * (chosen ? 1 : 0.5) : 100;
}

/// Opens the exercise through the menu, as a pupil does, gives a wrong first try through its window when asked,
/// solves it there and goes back to the menu. The status line shows the one wrong try, and at the end the score.
Attempt play(Journey& journey, const MenuExercise& exercise, bool wrongFirst, int& count, double& expected)
{
    openPastHelp(journey, exercise);
    const Items counted = items(journey);
    count = counted.count;
    Attempt attempt;
    // An exercise of free answers alone judges nothing: the teacher reads it, as a composition.
    if (count == 0) {
        EXPECT_TRUE(returnToMenu(journey));
        return attempt;
    }
    const bool wrong = wrongFirst && tryWrongFirst(journey);
    expectStatus(journey, std::nullopt, wrong ? 1 : 0);
    expected = expectedScore(wrong, count, chosen(exercise.type, exercise.subtype));
    solveExercise(journey);
    expectStatus(journey, expected, std::nullopt);
    // An analysis ends when the pupil leaves it, and stores its run only then.
    if (journey.workbook().arviointi().pisteytys.Valmis_tallennettu())
        attempt.status = Poista_muotoilukoodit(journey.toolbar().Pysyvä_infoteksti());
    journey.wait(3000);
    const auto& results = journey.workbook().arviointi().pisteytys.Kohtatulokset();
    attempt.wrongTries = results.front().Virheet;
    for (const Kohtatulos& item : results)
        if (!item.Aihe.isEmpty() && !item.Opettajalle && !attempt.topics.contains(item.Aihe))
            attempt.topics << item.Aihe;
    EXPECT_TRUE(returnToMenu(journey, &attempt.feedback));
    attempt.stored = journey.services().oppilas.Tiedot().Pura_tulos(exercise.number, exercise.part);
    const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
    const auto row = std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu);
    if (row != rows.end() && row->Harjoitus)
        attempt.menuText = row->Harjoitus->Palkki ? QString("bar") : row->Harjoitus->Tulosteksti;
    return attempt;
}

/// What the run's stored answers give each topic that the feedback judges, and the feedback's sentence on it: the
/// sentence is one of those for that share right, and a wrong try counts against a topic, once.
void expectTopicsAsStored(Journey& journey, const Attempt& attempt, const TopicCounts& before)
{
    const TopicCounts after(journey.services().oppilas.Tiedot());
    const Aiheindeksi& index = journey.services().aiheindeksi;
    const Kumupalautetiedosto bands = Kumupalautetiedosto::Laske_kumupalaute_ryhmät(
        Lue_ohjelmatiedosto(journey.services().asetukset.Datapolku("KumuPal.khk")));
    int wrong = 0;
    for (const auto& [topic, count] : after.wrong)
        wrong += count - before.wrongOf(topic);
    EXPECT_EQ(wrong, attempt.wrongTries) << "every wrong try counts against one topic, once";
    for (const QString& key : attempt.topics) {
        const int topic = index.Jäsennä_vihjeavain(key);
        const int answers = after.answersOf(topic) - before.answersOf(topic);
        const QString heading = "\n" + key + u' ';
        if (answers == 0 || !attempt.feedback.contains(heading))
            continue;
        const int errors = after.wrongOf(topic) - before.wrongOf(topic);
        const int share = roundToEven(100.0 * (answers - errors) / answers);
        const QString line = attempt.feedback.section(heading, 1).section(u'\n', 1, 1);
        const QStringList& sentences = bands.Ryhmä(share);
        EXPECT_TRUE(sentences.contains(line))
            << key.toStdString() << " at " << share << " %: " << attempt.feedback.toStdString();
    }
}

/// Every topic that the report lists has the share right that the stored answers give it.
void expectReportAsStored(Journey& journey, const QString& report)
{
    const TopicCounts stored(journey.services().oppilas.Tiedot());
    const Aiheindeksi& index = journey.services().aiheindeksi;
    int listed = 0;
    for (const auto& [topic, answers] : stored.answers) {
        if (topic == 0 || answers == 0)
            continue;
        const QString title = "   " + index[topic].Otsikko + u'\n';
        if (!report.contains(title))
            continue;
        ++listed;
        EXPECT_EQ(report.section(title, 1).section(u'\n', 0, 0), QString("%1 %").arg(stored.percent(topic)))
            << index[topic].Otsikko.toStdString();
    }
    EXPECT_GT(listed, 0) << report.toStdString();
}

class LaunchedScores : public testing::TestWithParam<std::tuple<Ohjelma, bool>> {};

/// Every type as the menu launches it: all right is 100, and one wrong first try, given through the window as a pupil
/// gives it, costs one item half of its share when written and all of it when chosen. The status line, the final
/// feedback, the menu and the report show the same score, and the status line after the end the stored best. The
/// wrong try counts against a topic, and the stored answers, the feedback's sentence and the report give each topic
/// one figure. A triple with parts left is not done.
TEST_P(LaunchedScores, EachTypeKeepsTheRule)
{
    const auto [program, wrongFirst] = GetParam();
    Journey journey(program);
    journey.signIn();
    std::set<int> done;
    std::map<int, std::map<int, double>> triples;
    double sum = 0;
    for (const MenuExercise& exercise : oneOfEachType(journey)) {
        SCOPED_TRACE(QString("%1 %2.%3").arg(exercise.number).arg(exercise.type).arg(exercise.subtype).toStdString());
        int count = 0;
        double expected = 0;
        const TopicCounts before(journey.services().oppilas.Tiedot());
        const Attempt attempt = play(journey, exercise, wrongFirst, count, expected);
        if (count == 0)
            continue;
        if (exercise.part > 0) {
            triples[exercise.number][exercise.part] = expected;
        } else if (done.insert(exercise.number).second) {
            sum += expected;
        }
        EXPECT_NEAR(attempt.stored, expected, 0.01) << count << " items";
        if (attempt.status.contains("Paras tulos")) {
            EXPECT_TRUE(attempt.status.contains("Paras tulos: " + formatFixed(attempt.stored, 1)))
                << attempt.status.toStdString();
        }
        expectTopicsAsStored(journey, attempt, before);
        const int shown = std::min(100, roundToEven(expected));
        if (attempt.menuText != u"bar") { // the menu writes no result of 0
            EXPECT_EQ(attempt.menuText, shown > 0 ? QString::number(shown) + u'%' : QString());
        }
        EXPECT_TRUE(attempt.feedback.contains(QString("Pisteet: %1\n").arg(shown))) << attempt.feedback.toStdString();
        if (shown < 100) {
            EXPECT_FALSE(attempt.feedback.contains(QRegularExpression("Täydet pisteet[.!]")))
                << "a sentence of the full score: " << attempt.feedback.toStdString();
        }
        // Every topic that the items practise has its line, by its name.
        for (const QString& topic : attempt.topics)
            EXPECT_TRUE(attempt.feedback.contains("\n" + topic + u' ')) << topic.toStdString();
        EXPECT_FALSE(attempt.feedback.contains(u'§'));
    }
    // A triple is done when each of its parts is, and stands in the report as the mean of its parts.
    for (const auto& [number, parts] : triples) {
        if (sizeOf(parts) < 3)
            continue;
        done.insert(number);
        for (const auto& [part, score] : parts)
            sum += score / 3;
    }
    // The report counts each as done, and averages their scores.
    journey.act([&] { journey.workbook().palkki().Kutsut().Näytä_raportti(); });
    const QString report = documentText(journey.get<frmRaportti>().findChild<TextView*>()->document());
    expectReportAsStored(journey, report);
    EXPECT_TRUE(report.contains(QString("Tehtyjä harjoituksia\n%1 / ").arg(done.size()))) << report.toStdString();
    const QString average = QString::number(sum / sizeOf(done), 'f', 2).replace(u'.', u',');
    EXPECT_TRUE(report.contains("Tehtyjen harjoitusten keskiarvo\n" + average)) << average.toStdString();
}

/// One right answer to the first item, as the window gives one: a crossword's word typed, a gap marked solved.
void answerFirst(Journey& journey, const Items& items)
{
    if (journey.services().harjoitus.Harjoitustyyppi == Tyyppi::Ristikko) {
        CrosswordPlayer(journey).solveWord();
    } else if (journey.find<FrmAukko>()) {
        Aukkoharjoitus& gaps = GapPlayer(journey).model();
        gaps.Merkitse_ratkaistuksi(gaps.Aukko_paikalla(1));
    } else {
        journey.workbook().arviointi().pisteytys.Kirjaa_tapahtuma(items.first, Oikein);
    }
}

/// A run left half-way is told what was left, gets no sentence of the full score, and no topic with an item left
/// unanswered is judged: its line says that it is not.
void expectNoPraiseForWhatWasLeft(Journey& journey, const QString& feedback)
{
    EXPECT_FALSE(feedback.contains(QRegularExpression("Täydet pisteet[.!]"))) << feedback.toStdString();
    const auto& results = journey.workbook().arviointi().pisteytys.Kohtatulokset();
    bool left = false;
    std::set<QString> unfinished;
    for (auto item = results.begin() + 1; item != results.end(); ++item) {
        if (!item->Opettajalle && item->Ansaittu == 0 && item->Virheet == 0) {
            left = true;
            unfinished.insert(item->Aihe);
        }
    }
    if (left) {
        EXPECT_TRUE(feedback.contains(Vastaamatta_jäi)) << feedback.toStdString();
    }
    for (const QString& topic : unfinished) {
        const QString line = feedback.section("\n" + topic + u' ', 1).section(u'\n', 1, 1);
        if (feedback.contains("\n" + topic + u' ')) {
            EXPECT_EQ(line, Aihe_kesken) << topic.toStdString() << ": " << feedback.toStdString();
        }
    }
}

class LeftScores : public testing::TestWithParam<Ohjelma> {};

/// Every type left after its first answer: the result so far is kept as "kesken", not as an attempt, and the report
/// counts nothing done.
TEST_P(LeftScores, EachTypeLeftBeforeItsEndShowsAsLeftNotDone)
{
    Journey journey(GetParam());
    journey.signIn();
    for (const MenuExercise& exercise : oneOfEachType(journey)) {
        SCOPED_TRACE(QString("%1 %2.%3").arg(exercise.number).arg(exercise.type).arg(exercise.subtype).toStdString());
        openPastHelp(journey, exercise);
        const Items counted = items(journey);
        answerFirst(journey, counted);
        QString feedback;
        ASSERT_TRUE(returnToMenu(journey, &feedback));
        const Oppilastiedosto& pupil = journey.services().oppilas.Tiedot();
        const double stored = pupil.Pura_tulos(exercise.number, exercise.part);
        EXPECT_GT(stored, 0);
        EXPECT_EQ(pupil.Suoritukset(exercise.number), 0);
        const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
        const auto row = std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu);
        ASSERT_TRUE(row != rows.end() && row->Harjoitus);
        EXPECT_EQ(row->Harjoitus->Tulosteksti, Kesken_teksti);
        EXPECT_FALSE(row->Harjoitus->Palkki);
        // The status line gives the score so far as left, and the topics of the report count nothing of the run.
        const QString status = menuInfo(journey);
        EXPECT_TRUE(
            status.contains(QString("Tulos: %1 (%2)").arg(std::min(100, roundToEven(stored))).arg(Kesken_teksti)) ||
            counted.count == 0)
            << status.toStdString();
        EXPECT_TRUE(pupil.Aihevastaukset.empty() && pupil.Aihevirheet.empty());
        // What only the teacher judges has no score to show.
        const QString score =
            counted.count > 0 ? QString("Pisteet: %1\n").arg(std::min(100, roundToEven(stored))) : "Opettaja lukee";
        EXPECT_TRUE(feedback.contains(score)) << feedback.toStdString();
        EXPECT_TRUE(feedback.startsWith("Harjoitus jäi kesken.")) << "not an attempt: " << feedback.toStdString();
        expectNoPraiseForWhatWasLeft(journey, feedback);
    }
    journey.screenshot("left-menu-" + journey.description.tuote.Tuotekoodi);
    journey.act([&] { journey.workbook().palkki().Kutsut().Näytä_raportti(); });
    const QString report = documentText(journey.get<frmRaportti>().findChild<TextView*>()->document());
    EXPECT_TRUE(report.contains("Tehtyjä harjoituksia\n0 / ")) << report.toStdString();
    // The look-ups counted are those of the program's own word book or term list.
    const QString lookUps = GetParam() == Ohjelma::Tarinvo ? "Termistön avauksia\n" : "Sanaston avauksia\n";
    EXPECT_TRUE(report.contains(lookUps)) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, LeftScores, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

class LaunchedBoardScores : public testing::TestWithParam<bool> {};

/// Mettiset's first exercise of each type and sub-type, opened from its board: the stored score, the feedback and the
/// bar of its board button, all right and with one wrong first try given through its window.
TEST_P(LaunchedBoardScores, EachTypeKeepsTheRule)
{
    const bool wrongFirst = GetParam();
    BoardJourney journey;
    journey.signIn();
    journey.forEachType([&](int, int, int k, const Tietokantarivi& row) {
        const int number = journey.menu().Harjoitusnumero(k);
        SCOPED_TRACE(QString("%1 %2.%3").arg(number).arg(row.Tyyppinimi).arg(row.Alatyyppi).toStdString());
        journey.openBoardExercise(k);
        const Items counted = items(journey);
        ASSERT_GT(counted.count, 0);
        const bool wrong = wrongFirst && tryWrongFirst(journey);
        solveExercise(journey);
        journey.wait(3000);
        QString feedback;
        if (const auto* window = journey.find<frmPalaute>())
            feedback = documentText(window->findChild<TextView*>()->document());
        ASSERT_TRUE(journey.returnToBoard());
        const double expected = expectedScore(wrong, counted.count, chosen(row.Tyyppinimi, std::max(row.Alatyyppi, 1)));
        EXPECT_NEAR(journey.services().oppilas.Tiedot().Pura_tulos(number), expected, 0.01) << counted.count;
        const int shown = std::min(100, roundToEven(expected));
        EXPECT_EQ(journey.menu().Jakso().Nappi(k).Malli().Ominaisuudet().ProgressBarValue, shown);
        if (!feedback.isEmpty()) { // a dictation's feedback comes later, on the way back
            EXPECT_TRUE(feedback.contains(QString("Pisteet: %1\n").arg(shown))) << feedback.toStdString();
        }
        if (shown < 100) {
            EXPECT_FALSE(feedback.contains("Sait kaikki oikein") || feedback.contains("Sait täydet pisteet"))
                << feedback.toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, LaunchedBoardScores, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OneWrong" : "AllRight"; });

/// Mettiset's first exercise of each type left after its first answer: its button is not done, and the section's
/// grade and count leave it out.
TEST(LeftBoardScores, EachTypeLeftBeforeItsEndIsNotDoneOnTheBoard)
{
    BoardJourney journey;
    journey.signIn();
    std::set<QString> seen;
    for (int section = 1; section <= journey.menu().Luokat()[0].Jaksoja; ++section) {
        journey.openSection(1, section);
        for (int k = 1; k <= Kohtia_jaksossa; ++k) {
            const int number = journey.menu().Harjoitusnumero(k);
            const Tietokantarivi* row = journey.services().tietokanta.Etsi(number);
            if (!row || !seen.insert(row->Tyyppinimi).second)
                continue;
            SCOPED_TRACE(QString("%1 %2").arg(number).arg(row->Tyyppinimi).toStdString());
            journey.openBoardExercise(k);
            answerFirst(journey, items(journey));
            ASSERT_TRUE(journey.returnToBoard());
            const Oppilastiedosto& pupil = journey.services().oppilas.Tiedot();
            EXPECT_GT(pupil.Pura_tulos(number), 0);
            EXPECT_EQ(pupil.Suoritukset(number), 0);
            const auto& button = journey.menu().Jakso().Nappi(k).Malli().Ominaisuudet();
            EXPECT_FALSE(button.ProgressBarVisible);
            EXPECT_EQ(button.frameColor, QColor(255, 140, 0)) << "tried and left, neither done nor untried";
        }
        if (section == 1)
            journey.screenshot("left-board-1-1");
        const int index = Laske_osion_indeksi(journey.menu().Luokat(), 1, section);
        EXPECT_EQ(journey.services().oppilas.Tiedot().Jaksojen_tehdyt[index], 0);
        journey.clickBar(Palkkiosa::Palaa);
    }
    // The start screen's word on the section: nothing done, and no grade.
    Näppäin& first = journey.menu().Aloitus().Jaksonappi(1);
    journey.hover(first, first.rect().center());
    const QString shown = journey.toolbar().Nykyinen_infoteksti();
    EXPECT_TRUE(shown.endsWith(Jakson_infoteksti(1, 0, "").section("Tehty", 1))) << shown.toStdString();
}

std::string caseName(const testing::TestParamInfo<std::tuple<Ohjelma, bool>>& info)
{
    const auto [program, wrongFirst] = info.param;
    return Journey::describe(program).tuote.Ohjelman_otsikko.toStdString() + (wrongFirst ? "OneWrong" : "AllRight");
}

INSTANTIATE_TEST_SUITE_P(, LaunchedScores,
                         testing::Combine(testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), testing::Bool()),
                         caseName);

} // namespace
} // namespace orvi
