// The words of the feedback, the report and the help screens.

#include "framework/scoring/feedback_text.h"
#include "framework/scoring/help_screens.h"
#include "framework/scoring/report_values.h"
#include "platform/richtext/document.h"
#include "platform/richtext/fields.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

using enum Ohjelma;

// Topics are numbered by their place in this list from 1, so "1.1" is topic 2 and "1.4" topic 5.
// The answer counts in the report tests and the section signs in the help screen tests rest on
// that numbering, and a line added in between would shift them.
const Aiheindeksi aiheet("1 Sanat\n1.1 Nominit\n1.2 Verbit\n1.3 Partikkelit\n1.4 Luvut");

TEST(FeedbackText, HistoryComparesTheRoundedScoreWithEarlierRuns)
{
    // Each number is the highest score that still earns its grade: 10 gives "4" and 45 gives "5".
    // A score of 50 lies above the last limit and gets no grade at all, only its points.
    const Arvosteluasteikko asteikko{"", {{39, "4"}, {49, "5"}}};
    const struct {
        Ohjelma ohjelma;
        // The values stand in this order: name, score, runs done earlier, best result before, an
        // optional best that takes the place of the former, grade scale, whether the run was left,
        // and items unanswered. With 72.4 now, 24 before and 72.4 in the optional place, Kielivo
        // says the result is the same; Tarinvo goes by the 24 and tells of a better one.
        Suoritus suoritus;
        const char* alku;
        const char* loppu;
    } tapaukset[] = {
        {Kielivo, {"Aino", 98.5, 0, 0}, "Teit tämän", "kerran.\nPisteet: 98\n"},
        {Kielivo, {"OLETUS", 120, 0, 0}, "Tämä harjoitus tehtiin", "kerran.\n\nPisteet: 100\n"},
        // Lost points short of a half are still lost: the score is not written as the full one.
        {Mettiset, {"Aino", 99.7, 0, 0}, "Teit tämän", "kerran.\nPisteet: 99\n"},
        {Mettiset, {"Aino", 99.99999f, 0, 0}, "Teit tämän", "kerran.\nPisteet: 100\n"},
        {Kielivo, {"Aino", 99.5, 1, 99.6}, "Sait saman", "Pisteet: 99\n"},
        {Kielivo, {"%2", 80, 3, 50}, "Hyvä %2, teit harjoituksen neljännen kerran", "Pisteet: 80\n"},
        {Kielivo, {"Aino", 80, 10, 50}, "Hyvä Aino, teit harjoituksen 11. kerran", "Pisteet: 80\n"},
        {Kielivo, {"Aino", 20, 0, 0, {}, {}, true}, "Harjoitus jäi kesken.\n\n", "Pisteet: 20\n"},
        {Mettiset, {"Aino", 20, 1, 90, {}, {}, true}, "Harjoitus jäi kesken.\n\n", "Pisteet: 20\n"},
        {Tarinvo,
         {"Aino", 100, 0, 0, {}, {}, true, 2},
         "Harjoitus jäi kesken. Osa kohdista jäi vastaamatta, eikä niistä saanut pisteitä.\n\n",
         "Pisteet: 100\n"},
        {Kielivo, {"Aino", 72, 1, 72.5}, "Sait saman", "Pisteet: 72\n"},
        {Kielivo, {"Aino", 10, 1, 60}, "Et yltänyt", "joka on 60.\n\nPisteet: 10\n"},
        {Kielivo, {"", 0, 2, 0}, "Tämä harjoitus on tehty aikaisemmin 2 kertaa, mutta", "Pisteet: 0\n"},
        {Kielivo, {"Aino", 72.4, 1, 24, 72.4}, "Sait saman", "Pisteet: 72\n"},
        {Kielivo, {"", 50, 1, 24, 72}, "Paras tulos on tähän mennessä 72.", "Pisteet: 50\n"},
        {Tarinvo, {"Aino", 50, 1, 24, 72}, "Hyvä Aino, teit harjoituksen toisen kerran", "Pisteet: 50\n"},
        {Kielivo, {"Aino", 45, 0, 0, {}, asteikko}, "Teit", "\nArvosana: 5  Pisteet: 45\n"},
        {Kielivo, {"Aino", 50, 0, 0, {}, asteikko}, "Teit", "\nPisteet: 50\n"},
        {Mettiset, {"Aino", 10, 1, 90, {}, asteikko}, "Et yltänyt", "joka on 5.\n\nArvosana: 4  Pisteet: 10\n"},
        {Mettiset, {"", 50, 0, 0, 0}, "Teit tämän", "kerran.\nPisteet: 50\n"},
        // A first run is told so, whatever it scored and however its part of a triple compares: there is none before.
        {Mettiset, {"Aino", 0, 0, 0}, "Teit tämän", "kerran.\nPisteet: 0\n"},
        {Mettiset, {"", 0, 0, 0}, "Tämä harjoitus tehtiin ensimmäisen kerran.", "Pisteet: 0\n"},
        {Kielivo, {"Aino", 90, 0, 0, 0}, "Teit tämän harjoituksen ensimmäisen kerran.\n", "Pisteet: 90\n"},
        {Kielivo, {"", 90, 0, 0, 0}, "Tämä harjoitus tehtiin ensimmäisen kerran.", "Pisteet: 90\n"},
        {Kielivo, {"Aino", 60, 1, 30, 0}, "Teit tämän harjoituksen ensimmäisen kerran.\n", "Pisteet: 60\n"},
        {Kielivo, {"Aino", 95, 1, 30, 90}, "Hyvä Aino, onnistuit parantamaan", "Pisteet: 95\n"},
    };
    for (const auto& tapaus : tapaukset) {
        const QString teksti = Historia(tapaus.suoritus, Palautesäännöt::Ohjelmalle(tapaus.ohjelma));
        // The start shows which sentence was chosen and the end how the score was written; the
        // wording between them is left open. Scores are compared as shown, so 72 after 72.5 is the
        // same result, as both read 72. The name "%2" must come through as typed and not be taken
        // for a place to fill.
        EXPECT_TRUE(teksti.startsWith(tapaus.alku) && teksti.endsWith(tapaus.loppu)) << teksti.toStdString();
    }
}

