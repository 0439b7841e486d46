#include "mettiset_checker.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orvi {
namespace {

class MettisetContent : public testing::Test {
protected:
    QTemporaryDir output;
    Course course{Aseta_tuotetiedot(Ohjelma::Mettiset), Sources, output.filePath("out"), output.filePath("cache")};
};

TEST_F(MettisetContent, EveryExerciseSaysHowToAnswerAndShowsAndSaysWhatItMeans)
{
    Checker checker(course);
    ASSERT_FALSE(course.exercises().empty());
    const auto pictures = wordPictures(Source::load(course.sourcePath("course.yaml")));
    for (const ExerciseSource& exercise : course.exercises()) {
        checker.instruction(exercise);
        checker.pictures(exercise.source);
        checker.emojiMeanings(exercise.source);
        checker.speech(exercise.source);
        checker.lines(exercise);
        checker.frames(exercise);
        checker.objects(exercise);
        checker.baseWords(exercise.row.Tyyppinimi, exercise.source);
        checker.hints(exercise.source);
        checker.counts(exercise.source);
        checker.caseEndings(exercise.source);
        checker.clues(exercise);
        checker.wordClassPictures(exercise);
        checker.sides(exercise);
        checker.answerPictures(exercise, pictures);
        checker.sentencePictures(exercise);
    }
    EXPECT_THAT(plain(checker.faults), testing::IsEmpty());
}

// What a pupil met on playing every exercise once with a mistake: a picture of the answer beside its sentence, a
// clue that holds its word, a hint that tells to gather the poisonous mushroom drawn, a loaf beside a sentence of buns.
TEST_F(MettisetContent, NoTextOrPictureFoundMisleadingInPlayIsBack)
{
    const struct {
        int number;
        const char* key;
        QString text;
    } misleading[] = {
        {223, "kuva", "koulu"},            // "Opettaja työskentelee …" beside the school asked for
        {223, "kuva", "🏥"},                // and the doctor's beside the hospital
        {227, "käännös", "poimia koriin"}, // the fly agaric of the big picture
        {234, "lause", "pullaa"},          // beside the loaf of bread
        {279, "vihje", "monikossa"},       // the clue of "monikko"
        {363, "kuva", "tuli"},             // a burning fire beside "… nuotio oli jo [sammunut]."
        // and, beside a sentence to drag a word into, a picture of that word that no word of the course is given
        {194, "kuva", "🇫🇮"},     // "Me asumme [Suomessa]."
        {234, "kuva", "✍️"}, // "Eilen minä [kirjoitin] kirjeen …"
        {234, "kuva", "⛷️"}, // "Me [hiihdimme] pitkän lenkin."
        {234, "kuva", "🏆"},      // "Kalle [voitti] juoksukilpailun."
        {251, "kuva", "😴"},      // series 1's "… illalla olen [väsynyt]."
        {333, "kuva", "🎸"},      // "Musiikkitunnilla soitan [kitaraa]."
        {333, "kuva", "🦷"},   // "… pesen [hampaat]."
    };
    for (const auto& found : misleading) {
        const auto exercise = std::ranges::find(course.exercises(), found.number,
                                                [](const ExerciseSource& e) { return int(e.row.Numero); });
        ASSERT_NE(exercise, course.exercises().end()) << found.number;
        walk(exercise->source, {}, [&](const QString& name, const Source& value) {
            EXPECT_FALSE(name == found.key && value.text().contains(found.text))
                << found.number << ": " << value.text().toStdString();
        });
    }
}

TEST_F(MettisetContent, TheSectionsInfoFlashesGamesAndVocabularyShowAndSayWhatTheyMean)
{
    Checker checker(course);
    const Source source = Source::load(course.sourcePath("course.yaml"));
    checker.pictures(source);
    checker.speech(source);
    EXPECT_THAT(plain(checker.faults), testing::IsEmpty());
}

// A dictation or a conversation in which the pupil types the sentences judges them without their marks, so a section
// that teaches the marks has none of them.
TEST_F(MettisetContent, NoSectionOnTheMarksHoldsAnExerciseThatLetsThemPass)
{
    Checker checker(course);
    checker.sections(Source::load(course.sourcePath("course.yaml")));
    EXPECT_THAT(plain(checker.faults), testing::IsEmpty());
}

// Every word that a hidden-word puzzle lists has room in its grid, so that none goes missing from the puzzle.
TEST_F(MettisetContent, EveryHiddenWordFitsItsGradesGrid)
{
    Checker checker(course);
    checker.hiddenWords(Source::load(course.sourcePath("course.yaml")));
    EXPECT_THAT(plain(checker.faults), testing::IsEmpty());
}

// The report and the boards name an exercise by its title, so no two of one grade share one.
TEST_F(MettisetContent, NoTwoExercisesOfAGradeShareATitle)
{
    std::map<std::pair<QString, QString>, int> titles;
    QStringList faults;
    for (const ExerciseSource& exercise : course.exercises()) {
        const auto [first, added] =
            titles.emplace(std::pair{exercise.row.Pääaihe, exercise.row.Otsikko}, exercise.row.Numero);
        if (!added)
            faults
                << QString("%1 and %2: \"%3\"").arg(first->second).arg(exercise.row.Numero).arg(exercise.row.Otsikko);
    }
    EXPECT_THAT(plain(faults), testing::IsEmpty());
}

// A comprehension's picture stays beside its questions, so no right answer is what the picture shows: by picture, the
// things to be seen in it.
TEST_F(MettisetContent, NoComprehensionQuestionIsAnsweredByItsPicture)
{
    const std::map<QString, QStringList> shown{
        {"mirri", {"harmaa"}}, {"lumiukko", {"kolme", "porkkana", "villapipo"}}, {"🦒", {"kirahvi"}}};
    QStringList faults;
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi != "L/K ymmärtäminen" || !shown.contains(exercise.source["kuva"].text()))
            continue;
        for (const Source& question : exercise.source["kysymykset"].list()) {
            const QString answer = question["vaihtoehdot"].list().front().text();
            for (const QString& seen : shown.at(exercise.source["kuva"].text()))
                if (answer.startsWith(seen, Qt::CaseInsensitive))
                    faults << at(question, "the picture answers \"" + question["kysymys"].text() + "\"");
        }
    }
    EXPECT_THAT(plain(faults), testing::IsEmpty());
}

