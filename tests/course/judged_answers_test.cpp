#include "exercises/gapfill/engine/boxes.h"
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/report_window.h"
#include "framework/content/program_file.h"
#include "framework/menu/menu_window.h"
#include "framework/scoring/feedback_text.h"
#include "framework/signin/pupil_record.h"
#include "framework/toolbar/info_text.h"
#include "platform/base/numbers.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text_view.h"
#include "support/any_exercise.h"
#include "support/gap_player.h"
#include "support/pdf_printing.h"

#include <QAbstractButton>

#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvi {
namespace {

using testing::HasSubstr;
using testing::Not;

QString report(Journey& journey)
{
    journey.act([&] { journey.workbook().palkki().Kutsut().Näytä_raportti(); });
    QString text = documentText(journey.get<frmRaportti>().findChild<TextView*>()->document());
    journey.act([&] { journey.window()->close(); });
    return text;
}

/// Opens the gap's help screen from its menu, and closes it.
void openHelp(Journey& journey, GapPlayer& pupil, int gap)
{
    pupil.clickGap(gap, Qt::RightButton);
    journey.choosePopupEntry("Apunäyttö");
    journey.act([&] { journey.window()->close(); });
}

/// The text of the menu's row of the exercise last left.
QString menuText(Journey& journey)
{
    const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
    const auto row = std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu);
    return row != rows.end() && row->Harjoitus ? row->Harjoitus->Tulosteksti : QString();
}

/// Tarinvo's "Viimeinen lautta": two questions answered by a choice, two by passages picked from the book and one
/// free answer. A wrong choice costs its question, and no topic that only a passage or a free answer covers is judged.
TEST(JudgedAnswers, AnAnalysisScoresItsChoicesAndLeavesItsPassagesToTheTeacher)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    journey.openExercise(7);
    GapPlayer pupil(journey);
    EXPECT_TRUE(documentText(pupil.view().document())
                    .contains("Aikaa kuvaava virke on jo maalattu novelliin. Poimi virke, joka kuvaa paikkaa."));
    journey.doubleClick(pupil.page(), pupil.wordPoint("vaarin"));
    journey.wait(1500);
    pupil.solve();
    journey.wait(3000);
    EXPECT_THAT(journey.infoText().toStdString(), HasSubstr("Tulos: 50,0"));
    // Leaving ends the analysis, and its feedback opens.
    journey.clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(journey.find<frmPalaute>());
    journey.screenshot("tarinvo-feedback-checked");
    // The run is stored as the pupil leaves, and the line behind the feedback shows its best as the menu will.
    EXPECT_THAT(Poista_muotoilukoodit(journey.toolbar().Pysyvä_infoteksti()).toStdString(),
                HasSubstr("Paras tulos: 50,0"));
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));

    EXPECT_DOUBLE_EQ(journey.services().oppilas.Tiedot().Pura_tulos(7), 50);
    EXPECT_EQ(menuText(journey), "50%");
    const std::string shown = feedback.toStdString();
    EXPECT_THAT(shown, HasSubstr("Pisteet: 50\n"));
    // The sentence by score speaks of the two answers that the program checked, and the rest wait for the teacher.
    EXPECT_THAT(shown, HasSubstr("Ohjelman tarkistamat vastaukset (2 / 5):\n"));
    EXPECT_THAT(shown,
                HasSubstr(std::string("Opettaja lukee vapaat vastauksesi ja poimimasi kohdat. ") + Tulosta_vastaukset));
    // Questions 1 and 5 are judged: the point of view, and the theme.
    EXPECT_THAT(shown, HasSubstr("\n2.4 Kertoja ja näkökulma"));
    EXPECT_THAT(shown, HasSubstr("\n2.5 Aihe ja teema"));
    for (const char* passage : {"2.2 ", "2.3 ", "4.4 "})
        EXPECT_THAT(shown, Not(HasSubstr(std::string("\n") + passage)));

    const std::string printed = report(journey).toStdString();
    EXPECT_THAT(printed, HasSubstr("Aihe ja teema"));
    for (const char* topic : {"Henkilöt", "Miljöö", "Symboli"})
        EXPECT_THAT(printed, Not(HasSubstr(topic)));
}