TEST(FeedbackText, EveryTopicAnsweredIsCommentedTheMostAnsweredFirst)
{
    // A topic's values are key, name, number of answers and percentage. Only the number of answers
    // sets the order, and equal ones keep the order they came in: in the fourth case d has 4 and b
    // 2, then a, c and e follow with 1 each, whatever their percentages.
    const std::pair<std::vector<Aiheen_tulos>, QString> tapaukset[] = {
        {{{"a", "", 1, 100}, {"b", "", 3, 0}}, "ba"},
        {{{"a", "", 2, 50}, {"b", "", 1, 0}, {"c", "", 2, 100}}, "acb"},
        {{{"a", "", 2, 50}, {"b", "", 2, 50}}, "ab"},
        {{{"a", "", 1, 50}, {"b", "", 2, 0}, {"c", "", 1, 100}, {"d", "", 4, 20}, {"e", "", 1, 60}}, "dbace"},
        {{}, ""},
    };
    for (const auto& [tulokset, odotettu] : tapaukset) {
        QString valitut;
        for (const Aiheen_tulos& aihe : Valitse_aiheet(tulokset))
            valitut += aihe.Avain;
        EXPECT_EQ(valitut, odotettu);
    }
}

TEST(FeedbackText, ThePieceItselfIsStyledAndAnEmptyCategoryGivesNoSentence)
{
    using enum Tekstipala::Tyyli;
    // The fixed seed makes the choice of sentences repeatable from one run to the next.
    Random random(1);
    // The leading digit names the group that a sentence belongs to and is not shown. Below, 41 per
    // cent falls in the group of "3kelpo", while 40 falls in one with no sentence, so that topic
    // ends with its link.
    const auto kumu = Kumupalautetiedosto::Laske_kumupalaute_ryhmät({"1heikko", "3kelpo", ";huomautus"});
    const auto palat = Muodosta_loppupalaute({"Aino", 50, 1, 10}, {{"1.1", "Nominit", 5, 40}, {"1.2", "Verbit", 2, 41}},
                                             {{"", "Huono", 0, 49}, {"", "Hyvä", 50, 50}}, kumu,
                                             Palautesäännöt::Ohjelmalle(Tarinvo), random);
    const std::vector<Tekstipala> loput{
        {"Hyvä", Vihreä}, {"\n\nOsaamisesi aihealueittain:"},     {"\n\n"},   {"1.1 Nominit", Oppikirjalinkki, "1.1"},
        {"\n\n"},         {"1.2 Verbit", Oppikirjalinkki, "1.2"}, {"\nkelpo"}};
    // The first piece is the history, which has its own test above. In the rest the line breaks
    // are mostly pieces of their own, so that colour and link cover just the words: "Hyvä" is
    // green, but the blank line after it is not.
    EXPECT_EQ(std::vector(palat.begin() + 1, palat.end()), loput);

    const auto ilman_aiheita = Muodosta_loppupalaute({"Aino", 0, 1, 10}, {}, {{"", "Huono", 0, 49}}, kumu,
                                                     Palautesäännöt::Ohjelmalle(Tarinvo), random);
    EXPECT_EQ(ilman_aiheita.back(), (Tekstipala{"Huono", Vihreä})) << "no heading over an empty summary";
}

