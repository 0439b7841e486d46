#include "framework/menu/menu_window.h"
#include "framework/toolbar/bar_window.h"
#include "platform/base/files.h"
#include "platform/ui/units.h"
#include "programs/mettiset/menu/word_tests.h"
#include "support/any_exercise.h"
#include "support/board_journey.h"

#include <gtest/gtest.h>

#include <QMessageBox>

namespace orvi {
namespace {

/// What a child meets at a wrong try in one exercise: a mark that is still there a second later, for a child who
/// looked away, and a score that the try has cost. With ORVI_WRONG_TRY_SHOTS set, each exercise is also pictured
/// before the try, at once and a second later, and what was heard is listed, in build/screens, for a teacher's eye.
class WrongTryPass {
public:
    WrongTryPass(Journey& journey, QString name) : m_journey(journey), m_name(std::move(name))
    {
        m_pictured = qEnvironmentVariableIsSet("ORVI_WRONG_TRY_SHOTS");
    }

    /// Gives the open exercise its wrong try and solves it. False where the exercise has no wrong answer to give.
    bool play(const QString& exercise)
    {
        m_exercise = exercise;
        m_journey.wait(1000);
        // A screen help that comes up after the exercise's first sound is closed as a pupil closes it.
        if (!dynamic_cast<Palkkilomake*>(m_journey.window())) {
            m_journey.key(Qt::Key_Escape);
            m_journey.wait(1000);
        }
        const int before = m_journey.redOnWorkArea();
        picture("0-before");
        m_journey.speakers.takeNames();
        std::optional<int> later;
        // A player that mends its try at once shows it first; the others leave it on screen.
        const auto look = [&] {
            picture("1-now");
            m_journey.wait(1000);
            later = m_journey.redOnWorkArea();
            picture("2-later");
        };
        m_journey.onMistake = look;
        const bool given = tryWrongFirst(m_journey);
        m_journey.onMistake = nullptr;
        if (!given) {
            log("no wrong answer");
            solveExercise(m_journey);
            return false;
        }
        if (!later)
            look();
        const QStringList heard = m_journey.speakers.takeNames();
        log(QString("red %1 -> %2; heard: %3").arg(before).arg(*later).arg(heard.join(", ")));
        EXPECT_GT(*later, before + 40) << m_exercise.toStdString() << ": no red mark left a second after a wrong try";
        solveExercise(m_journey);
        return true;
    }

    /// After a wrong try and the exercise solved: the stored score is below full.
    void checkScore(double stored) const
    {
        log(QString("stored %1").arg(stored));
        EXPECT_LT(stored, 99.99) << m_exercise.toStdString() << ": the wrong try cost nothing";
    }

private:
    void picture(const QString& moment) const
    {
        if (m_pictured)
            // A type such as "L/K ymmärtäminen" would name a folder.
            m_journey.screenshot(
                QString("wrong-try-%1-%2-%3").arg(m_name, QString(m_exercise).replace(u'/', u'-'), moment));
    }

    void log(const QString& line) const
    {
        if (!m_pictured)
            return;
        QFile file(ORVI_BUILD_DIR "/screens/wrong-try-" + m_name + ".txt");
        if (file.open(QIODevice::Append))
            file.write((m_exercise + ": " + line + u'\n').toUtf8());
    }