/// A composition has nothing that the program can judge: it is done when it is written, and the pupil is told that
/// the teacher reads it, with no score, no praise and no topic. The info line counts what is written as it is
/// written, and what comes back from an earlier visit at once.
TEST(JudgedAnswers, ACompositionIsTheTeachersToRead)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    journey.openExercise(19);
    // The line that the bar shows again when the pointer leaves a gap.
    const auto line = [&journey] { return Poista_muotoilukoodit(journey.toolbar().Pysyvä_infoteksti()).toStdString(); };
    EXPECT_THAT(line(), HasSubstr("Vastattu: 0 / 4"));
    EXPECT_THAT(line(), Not(HasSubstr("Tulos")));
    GapPlayer(journey).type(1, "Orava ja etana asuivat kuusen juurella.");
    EXPECT_THAT(line(), HasSubstr("Vastattu: 1 / 4"));
    journey.clickBar(Palkkiosa::Palaa);
    ASSERT_TRUE(returnToMenu(journey));
    EXPECT_EQ(menuText(journey), "kesken");
    journey.screenshot("menu-kesken");
    journey.openExercise(19);
    EXPECT_EQ(journey.messageText(), "Haluatko jatkaa aikaisempaa harjoitusta?");
    journey.clickButton("Kyllä");
    EXPECT_THAT(line(), HasSubstr("Vastattu: 1 / 4"));
    journey.screenshot("tarinvo-composition-continued");

    GapPlayer(journey).solve();
    EXPECT_THAT(line(), HasSubstr("Vastattu: 4 / 4"));
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));
    const std::string shown = feedback.toStdString();
    EXPECT_THAT(shown, HasSubstr("Opettaja lukee vastauksesi. Tästä harjoituksesta ei anneta pisteitä.\n"));
    EXPECT_THAT(shown, Not(HasSubstr("Pisteet")));
    EXPECT_THAT(shown, Not(HasSubstr("Hallitset")));
    EXPECT_THAT(shown, Not(HasSubstr("Osaamisesi")));
    EXPECT_EQ(journey.services().oppilas.Tiedot().Suoritukset(19), 1);
    EXPECT_THAT(report(journey).toStdString(), Not(HasSubstr("Henkilöt")));
}

/// A run that only the teacher judges is done, with no score: "Määrittele itse", whose every gap is a free answer, and
/// a composition. The pupil's file keeps them as the teacher's to read, their menu rows say "tehty", and the report
/// counts them done and leaves them out of its average, as the group's result leaves them out of its own.
TEST(JudgedAnswers, ARunThatOnlyTheTeacherReadsIsDoneWithNoScore)
{
    Journey journey(Ohjelma::Tarinvo);
    journey.signIn();
    for (const int number : {11, 19}) {
        openPastHelp(journey, {.number = number});
        GapPlayer(journey).solve();
        QString feedback;
        ASSERT_TRUE(returnToMenu(journey, &feedback));
        EXPECT_THAT(feedback.toStdString(), HasSubstr("Opettaja lukee vastauksesi."));
        EXPECT_EQ(menuText(journey), "tehty") << number;
        const auto& rows = journey.get<frmPäävalikko>().Laatikot().back().Rivit;
        EXPECT_FALSE(std::ranges::find_if(rows, &Rivin_ulkoasu::Valittu)->Harjoitus->Palkki) << number;
        EXPECT_THAT(menuInfo(journey).toStdString(), HasSubstr("Tulos: tehty (ei pisteitä)"));
    }
    journey.screenshot("menu-teachers");

    // "Viimeinen lautta", of the same group as the composition, with its first question wrong: 50.
    journey.openExercise(7);
    const int group = journey.services().harjoitus.Harjoituksen_aihe;
    GapPlayer pupil(journey);
    journey.doubleClick(pupil.page(), pupil.wordPoint("vaarin"));
    journey.wait(1500);
    pupil.solve();
    journey.wait(3000);
    ASSERT_TRUE(returnToMenu(journey));

    const Oppilastiedosto stored = Lue_oppilastiedosto(journey.services().oppilas.Käyttäjä().Tulostiedosto);
    for (const int number : {11, 19}) {
        EXPECT_EQ(stored.Suoritukset(number), 1) << number;
        EXPECT_TRUE(stored.Opettajan_luettava(number)) << number;
        EXPECT_EQ(stored.Pura_tulos(number), 0) << number;
    }
    EXPECT_DOUBLE_EQ(stored.Pura_tulos(7), 50);
    EXPECT_DOUBLE_EQ(stored.Ryhmätulokset[group], 50);
    EXPECT_EQ(stored.Ryhmäsuoritukset[group], 2);

    const std::string printed = report(journey).toStdString();
    EXPECT_THAT(printed, HasSubstr("Tehtyjä harjoituksia\n3 / "));
    EXPECT_THAT(printed, HasSubstr("Tehtyjen harjoitusten keskiarvo\n50,00"));
    EXPECT_THAT(printed, HasSubstr("5. Lukeminen ja tulkinta\n3\n1\n50\n")) << "its answers, wrong ones, result";
}