// A run left before its end gets no sentence of the whole exercise's score, not even of a full one, and a topic with
// items left unanswered no verdict from those that were answered; a topic whose every item was answered has its own.
TEST(FeedbackText, ARunLeftBeforeItsEndIsPraisedForNothingLeftUndone)
{
    using enum Tekstipala::Tyyli;
    Random random(1);
    const auto kumu = Kumupalautetiedosto::Laske_kumupalaute_ryhmät({"1heikko", "6erinomainen"});
    Suoritus kesken{"Aino", 100, 0, 0};
    kesken.Kesken = true;
    kesken.Vastaamatta = 1;
    // Both topics stand at 100 per cent, but the flag on 1.1 tells that items of it were left, so
    // it gets Aihe_kesken in place of "erinomainen". Topic 1.2 comes first because it has two
    // answers against one. The sentence for 100 points must not appear, although the score matches
    // its range.
    const auto palat =
        Muodosta_loppupalaute(kesken, {{"1.1", "Nominit", 1, 100, true}, {"1.2", "Verbit", 2, 100}},
                              {{"", "Täydet pisteet.", 100, 100}}, kumu, Palautesäännöt::Ohjelmalle(Kielivo), random);
    const std::vector<Tekstipala> loput{{"\n\nOsaamisesi kielioppiasioittain:"},
                                        {"\n\n"},
                                        {"1.2 Verbit", Oppikirjalinkki, "1.2"},
                                        {"\nerinomainen"},
                                        {"\n\n"},
                                        {"1.1 Nominit", Oppikirjalinkki, "1.1"},
                                        {"\n" + QString(Aihe_kesken)}};
    EXPECT_EQ(std::vector(palat.begin() + 1, palat.end()), loput);
    EXPECT_TRUE(palat.front().Teksti.startsWith("Harjoitus jäi kesken. Osa kohdista"))
        << palat.front().Teksti.toStdString();
}

// Where some answers are the teacher's to read, the sentence by score says that it speaks of those that the program
// judged, and the teacher's answers are named after it.
TEST(FeedbackText, TheVerdictSpeaksOfWhatTheProgramJudged)
{
    using enum Tekstipala::Tyyli;
    Random random(1);
    Suoritus suoritus{"Aino", 100, 0, 0};
    suoritus.Vapaat = Suoritus::Opettajalle::Osa;
    suoritus.Tarkistettuja = 2;
    suoritus.Vastauksia = 5;
    // There are no topics and no topic sentences here, so the pieces after the history are the
    // note of 2 checked answers out of 5, the sentence by score and the line about the teacher.
    // The note is a piece of its own and stays without the sentence's colour.
    const auto palat = Muodosta_loppupalaute(suoritus, {}, {{"", "Täydet pisteet!", 100, 100}}, {},
                                             Palautesäännöt::Ohjelmalle(Tarinvo), random);
    const std::vector<Tekstipala> loput{{"Ohjelman tarkistamat vastaukset (2 / 5):\n"},
                                        {"Täydet pisteet!", Vihreä},
                                        {QString("\n\n") + Opettaja_lukee_vapaat + u' ' + Tulosta_vastaukset}};
    EXPECT_EQ(std::vector(palat.begin() + 1, palat.end()), loput);
}