// The manual tells what opens the info flash and the memory game in the numbers that open them: so many results of
// at least so many points, where one result fewer, or one point less on each, opens nothing.
TEST_F(MettisetContent, TheManualTellsTheResultsThatOpenTheInfoFlashAndTheMemoryGame)
{
    const QString manual = QString::fromUtf8(readFile(Sources + "/mettiset/manual.md")).simplified();
    const std::map<QString, int> counts{{"viidestä", 5}, {"kymmenestä", 10}};
    for (const QString name : {"Tietoisku", "Muistipeli"}) {
        const QRegularExpression rule(
            "jakson (\\p{L}+) harjoituksesta kustakin vähintään (\\d+) pistettä, kirjan sivulle "
            "tulee \\*\\*" +
            name);
        const auto match = rule.match(manual);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        ASSERT_TRUE(counts.contains(match.captured(1))) << match.captured(1).toStdString();
        const int count = counts.at(match.captured(1)), points = match.captured(2).toInt();
        const auto opens = [&](int results, int score) {
            Jakson_tulokset tulokset{};
            std::fill_n(tulokset.begin(), results, score);
            const Edistyminen e = Laske_edistyminen(tulokset);
            return name == "Tietoisku" ? e.Tietoisku : e.Muistipeli;
        };
        EXPECT_TRUE(opens(count, points)) << name.toStdString();
        EXPECT_FALSE(opens(count - 1, 100)) << name.toStdString();
        EXPECT_FALSE(opens(Kohtia_jaksossa, points - 1)) << name.toStdString();
    }
}