/// Answers that only the teacher reads live in the exercise alone, so the feedback says so while the exercise is still
/// open behind it, and prints it with them; where printing is off, the pupil is told to show them.
TEST(JudgedAnswers, TheFeedbackPrintsTheAnswersThatNothingKeeps)
{
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing);
        Journey journey(Ohjelma::Tarinvo);
        journey.setIni("Tulostus", printing ? "1" : "0");
        journey.signIn();
        openPastHelp(journey, {.number = 11});
        GapPlayer pupil(journey);
        for (const int gap : pupil.model().Teksti().Aukkojärjestys())
            pupil.type(gap, "en tieda\n");
        journey.wait(3000);
        const QString shown = documentText(journey.get<frmPalaute>().findChild<TextView*>()->document());
        EXPECT_THAT(shown.toStdString(), HasSubstr(std::string(Opettaja_lukee_kaikki) + ' ' +
                                                   (printing ? Tulosta_vastaukset : Näytä_vastaukset)));
        if (printing) {
            journey.screenshot("tarinvo-feedback-print");
            journey.clickButton("Tulosta vastauksesi");
            journey.key(Qt::Key_Return);
            printToPdf(journey, journey.path("vastaukset.pdf"));
            const QString printed = pdfPages(journey.path("vastaukset.pdf")).join(u' ');
            EXPECT_EQ(printed.count("en tieda"), 3) << printed.toStdString();
        } else {
            const auto buttons = journey.get<frmPalaute>().findChildren<QAbstractButton*>();
            EXPECT_TRUE(std::ranges::none_of(
                buttons, [](const QAbstractButton* button) { return button->text() == "Tulosta vastauksesi"; }));
        }
        ASSERT_TRUE(returnToMenu(journey));
    }
}

/// Kielivo's report holds finished runs alone: a run left "kesken" counts in no topic, no group and no average.
TEST(JudgedAnswers, TheReportLeavesOutARunLeftBeforeItsEnd)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    // "Minun koulupäiväni", of the vocabulary, left with two right answers.
    journey.openExercise(22);
    GapPlayer left(journey);
    left.type(1, "asun\n");
    left.type(2, "syön\n");
    ASSERT_TRUE(returnToMenu(journey));
    EXPECT_EQ(menuText(journey), "kesken");

    // "Talkoot passiivissa" finished, with the help screen on its first item: 90.
    journey.openExercise(12);
    GapPlayer done(journey);
    openHelp(journey, done, 1);
    done.solve();
    journey.wait(3000);
    ASSERT_TRUE(returnToMenu(journey));

    const std::string printed = report(journey).toStdString();
    EXPECT_THAT(printed, HasSubstr("Tehtyjä harjoituksia\n1 / "));
    EXPECT_THAT(printed, HasSubstr("Tehtyjen harjoitusten keskiarvo\n90,00"));
    EXPECT_THAT(printed, HasSubstr("Passiivi"));
    EXPECT_THAT(printed, Not(HasSubstr("Koti ja koulu")));
    EXPECT_THAT(printed, Not(HasSubstr("6. Sanasto")));
}

/// The gaps of "Etsi adjektiivit ja numeraalit" whose word goes in this box.
std::vector<int> gapsOfBox(GapPlayer& pupil, const QString& box)
{
    std::vector<int> gaps;
    for (const int gap : pupil.model().Teksti().Aukkojärjestys())
        if (Laatikon_otsikko(pupil.model().Kohta(gap).Laatikkoavain()) == box)
            gaps.push_back(gap);
    return gaps;
}

/// The line that the final feedback gives a topic, under its heading.
QString topicLine(const QString& feedback, const QString& topic)
{
    return feedback.section("\n" + topic + u' ', 1).section(u'\n', 1, 1);
}