// The result shown in the feedback, the menus and on the boards.
TEST(FeedbackText, AResultIsShownRoundedAndShortOfTheFullOneWhileAnyOfItWasLost)
{
    // Halves go to the even number: 0.5 shows as 0, 1.5 as 2 and 72.5 as 72. Near the top the rule
    // changes: 99.7 shows as 99, not as the nearest 100. A float such as 99.99999f, short only by
    // rounding error, still counts as full, and 120 is held to 100.
    for (const auto& [tulos, näkyvä] : std::vector<std::pair<double, int>>{
             {0.5, 0}, {1.5, 2}, {72.5, 72}, {99.49, 99}, {99.7, 99}, {99.99999f, 100}, {100, 100}, {120, 100}})
        EXPECT_EQ(Näytettävät_pisteet(tulos), näkyvä) << tulos;
}

// A run that lost less than half a point is not praised for getting everything right.
TEST(FeedbackText, ASmallLossChoosesNoSentenceOfTheFullScore)
{
    Random random(1);
    // The ranges leave a gap between 99 and 100, and 99.7 lies in it. A sentence is found only
    // because the score is first turned into the 99 that the pupil sees.
    const std::vector<Palauteteksti> lauseet{{"", "Sait kaikki oikein.", 100, 100}, {"", "Melkein kaikki.", 90, 99}};
    for (const auto& [ansaittu, lause] :
         std::vector<std::pair<double, QString>>{{99.7, "Melkein kaikki."}, {100, "Sait kaikki oikein."}}) {
        const auto palat = Muodosta_loppupalaute({"Aino", ansaittu, 0, 0}, {}, lauseet, {},
                                                 Palautesäännöt::Ohjelmalle(Mettiset), random);
        EXPECT_EQ(palat.back().Teksti, lause) << ansaittu;
    }
}

Raporttitiedot Raportti(Ohjelma ohjelma, const Oppilastiedosto& oppilas, std::vector<Tietokantarivi> harjoitukset = {})
{
    // Everything but the program, the pupil and the exercises is fixed here, the date included, so
    // that the expected texts do not depend on the day of the run. The one group reads the counts
    // of topic 3.
    return Laske_raportin_tiedot({Aseta_tuotetiedot(ohjelma),
                                  oppilas,
                                  Harjoitustietokanta(std::move(harjoitukset)),
                                  aiheet,
                                  {{"Kolmas aihe", 3}},
                                  "",
                                  QDate(2004, 3, 5)});
}

QString Avaimet(const std::vector<Raporttitiedot::Aiherivi>& rivit)
{
    QStringList avaimet;
    for (const auto& rivi : rivit)
        avaimet << rivi.Avain;
    // Joining the keys in list order lets one comparison check both which topics are in a list and
    // how they are ranked.
    return avaimet.join(u' ');
}