    Journey& m_journey;
    QString m_name;
    QString m_exercise;
    bool m_pictured = false;
};

class WrongTryCourse : public testing::TestWithParam<Ohjelma> {};

// Every exercise of the workbook, opened from its menu, given one wrong try through its window and then solved.
TEST_P(WrongTryCourse, EveryExerciseMarksAWrongTryAndCountsIt)
{
    Journey journey(GetParam());
    journey.signIn();
    WrongTryPass pass(journey, journey.description.tuote.Tuotekoodi);
    for (const MenuExercise& exercise : listExercises(journey)) {
        const QString name = QString("%1-%2").arg(exercise.number, 3, 10, QChar(u'0')).arg(exercise.part);
        SCOPED_TRACE(name.toStdString());
        openPastHelp(journey, exercise);
        const bool wrong = pass.play(name + u'-' + exercise.type + QString::number(exercise.subtype));
        journey.wait(3000);
        ASSERT_TRUE(returnToMenu(journey));
        if (wrong)
            pass.checkScore(journey.services().oppilas.Tiedot().Pura_tulos(exercise.number, exercise.part));
    }
}

INSTANTIATE_TEST_SUITE_P(, WrongTryCourse, testing::Values(Ohjelma::Kielivo, Ohjelma::Tarinvo), programName);

struct Grade {
    int grade;
    int first = 1, last = Jaksoja_enintään; ///< of its sections
};

class WrongTryBoards : public testing::TestWithParam<Grade> {};

// Every exercise on a grade's boards of Mettiset's sample course, and on grade 2's page every word test.
TEST_P(WrongTryBoards, EveryExerciseMarksAWrongTryAndCountsIt)
{
    const Grade& g = GetParam();
    BoardJourney journey;
    journey.signIn();
    WrongTryPass pass(journey, QString("mettiset-%1").arg(g.grade));
    const int sections = std::min(g.last, journey.menu().Luokat()[g.grade - 1].Jaksoja);
    for (int section = g.first; section <= sections; ++section) {
        journey.openSection(g.grade, section);
        if (journey.menu().Kulku().sanakoesivu != Valikon_kulku::Sanakoesivu::Kiinni) {
            auto& page = journey.menu().Sanakokeet();
            for (int box = 0; box < 9; ++box) {
                const auto test = Sanakoe_laatikossa(box, page.Tavuviivat());
                if (!test)
                    continue;
                SCOPED_TRACE(test->Harjoitusnumero);
                journey.click(page, toPixels(page.Ruutu(box)).center());
                journey.wait(0);
                if (!dynamic_cast<Palkkilomake*>(journey.window()) && !journey.find<QMessageBox>())
                    journey.key(Qt::Key_Escape);
                const bool wrong = pass.play(QString("word-test-%1").arg(test->Harjoitusnumero));
                journey.wait(3000);
                ASSERT_TRUE(journey.returnToBoard());
                auto& results = journey.services().oppilas.Tiedot();
                if (wrong)
                    pass.checkScore(results.Pura_tulos(test->Harjoitusnumero));
                results.Harjoitustulokset.erase(test->Harjoitusnumero);
            }
            journey.clickBar(Palkkiosa::Palaa);
            continue;
        }
        for (int k = 1; k <= Kohtia_jaksossa; ++k) {
            const int number = journey.menu().Harjoitusnumero(k);
            if (number == 0)
                continue;
            SCOPED_TRACE(QString("section %1, exercise %2").arg(section).arg(number).toStdString());
            journey.openBoardExercise(k);
            const Tietokantarivi* row = journey.services().tietokanta.Etsi(number);
            const bool wrong = pass.play(QString("%1-%2-%3%4")
                                             .arg(section)
                                             .arg(number, 3, 10, QChar(u'0'))
                                             .arg(row ? row->Tyyppinimi : QString())
                                             .arg(row ? row->Alatyyppi : 0));
            journey.wait(3000);
            ASSERT_TRUE(journey.returnToBoard());
            if (wrong)
                pass.checkScore(journey.services().oppilas.Tiedot().Pura_tulos(number));
        }
        journey.clickBar(Palkkiosa::Palaa);
    }
}

INSTANTIATE_TEST_SUITE_P(Grades, WrongTryBoards,
                         testing::Values(Grade{1}, Grade{2, 1, 4}, Grade{2, 5}, Grade{3}, Grade{4}, Grade{5}, Grade{6}),
                         [](const testing::TestParamInfo<Grade>& info) {
                             const Grade& g = info.param;
                             return std::to_string(g.grade) +
                                    (g.first == 1 && g.last == Jaksoja_enintään
                                         ? ""
                                         : "Sections" + std::to_string(g.first) + "To" + std::to_string(g.last));
                         });

} // namespace
} // namespace orvi