bool praised(const QString& line)
{
    return line == "Hallitset tämän erinomaisesti." || line == "Tämä asia on sinulla hienosti hallussa.";
}

/// The share right that the pupil's record gives a topic, as the report rounds it.
/// Solves the rest of the exercise and goes back to the menu: the feedback on the way, empty if the menu did not come.
QString solvedFeedback(Journey& journey, GapPlayer& pupil)
{
    pupil.solve();
    journey.wait(3000);
    QString feedback;
    return returnToMenu(journey, &feedback) ? feedback : QString();
}

int storedShare(Journey& journey, const QString& key)
{
    const Oppilastiedosto& stored = journey.services().oppilas.Tiedot();
    const int topic = journey.services().aiheindeksi.Jäsennä_vihjeavain(key);
    const int answers = stored.Aihevastaukset.contains(topic) ? stored.Aihevastaukset.at(topic) : 0;
    const int wrong = stored.Aihevirheet.contains(topic) ? stored.Aihevirheet.at(topic) : 0;
    return answers > 0 ? roundToEven(100.0 * (answers - wrong) / answers) : -1;
}

/// The feedback's sentence on the topic is one of those for its stored share right, and the report lists the topic at
/// that share: one figure, whichever order the answers came in.
void expectOneFigure(Journey& journey, const QString& feedback, const QString& key, int share)
{
    EXPECT_EQ(storedShare(journey, key), share) << key.toStdString();
    const Kumupalautetiedosto bands = Kumupalautetiedosto::Laske_kumupalaute_ryhmät(
        Lue_ohjelmatiedosto(journey.services().asetukset.Datapolku("KumuPal.khk")));
    EXPECT_TRUE(bands.Ryhmä(share).contains(topicLine(feedback, key)))
        << key.toStdString() << " at " << share << " %: " << feedback.toStdString();
    const QString title =
        journey.services().aiheindeksi[journey.services().aiheindeksi.Jäsennä_vihjeavain(key)].Otsikko;
    const QString printed = report(journey);
    EXPECT_TRUE(printed.contains(QString("   %1\n%2 %\n").arg(title).arg(share))) << printed.toStdString();
}

/// "Etsi adjektiivit ja numeraalit", all found after three nouns were put in the adjectives' box. A word put in a
/// topic's box is an answer on that topic, whatever word it is: each counts once against the adjectives, in the
/// score, the stored answers, the feedback and the report alike, and the numerals stay untouched.
TEST(JudgedAnswers, AWordPutInABoxAnswersOnTheBoxsTopic)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    openPastHelp(journey, {.number = 18});
    GapPlayer pupil(journey);
    for (const char* noun : {"teltta", "pelle", "nenä"}) {
        pupil.dragToBox(pupil.wordPoint(noun), "Adjektiivit");
        journey.mistakeMade();
        journey.wait(1500);
    }
    const QString feedback = solvedFeedback(journey, pupil);
    ASSERT_FALSE(feedback.isEmpty());

    const Oppilastiedosto& stored = journey.services().oppilas.Tiedot();
    const Aiheindeksi& topics = journey.services().aiheindeksi;
    EXPECT_EQ(stored.Aihevastaukset.at(topics.Jäsennä_vihjeavain("1.2")), 7) << "four found, three nouns";
    EXPECT_EQ(stored.Aihevirheet.at(topics.Jäsennä_vihjeavain("1.2")), 3);
    EXPECT_LT(stored.Pura_tulos(18), 100);
    EXPECT_FALSE(praised(topicLine(feedback, "1.2"))) << feedback.toStdString();
    expectOneFigure(journey, feedback, "1.2", 57);
    EXPECT_EQ(storedShare(journey, "1.4"), 100);
}

/// The same exercise left with the four adjectives found and no numeral: the adjectives are judged, every one right,
/// and the numerals are the words told as left.
TEST(JudgedAnswers, APickingRunLeftHalfWayJudgesTheTopicsWhoseWordsWereFound)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    openPastHelp(journey, {.number = 18});
    GapPlayer pupil(journey);
    for (const int gap : gapsOfBox(pupil, "Adjektiivit"))
        pupil.dragToBox(pupil.gapPoint(gap), "Adjektiivit");
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));
    EXPECT_TRUE(feedback.startsWith("Harjoitus jäi kesken.")) << feedback.toStdString();
    EXPECT_TRUE(praised(topicLine(feedback, "1.2"))) << feedback.toStdString();
    const QString numerals = topicLine(feedback, "1.4");
    EXPECT_TRUE(numerals.isEmpty() || numerals == Aihe_kesken) << feedback.toStdString();
    EXPECT_EQ(journey.workbook().arviointi().pisteytys.Vastaamatta(), 3);
}