TEST(Report, TopicsAreRankedAndGroupsReadByTheirTopic)
{
    Oppilastiedosto oppilas{.Aihevastaukset = {{2, 10}, {3, 10}, {4, 10}, {5, 10}},
                            .Aihevirheet = {{2, 4}, {3, 3}, {4, 3}, {5, 2}}};
    oppilas.Ryhmävastaukset = {0, 11, 22, 33};
    Raporttitiedot tiedot = Raportti(Kielivo, oppilas);
    // 80, 70, 70 and 60 per cent: the better half are the best, the rest to review with the weakest first, no topic
    // in both lists, and no share either: the second 70 goes with the first.
    EXPECT_EQ(Avaimet(tiedot.Parhaat), "1.4 1.3 1.2");
    EXPECT_EQ(Avaimet(tiedot.Heikoimmat), "1.1");
    EXPECT_EQ(tiedot.Parhaat[0].Teksti, "(Sanat)   Luvut");
    // The group is looked up by its topic number, 3, and not by its place in the list of groups:
    // it gets the 33 at index 3.
    EXPECT_EQ(tiedot.Ryhmät[0].Y, 33);

    // Topic 4 has answers but no entry for mistakes, which counts as none, so 1.3 stands at 100
    // per cent. Of the two topics at 0 the later, 1.4, comes first, as 1.3 came before 1.2 when
    // both had 70.
    oppilas.Aihevirheet = {{2, 10}, {3, 5}, {5, 10}};
    tiedot = Raportti(Kielivo, oppilas);
    // 100, 50, 0 and 0: a topic answered only wrongly is one to review.
    EXPECT_EQ(Avaimet(tiedot.Parhaat), "1.3 1.2");
    EXPECT_EQ(Avaimet(tiedot.Heikoimmat), "1.4 1.1");
}

TEST(Report, TheAverageAndTheTotalRoundAlikeAndALeftExerciseCountsInNeither)
{
    // Two done, 87.5 and 47.75, and one left before its end with 40 so far.
    const Oppilastiedosto oppilas{.Harjoitustulokset = {{1, {87.5}}, {2, {47.75}}, {3, {40}}},
                                  .Suorituskerrat = {{1, 1}, {2, 3}}};
    const std::vector<Tietokantarivi> harjoitukset{
        {.Numero = 1, .Tasokoodi = "A"}, {.Numero = 2, .Tasokoodi = "A"}, {.Numero = 3, .Tasokoodi = "A"}};
    const Raporttitiedot tiedot = Raportti(Tarinvo, oppilas, harjoitukset);
    EXPECT_EQ(tiedot.TehdytHarjoitukset, 2);
    EXPECT_DOUBLE_EQ(tiedot.Keskiarvo, 67.625);
    // The average divides 87.5 + 47.75 by the two exercises done, the total divides the same sum
    // by all three in the database. The 40 of the exercise left unfinished is in neither sum: it
    // has a result but no finished run.
    EXPECT_DOUBLE_EQ(tiedot.Kokonaispisteet, 135.25 / 3);
}

// A triple is done when each of its parts is: one with a part done at 90 is not done at its mean of 30.
TEST(Report, ATripleWithPartsLeftIsNotDone)
{
    // The first number is the mean and the next three are the parts. Exercise 2 has a finished run
    // on record, yet two parts at 0 keep it from being done. Exercise 3 has all its parts, so the
    // average is (87.5 + 80) / 2 = 83.75.
    const Oppilastiedosto oppilas{.Harjoitustulokset = {{1, {87.5}}, {2, {30, 90, 0, 0}}, {3, {80, 90, 70, 80}}},
                                  .Suorituskerrat = {{1, 1}, {2, 1}, {3, 3}}};
    const std::vector<Tietokantarivi> harjoitukset{
        {.Numero = 1, .Tasokoodi = "A"}, {.Numero = 2, .Tasokoodi = "A"}, {.Numero = 3, .Tasokoodi = "A"}};
    const Raporttitiedot tiedot = Raportti(Kielivo, oppilas, harjoitukset);
    EXPECT_EQ(tiedot.TehdytHarjoitukset, 2);
    EXPECT_DOUBLE_EQ(tiedot.Keskiarvo, 83.75);
}

