#include "exercises/gapfill/engine/boxes.h"
#include "framework/assessment/feedback_window.h"
#include "framework/assessment/report_window.h"
#include "framework/menu/menu_window.h"
#include "framework/scoring/feedback_text.h"
#include "framework/signin/pupil_record.h"
#include "framework/toolbar/info_text.h"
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
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));

    EXPECT_DOUBLE_EQ(journey.services().oppilas.Tiedot().Pura_tulos(7), 50);
    EXPECT_EQ(menuText(journey), "50%");
    const std::string shown = feedback.toStdString();
    EXPECT_THAT(shown, HasSubstr("Pisteet: 50\n"));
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

/// "Etsi adjektiivit ja numeraalit", all found after five picks of a word that is no answer and a numeral put in the
/// adjectives' box. Each pick costs the whole exercise, but only the numeral counts against a topic, its own: the
/// adjectives, every one right, are not charged, neither in the report nor in the feedback.
TEST(JudgedAnswers, APickChargesOnlyTheTopicOfItsOwnWord)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    openPastHelp(journey, {.number = 18});
    GapPlayer pupil(journey);
    const int adjective = gapsOfBox(pupil, "Adjektiivit").front();
    for (int pick = 0; pick < 5; ++pick)
        pupil.pickWrong(adjective, pupil.wordOutsideGaps());
    pupil.dragToBox(pupil.gapPoint(gapsOfBox(pupil, "Numeraalit").front()), "Adjektiivit");
    journey.wait(1500);
    pupil.solve();
    journey.wait(3000);
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));

    const Oppilastiedosto stored = Lue_oppilastiedosto(journey.services().oppilas.Käyttäjä().Tulostiedosto);
    const Aiheindeksi& topics = journey.services().aiheindeksi;
    const int adjectives = topics.Jäsennä_vihjeavain("1.2"), numerals = topics.Jäsennä_vihjeavain("1.4");
    EXPECT_EQ(stored.Aihevastaukset.at(adjectives), 4);
    EXPECT_EQ(stored.Aihevirheet.contains(adjectives) ? stored.Aihevirheet.at(adjectives) : 0, 0);
    EXPECT_EQ(stored.Aihevastaukset.at(numerals), 4) << "three found and one in the wrong box";
    EXPECT_EQ(stored.Aihevirheet.at(numerals), 1);
    EXPECT_LT(stored.Pura_tulos(18), 100) << "the picks still cost the exercise";
    EXPECT_TRUE(praised(topicLine(feedback, "1.2"))) << feedback.toStdString();
    EXPECT_FALSE(praised(topicLine(feedback, "1.4"))) << feedback.toStdString();
    const QString printed = report(journey);
    EXPECT_TRUE(printed.contains("Adjektiivit")) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QRegularExpression("\\b17\\b"))) << printed.toStdString();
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

/// What the feedback says of a topic agrees with the points: in "Talkoot passiivissa" a help screen before every
/// answer leaves the passive at half of its points with no wrong answer, and the sentence on it is one for half.
TEST(JudgedAnswers, ATopicsSentenceIsTrueForItsPoints)
{
    Journey journey(Ohjelma::Kielivo);
    journey.signIn();
    journey.openExercise(12);
    GapPlayer pupil(journey);
    for (int gap = 1; gap <= 5; ++gap)
        openHelp(journey, pupil, gap);
    pupil.solve();
    journey.wait(3000);
    QString feedback;
    ASSERT_TRUE(returnToMenu(journey, &feedback));
    EXPECT_DOUBLE_EQ(journey.services().oppilas.Tiedot().Pura_tulos(12), 50);
    const std::string shown = feedback.toStdString();
    EXPECT_THAT(shown, HasSubstr("Pisteet: 50\n"));
    const auto line = feedback.section("\n3.4 Passiivi", 1).section(u'\n', 1, 1);
    EXPECT_TRUE(line == "Noin puolet meni oikein. Jatka harjoittelua." ||
                line == "Olet jo jyvällä, mutta varmuus puuttuu vielä.")
        << shown;
}

} // namespace
} // namespace orvi