/// "Hän polki täyttä vauhtia, jotta ehtisi ajoissa": a purpose takes "jotta". "että" is right in principle, and the
/// pupil is asked for the word that the exercise teaches; the gap stays open and nothing is charged.
TEST(JudgedAnswers, ThatIsNoAnswerWhereAPurposeIsAsked)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    journey.openExercise(5);
    GapPlayer pupil(journey);
    const int gap = 5;
    ASSERT_EQ(pupil.model().Kohta(gap).Mallivastaus(), "jotta");
    pupil.type(gap, "että\n");
    EXPECT_THAT(journey.messageText().toStdString(), HasSubstr("periaatteessa aivan oikein"));
    journey.clickButton("OK");
    EXPECT_FALSE(pupil.model().Aukko(gap).Ratkaistu);
    EXPECT_EQ(journey.workbook().arviointi().pisteytys.Tulos(), 0);
}

/// The gap of the exercise whose model answer this is.
int gapAnswered(GapPlayer& pupil, const QString& answer)
{
    for (const int gap : pupil.model().Teksti().Aukkojärjestys())
        if (Mallisana(pupil.model().Kohta(gap)) == answer)
            return gap;
    ADD_FAILURE() << "no gap for " << answer.toStdString();
    return 0;
}

/// "Mihin virke päättyy?" with a "." put where the "?" belongs, after a "." was put right: the sentence on the end
/// marks is the one for six right answers of seven, as the report's figure is, though the wrong mark came second.
TEST(JudgedAnswers, AWrongMarkAfterARightOneCountsInTheTopicsFigure)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    openPastHelp(journey, {.number = 20});
    GapPlayer pupil(journey);
    pupil.dragLabelToGap(".", gapAnswered(pupil, "."));
    journey.wait(1500);
    pupil.dragLabelToGap(".", gapAnswered(pupil, "?"));
    journey.mistakeMade();
    journey.wait(1500);
    const QString feedback = solvedFeedback(journey, pupil);
    ASSERT_FALSE(feedback.isEmpty());
    EXPECT_LT(journey.services().oppilas.Tiedot().Pura_tulos(20), 100);
    expectOneFigure(journey, feedback, "5.5", 86);
}

/// "Jos osaisin lentää" with "ei tarvitsis" for "ei tarvitsisi": a near miss costs little of the score, but it is a
/// wrong answer on the negative forms, whose one item then has one right answer of two, in the feedback as in the
/// report.
TEST(JudgedAnswers, ANearMissIsAWrongAnswerOnItsTopic)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    openPastHelp(journey, {.number = 13});
    GapPlayer pupil(journey);
    pupil.typeWrong(gapAnswered(pupil, "ei tarvitsisi"), "ei tarvitsis");
    const QString feedback = solvedFeedback(journey, pupil);
    ASSERT_FALSE(feedback.isEmpty());
    const double stored = journey.services().oppilas.Tiedot().Pura_tulos(13);
    EXPECT_LT(stored, 100);
    EXPECT_GT(stored, 95) << "a near miss costs a little";
    expectOneFigure(journey, feedback, "3.5", 50);
}

/// In "Talkoot passiivissa" a help screen before every answer leaves the score at half, and the passive is judged by
/// its answers, every one right, in the feedback as in the report: the score carries what the help cost.
TEST(JudgedAnswers, AHelpScreenCostsTheScoreAndNoAnswer)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    journey.openExercise(12);
    GapPlayer pupil(journey);
    for (int gap = 1; gap <= 5; ++gap)
        openHelp(journey, pupil, gap);
    const QString feedback = solvedFeedback(journey, pupil);
    ASSERT_FALSE(feedback.isEmpty());
    EXPECT_DOUBLE_EQ(journey.services().oppilas.Tiedot().Pura_tulos(12), 50);
    EXPECT_THAT(feedback.toStdString(), HasSubstr("Pisteet: 50\n"));
    expectOneFigure(journey, feedback, "3.4", 100);
}

} // namespace
} // namespace orvi