TEST(Report, TotalsGoByExerciseNumberAndTheProgramsLevels)
{
    const Oppilastiedosto oppilas{.Käyttöaika_sekunnit = (26 * 60 + 30) * 60,
                                  .Apunäyttökerrat = 3,
                                  .Harjoitustulokset = {{40, {90}}, {7, {60}}},
                                  .Suorituskerrat = {{40, 1}, {7, 2}}};
    const std::vector<Tietokantarivi> harjoitukset{{.Numero = 40, .Tasokoodi = "A"}, {.Numero = 7, .Tasokoodi = "X"}};
    // For Tarinvo the exercise at level "X" is left out of both the sum and the divisor; with it
    // the total would be (90 + 60) / 2 = 75.
    EXPECT_EQ(Raportti(Tarinvo, oppilas, harjoitukset).Kokonaispisteet, 90);
    EXPECT_EQ(Raportti(Kielivo, oppilas, {harjoitukset[1]}).Kokonaispisteet, 0);

    QTextDocument pohja(
        "<Pvm> <Pvm> <Aika2> <Aika2> <Aika2>\n<Kokonaispisteet> <Keskiarvo> <Apu2> <Työpäivät>\n<Ptul1>");
    Täytä_raportti(pohja, Raportti(Kielivo, oppilas, harjoitukset));
    // The time used is 26.5 hours, which makes 3.79 days of 7 hours, and 3 helps over 2 exercises
    // make 1,50. The third <Aika2> stays in the text as a tag. No topic was answered, so the line
    // of <Ptul1> goes together with its line break.
    EXPECT_EQ(documentText(pohja), "5.3.2004 5.3.2004 5.3.2004 5.3.2004 <Aika2>\n150,00 75,00 1,50 3,79");
}

// The report's topics and groups show a share that missed something as the feedback does, never as 100.
TEST(Report, ATopicWithAMistakeNeverReadsAsAHundred)
{
    Raporttitiedot tiedot;
    tiedot.Parhaat = {{.Tulos = 99.7, .Teksti = "Sijamuodot", .Avain = "2"}, {.Tulos = 100, .Teksti = "Verbit"}};
    // 299 right out of 300 is 99.67 per cent, which plain rounding would turn into 100.
    tiedot.Ryhmät = {{.Aihe = "Nominit", .V = 1, .Y = 300, .Atul = 100 * 299 / 300.0}};
    QTextDocument pohja("<Ptul1> <Ptul2> <Atul1>");
    Täytä_raportti(pohja, tiedot);
    EXPECT_EQ(documentText(pohja), "99 100 99");
}

QString Linkit(const QTextDocument& asiakirja)
{
    QStringList kohteet;
    for (const Field& kenttä : fields(asiakirja))
        kohteet << kenttä.data;
    // The targets of links and sounds do not show in the plain text, so they are compared apart
    // from it, in document order.
    return kohteet.join(u' ');
}

TEST(HelpScreens, AGapShowsItsAnswersInTheirSentence)
{
    const QString pohja = "<OIKEA RATKAISU>\nKonteksti\n<BGALKU><OIKEA RATKAISU><BGLOPPU>\nVaihtoehtoiset ratkaisut\n"
                          "<BGALKU><VRATKAISU><BGLOPPU>\n<SUOMENNOS>\nVihje\n<VIHJE>\nLisävihje\n<LISÄVIHJE>\n"
                          "Harjoituskohdan kielioppiaiheet\n<OPPIKIRJAPYKÄLÄ>\n<OPPIKIRJAPYKÄLÄTEHTÄVÄ>";
    // An answer given twice is listed once, and an alternative that starts with a comma closes up
    // the space before it: "Vihje " and ", sekä" give "Vihje, sekä". The translation "<VIHJE>"
    // must stay as text and not be filled as a tag. A heading goes when its part is empty, but an
    // empty translation leaves a blank line. Topic "9" is not in the index and reads §-1, and an
    // exercise with no section of its own links to the table of contents.
    const struct {
        Aukon_apu apu;
        const char* teksti;
        const char* linkit;
    } tapaukset[] = {
        {{.Vastaukset = {{"ja", false, "1", "1"}, {"ja"}, {", sekä", true, "3", "3"}},
          .Alku = "Vihje ",
          .Loppu = " muu.",
          .Suomennos = "<VIHJE>",
          .Lisävihje = "lisä",
          .Kohdan_pykälät = {"1.2#Aika", "9"}},
         "ja\nKonteksti\nVihje ja muu.\nVaihtoehtoiset ratkaisut\n(Vihje, sekä muu.)\n<VIHJE>\nLisävihje\nlisä\n"
         "Harjoituskohdan kielioppiaiheet\nVerbit §3 --> Aika\n §-1\nSisällysluettelo",
         "1 BG1 BG3 1.2#Aika 9 SIS"},
        {{.Vastaukset = {{"on", false, "1", "1"}, {"oli", true, "2", "2"}}, .Vihje = "olla", .Tehtävän_pykälät = {"1"}},
         "on\nVaihtoehtoiset ratkaisut\n(oli)\n\nVihje\nolla\nSanat §1",
         "1 2 1"},
        {{.Vastaukset = {{"on"}, {"on"}}}, "on\n\nSisällysluettelo", "SIS"},
    };
    for (const auto& tapaus : tapaukset) {
        QTextDocument asiakirja(pohja);
        Täytä_aukon_apunäyttö(asiakirja, tapaus.apu, {.Puhuu = true}, aiheet);
        EXPECT_EQ(documentText(asiakirja), QString(tapaus.teksti));
        EXPECT_EQ(Linkit(asiakirja), QString(tapaus.linkit));
    }
}