// The checks find what a pupil would meet, so that the sample's passing means something.
TEST_F(MettisetContent, TheChecksFindTheFaultsTheyLookFor)
{
    saveFile(output.filePath("bad.yaml"),
             QByteArray("kuva: lumi ukko\nlause: Sana auto alkaa a:lla.\nääni: puuttuva.wav\n"
                        "teksti: \"{@kuva kissa}Kissa ja {@kuva kirahvi pitkä}.\"\n"));
    Checker checker(course);
    const Source bad = Source::load(output.filePath("bad.yaml"));
    checker.pictures(bad);
    checker.speech(bad);
    EXPECT_THAT(plain(checker.faults),
                testing::ElementsAre(testing::HasSubstr("bad.yaml:1: \"lumi ukko\" is neither"),
                                     testing::HasSubstr("bad.yaml:3: there is no file"),
                                     testing::HasSubstr("bad.yaml:4: \"kirahvi pitkä\" is neither"),
                                     testing::HasSubstr("bad.yaml:2: the speech splits \"a:l\"")));

    saveFile(output.filePath("conversion.yaml"),
             QByteArray("teksti: \"Asun {Oulussa | vihje=Oulu}. Menen {Turkuun | vihje=Turku} (Turku). "
                        "Syön omenan. En syö {omenaa | vihje=omenan}. {Lapissa} {järveen | vihje=järvi, järveen} "
                        "{Porissa | vihje=porissa}\"\n"));
    Checker conversion(course);
    const Source text = Source::load(output.filePath("conversion.yaml"));
    conversion.baseWords("Muunnos", text);
    conversion.hints(text);
    EXPECT_THAT(plain(conversion.faults),
                testing::ElementsAre(testing::HasSubstr("{Oulussa | vihje=Oulu} shows no word"),
                                     testing::HasSubstr("{Lapissa} shows no word"),
                                     testing::HasSubstr("{järveen | vihje=järvi, järveen} shows no word"),
                                     testing::HasSubstr("{Porissa | vihje=porissa} shows no word"),
                                     testing::HasSubstr("the hint \"järvi, järveen\" gives the answer away")));
    // A matching sentence's hint that holds its label's word, at the start of the hint or inside it.
    saveFile(output.filePath("matching.yaml"),
             QByteArray("kohdat:\n  - {lause: \"Iso on [suuri|suuri|Norsu on suuri eläin.].\"}\n"
                        "  - {lause: \"Kaunis on [sievä|sievä|Sievä mekko on kaunis.].\"}\n"
                        "  - {lause: \"Nopea on [vikkelä|vikkelä|Orava on tällainen.].\"}\n"
                        "  - {lause: \"[K|K|Kuka nukkuu?]issa nukkuu.\"}\n"));
    Checker matching(course);
    matching.hints(Source::load(output.filePath("matching.yaml")));
    EXPECT_THAT(plain(matching.faults),
                testing::ElementsAre(testing::HasSubstr("the hint \"Norsu on suuri eläin.\" gives the answer away"),
                                     testing::HasSubstr("the hint \"Sievä mekko on kaunis.\" gives the answer away")));
    // A matching sentence beside the drawing of its answer, of the answer's base form or of a picture that the course
    // gives that word, in the exercise or in a book series' version of it; beside the drawing of its subject, none.
    saveFile(output.filePath("pictured.yaml"),
             QByteArray("kohdat:\n  - {lause: \"[Kissa] naukuu.\", kuva: kissa}\n"
                        "  - {lause: \"Syön [puuroa|puuro|Aamulla.].\", kuva: puuro}\n"
                        "  - {lause: \"Lintu [lentää|lentää].\", kuva: lintu}\n"));
    saveFile(output.filePath("series.yaml"), QByteArray("kohdat:\n  - {lause: \"Te [lauloitte|laulaa].\", kuva: 🎤}\n"));
    ExerciseSource pictured{
        Source::load(output.filePath("pictured.yaml")), {}, {{1, Source::load(output.filePath("series.yaml"))}}};
    pictured.row.Tyyppinimi = "Yhdistely";
    Checker answers(course);
    answers.answerPictures(pictured, {{"laulaa", "🎤"}});
    EXPECT_THAT(plain(answers.faults),
                testing::ElementsAre(testing::HasSubstr("pictured.yaml:2: the picture \"kissa\" shows the answer"),
                                     testing::HasSubstr("pictured.yaml:3: the picture \"puuro\" shows the answer"),
                                     testing::HasSubstr("series.yaml:2: the picture \"🎤\" shows the answer")));
    // A sentence dictation whose picture stands beside a sentence that does not name it, or is an emoji; one whose
    // sentences name it, or that has none, is fine.
    saveFile(output.filePath("sentences.yaml"),
             QByteArray("kuva: aurinko\nkohdat:\n  - {lause: Aurinko paistaa kirkkaasti.}\n"
                        "  - {lause: Isä keittää kahvia.}\n  - {lause: Mummo poimii marjoja., kuva: mustikka}\n"));
    saveFile(output.filePath("emoji.yaml"), QByteArray("kuva: 🐈\nkohdat:\n  - {lause: Kissa nukkuu.}\n"));
    saveFile(output.filePath("bare.yaml"), QByteArray("kohdat:\n  - {lause: Isä keittää kahvia.}\n"));
    Checker sentences(course);
    for (const char* file : {"sentences.yaml", "bare.yaml", "emoji.yaml"}) {
        ExerciseSource dictation{Source::load(output.filePath(file))};
        dictation.row.Tyyppinimi = "Sanelu";
        dictation.row.Alatyyppi = 2;
        sentences.sentencePictures(dictation);
    }
    EXPECT_THAT(
        plain(sentences.faults),
        testing::ElementsAre(testing::HasSubstr("sentences.yaml:4: the picture \"aurinko\" stands beside \"Isä"),
                             testing::HasSubstr("emoji.yaml:3: the picture \"🐈\" stands beside \"Kissa")));
    // A crossword clue that begins with its word or holds it, and one that conjugates around it; a choice of a word
    // class that pictures its answer, and one that pictures a word of a wrong option.
    saveFile(
        output.filePath("clues.yaml"),
        QByteArray("kohdat:\n  - {sana: ajaa, vihje: Isä … autoa., lisävihje: \"Ajaa, minä ajan, hän …\"}\n"
                   "  - {sana: lukee, vihje: Aino lukee kirjaa., lisävihje: \"Minä luen, sinä luet, hän …\"}\n"
                   "tehtävä: Valitse lauseeseen verbi.\n"
                   "teksti: \"{@kuva sade}Ulkona {sataa | väärät=sade}. {@kuva lintu}Lintu {laulaa | väärät=lintu}."
                   " {@kuva sataa}\"\n"));
    Checker clues(course);
    for (const QString type : {"Ristikko", "Valinta"}) {
        ExerciseSource exercise{Source::load(output.filePath("clues.yaml")), {}};
        exercise.row.Tyyppinimi = type;
        clues.clues(exercise);
        clues.wordClassPictures(exercise);
    }
    EXPECT_THAT(plain(clues.faults),
                testing::ElementsAre(testing::HasSubstr("clues.yaml:2: the hint \"Ajaa, minä ajan, hän …\" gives"),
                                     testing::HasSubstr("clues.yaml:3: the hint \"Aino lukee kirjaa.\" gives"),
                                     testing::HasSubstr("clues.yaml:5: the picture \"sataa\" is an answer")));
    // The number that an instruction gives of the words to find, against those that its text boxes.
    for (const auto& [boxes, fault] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
        QByteArray yaml = "tehtävä: Tekstissä on kaksi verbiä. Vedä ne laatikkoon.\nteksti: \"Kissa {nukkuu | "
                          "laatikko=Verbit} ja koira {haukkuu | laatikko=Verbit}.";
        if (boxes == 3)
            yaml += " Lintu {laulaa | laatikko=Verbit}.";
        saveFile(output.filePath("count.yaml"), yaml + "\"\n");
        Checker count(course);
        count.counts(Source::load(output.filePath("count.yaml")));
        if (fault)
            EXPECT_THAT(plain(count.faults),
                        testing::ElementsAre(testing::HasSubstr("\"Tekstissä on kaksi verbiä\" but the text boxes 3")));
        else
            EXPECT_THAT(plain(count.faults), testing::IsEmpty());
    }
    // A case asked for, against the words of a crossword.
    saveFile(output.filePath("case.yaml"),
             QByteArray("ohje: Kirjoita ristikkoon paikka illatiivissa.\nkohdat:\n  - {sana: järveen}\n"
                        "  - {sana: tunturille}\n"));
    Checker cases(course);
    cases.caseEndings(Source::load(output.filePath("case.yaml")));
    EXPECT_THAT(plain(cases.faults), testing::ElementsAre(testing::HasSubstr(
                                         "case.yaml:1: asks for the illatiivissa but the answer \"tunturille\"")));
    // What speaks of the marks, and what only looks like it.
    for (const auto& [text, marks] : std::vector<std::pair<QString, bool>>{{"välimerkit kertovat", true},
                                                                           {"päättyy pisteeseen", true},
                                                                           {"muista lopetusmerkki", true},
                                                                           {"pilkku erottaa nimen", true},
                                                                           {"sanojen merkitykset", false},
                                                                           {"pisteet kertovat", false}})
        EXPECT_EQ(marksTaught().match(text).hasMatch(), marks) << text.toStdString();
    EXPECT_EQ(answeringVerbs("Sanelu", 4), QStringList({"napsauta", "kirjoita"}));
    EXPECT_TRUE(answeringVerbs("Tuntematon", 1).isEmpty());
}

} // namespace
} // namespace orvi