TEST(HelpScreens, OtherTypesFillTheirOwnParts)
{
    const QString pohja =
        "<OIKEA "
        "RATKAISU>\nSuomennos\n<SUOMENNOS>\nSynonyymilauseet\n<SYNONYYMIT>\nLisävihje\n<LISÄVIHJE>\n<OPPIKIRJAPYKÄLÄ>";
    // Empty entries in the lists leave no line behind. In the first dictation the translation
    // equals the answer, "talo", so its heading and line both go. In the second, where both hints
    // are given, the dictation shows Lisävihje_2.
    const struct {
        Apunäytön_osat osat;
        Apunäytön_tiedot tiedot;
        const char* teksti;
        const char* linkit;
    } tapaukset[] = {
        {Apunäytön_osat::Sana,
         {.Oikeat_ratkaisut = {{"a", 4}, {"b"}},
          .Suomennokset = {"", "y"},
          .Kohdan_pykälät = {"", "1.1"},
          .Lisävihje_1 = "eka"},
         "a\nb\nSuomennos\ny\nLisävihje\neka\nNominit §2",
         "4 1.1"},
        {Apunäytön_osat::Sanelu,
         {"talo", 12, "talo", {}, {}, {{"rakennus", 13}, {""}}},
         "talo\nSynonyymilauseet\nrakennus",
         "12 13"},
        {Apunäytön_osat::Sanelu,
         {.Oikea_ratkaisu = "5",
          .Ratkaisun_ääni = 12,
          .Suomennos = "viisi",
          .Lisävihje_1 = "eka",
          .Lisävihje_2 = "toka"},
         "5\nSuomennos\nviisi\nLisävihje\ntoka",
         "12"},
    };
    for (const auto& tapaus : tapaukset) {
        // Filling replaces the tags in the document itself, so each case needs a new one made from
        // the template.
        QTextDocument asiakirja(pohja);
        Täytä_apunäyttö(asiakirja, tapaus.tiedot, tapaus.osat, 2, aiheet);
        EXPECT_EQ(documentText(asiakirja), QString(tapaus.teksti));
        EXPECT_EQ(Linkit(asiakirja), QString(tapaus.linkit));
    }

    // A template for Finnish pupils names the line in its own word, and the line still goes when it is empty.
    for (const QString& suomennos : {QString("viisi"), QString()}) {
        QTextDocument asiakirja("<OIKEA RATKAISU>\nSana\n<SUOMENNOS>\nLisävihje\n<LISÄVIHJE>");
        // A sentence takes its hint from Lisävihje_1, unlike the dictation above.
        Täytä_apunäyttö(asiakirja, {.Oikea_ratkaisu = "5", .Suomennos = suomennos, .Lisävihje_1 = "eka"},
                        Apunäytön_osat::Lause, 2, aiheet);
        EXPECT_EQ(documentText(asiakirja),
                  suomennos.isEmpty() ? "5\nLisävihje\neka" : "5\nSana\nviisi\nLisävihje\neka");
    }
}

} // namespace
} // namespace orvi
