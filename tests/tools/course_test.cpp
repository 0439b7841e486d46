#include "pack/course.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "pack/gap_markup.h"
#include "pack/steps.h"

#include "framework/content/exercise_record.h"
#include "framework/content/menu_files.h"
#include "framework/content/program_file.h"

#include "platform/base/files.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <gmock/gmock.h>

namespace orvi {
namespace {

class CourseTest : public testing::Test {
protected:
    Course open(const QByteArray& exercise, const QByteArray& type = "Aukko")
    {
        Luo_kansiopolku(dir.filePath("kielivo/exercises"));
        saveFile(dir.filePath("kielivo/topics.txt"), "1 Verbit\n1.1 Aikamuodot\n");
        saveFile(dir.filePath("kielivo/exercises/a.yaml"), "otsikko: A\ntaso: A\ntyyppi: " + type + "\n" + exercise);
        return {Aseta_tuotetiedot(Ohjelma::Kielivo), dir.path(), dir.filePath("out"), dir.filePath("cache")};
    }

    QTemporaryDir dir;
};

TEST_F(CourseTest, AFaultInASourceNamesItsFileAndLine)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"valikko: Verbit\nnumero: yksi", "a.yaml:5: a whole number is expected"},
        {"valikko: Verbit\nnumero: 0", "a.yaml:5: an exercise's number is 1 or more"},
        {"valikko: Verbit\nnumero: -3", "a.yaml:5: an exercise's number is 1 or more"},
        {"numero: 1\nvalikko: Nominit", "a.yaml:5: the menu path must begin with a main topic"},
        {"numero: 1\nvalikko: Verbit\naiheet:\n - '1.1'\n - '1.2'", "a.yaml:8: topics.txt has no topic 1.2"},
        {"numero: 1\nvalikko: Verbit\nvihjee: x", "a.yaml:6: unknown key \"vihjee\""},
        {"numero: 1\nvalikko: a: b", "a.yaml:5: "},
        // A "?" inside an unquoted value of a flow mapping.
        {"numero: 1\nvalikko: Verbit\nkohdat:\n  - {sana: missä, vihje: Missä?}", "a.yaml:7: unknown token"},
        {"numero: 1\nvalikko: Verbit\nkirjasarjat:\n  6: {lause: x}", "a.yaml:7: a book series is numbered 0 to 5"},
        {"numero: 1\nvalikko: Verbit\nkirjasarjat:\n  1: {lause: x}\n  1: {lause: y}",
         "a.yaml:8: this book series has"},
        {"numero: 1\nvalikko: Verbit\nkirjasarjat:\n  2: {ohje: x}", "a.yaml:7: a book series' version keeps"},
        {"numero: 1\nvalikko: Verbit\nkirjasarjat:\n  2: {vihjee: x}", "a.yaml:7: unknown key \"vihjee\""}};
    for (const auto& [source, message] : cases) {
        const auto compile = [&, text = source] {
            Course course = open(text);
            course.references(course.exercises().front().source);
            // A step that reads a sentence, and the versions of the book series with it.
            writeExerciseFiles(course, course.exercises().front(), [](const ExerciseSource& version) {
                version.source.text("lause");
                return Harjoitustietue{};
            });
            course.finish();
        };
        EXPECT_THAT(compile, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

// A type that the program has no window for would reach the pupil as a menu row that opens nothing.
TEST(CourseTypes, AnExerciseOfATypeThatTheProgramLacksIsRefusedAtItsType)
{
    const QString sources = QStringLiteral(ORVI_SOURCE_DIR "/content");
    const std::pair<QByteArray, const char*> cases[] = {
        {"Aukko", ""},
        {"Analyysi", "a.yaml:3: Kielivo has no exercise type \"Analyysi\""}, // a menu name that runs as Tarinvo's
        {"Tosi tai epätosi", "a.yaml:3: Kielivo has no exercise type \"Tosi tai epätosi\""}};
    for (const auto& [type, message] : cases) {
        SCOPED_TRACE(type.toStdString());
        QTemporaryDir dir;
        Luo_kansiopolku(dir.filePath("kielivo/exercises"));
        QFile::link(sources + "/common", dir.filePath("common"));
        saveFile(dir.filePath("kielivo/topics.txt"), "1 Verbit\n");
        saveFile(dir.filePath("kielivo/exercises/a.yaml"),
                 "numero: 1\notsikko: A\ntyyppi: " + type + "\ntaso: A\nvalikko: Verbit\n");
        const auto open = [&] {
            return Course(Aseta_tuotetiedot(Ohjelma::Kielivo), dir.path(), dir.filePath("out"), dir.filePath("cache"));
        };
        if (*message)
            EXPECT_THAT(open, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
        else
            EXPECT_NO_THROW(open());
    }
    // Tarinvo runs the same menu name as its analysis.
    QTemporaryDir dir;
    Luo_kansiopolku(dir.filePath("tarinvo/exercises"));
    QFile::link(sources + "/common", dir.filePath("common"));
    saveFile(dir.filePath("tarinvo/topics.txt"), "1 Runot\n");
    saveFile(dir.filePath("tarinvo/exercises/a.yaml"),
             "numero: 1\notsikko: A\ntyyppi: Analyysi\ntaso: A\nvalikko: Runot\n");
    EXPECT_NO_THROW(
        Course(Aseta_tuotetiedot(Ohjelma::Tarinvo), dir.path(), dir.filePath("out"), dir.filePath("cache")));
}

// Every type of the program marks its rows with its first letter, a menu's own name runs as the type it names, and
// the menu may give a row another mark.
TEST(CourseTypes, EachTypeMarksItsRowsWithItsFirstLetterUnlessTheMenuSaysOtherwise)
{
    const QString sources = QStringLiteral(ORVI_SOURCE_DIR "/content");
    QTemporaryDir dir;
    Luo_kansiopolku(dir.filePath("kielivo/exercises"));
    Luo_kansiopolku(dir.filePath("kielivo/menu"));
    QFile::link(sources + "/common", dir.filePath("common"));
    saveFile(dir.filePath("kielivo/topics.txt"), "1 Verbit\n");
    saveFile(dir.filePath("kielivo/menu/menu.yaml"),
             "tyypit:\n  - {nimi: Osuma, merkki: X}\n  - {nimi: Harjoitus, tyyppi: Aukko}\nasteikot: []\n");
    Course course(Aseta_tuotetiedot(Ohjelma::Kielivo), dir.path(), dir.filePath("out"), dir.filePath("cache"));
    packMenus(course);
    const QString path = dir.filePath("out/sisalto/kielivo/Data/") + Tyyppivastaavuudet::Tiedosto(course.product);
    const auto types = Tyyppivastaavuudet::Jäsennä(Lue_ohjelmatiedosto(path), path);
    const auto row = [&types](const char* name) {
        const Tyyppivastaavuus row = types.Hae(name);
        return (row.Tyyppi + " " + row.Rivimerkki).toStdString();
    };
    EXPECT_EQ(row("Sääntö"), "Sääntö S");
    EXPECT_EQ(row("Osuma"), "Osuma X");
    EXPECT_EQ(row("Harjoitus"), "Aukko H");
    EXPECT_EQ(row("Luetun ymmärtäminen"), "Luetun ymmärtäminen  ") << "a type that Kielivo lacks has no row";
}

// Versions for book series are read from exercise files alone, so a type whose step writes none refuses them.
TEST_F(CourseTest, AVersionForABookSeriesNeedsAStepThatWritesIt)
{
    Course course = open("numero: 1\nvalikko: Verbit\nkirjasarjat:\n  2: {lause: x}");
    EXPECT_THAT([&] { course.finish(); }, testing::ThrowsMessage<SourceError>(
                                              testing::HasSubstr("a.yaml:7: this kind of exercise has no versions")));
}

// A type whose step is never called leaves every key of its own unread, which the fault names as its likely cause.
TEST_F(CourseTest, AnExerciseThatNoStepReadIsToldSo)
{
    Course course = open("numero: 1\nvalikko: Verbit\nkohdat:\n  - {lause: x}");
    EXPECT_THAT([&] { course.finish(); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(
                    "a.yaml:6: unknown key \"kohdat\"; no step read this exercise: is its type's step called")));
    Course read = open("numero: 1\nvalikko: Verbit\nkohdat: x\nvihjee: x");
    read.exercises().front().source.text("kohdat");
    EXPECT_THAT([&] { read.finish(); },
                testing::ThrowsMessage<SourceError>(testing::EndsWith("unknown key \"vihjee\"")));
}

// The pupil's grid has every word that the author listed: a word that crosses none of the others is refused.
TEST_F(CourseTest, ACrosswordWordWithoutAPlaceInTheGridIsRefused)
{
    const QByteArray words = "numero: 1\nvalikko: Verbit\nkohdat:\n  - {sana: talo, vihje: Rakennus}\n"
                             "  - {sana: kala, vihje: Ui vedessä}\n  - {sana: lato, vihje: Heinien suoja}\n"
                             "  - {sana: koti, vihje: Siellä asutaan}\n";
    Course whole = open(words, "Ristikko");
    EXPECT_NO_THROW(packCrosswords(whole));
    Course apart = open(words + "  - {sana: hyvä, vihje: Ei huono}\n", "Ristikko");
    EXPECT_THAT([&] { packCrosswords(apart); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr("a.yaml:7: the grid finds no place for hyvä")));
}

TEST_F(CourseTest, UnchangedOutputIsLeftAloneAndStaleOutputRemoved)
{
    const QString data = dir.filePath("out/sisalto/kielivo/Data/");
    Course first = open("numero: 1\nvalikko: Verbit");
    first.write(Folder::Data, "kept", "1");
    first.write(Folder::Data, "stale", "2");
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(12, 0));
    QFile kept(data + "kept");
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite) && kept.setFileTime(longAgo, QFile::FileModificationTime));

    Course second = open("numero: 1\nvalikko: Verbit");
    second.write(Folder::Data, "kept", "1");
    second.finish();
    EXPECT_EQ(QFileInfo(data + "kept").lastModified(), longAgo);
    EXPECT_FALSE(fileExists(data + "stale"));
}

// A board has its places and a grade its sections; one more is refused where it stands, not by a crash. A board's
// memory game needs its pairs, which the game splits at a ";".
TEST(MettisetCourse, ASectionOrAnExerciseBeyondTheBoardIsRefusedWithItsLine)
{
    const QString sources = QStringLiteral(ORVI_SOURCE_DIR "/content");
    const QByteArray course = readFile(sources + "/mettiset/course.yaml");
    const QByteArray firstSection =
        "harjoitukset: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]";
    ASSERT_TRUE(course.contains(firstSection));
    const int line = int(course.left(course.indexOf(firstSection)).count('\n')) + 1;
    const QByteArray secondGrade = "  - otsikko: Toinen luokka\n    jaksot:\n";
    ASSERT_TRUE(course.contains(secondGrade));
    QByteArray nineSections = secondGrade;
    for (int s = 1; s <= 9; ++s)
        nineSections += "      - {otsikko: Jakso " + QByteArray::number(s) + ", esittely: x, harjoitukset: []}\n";
    const auto lineOf = [&course](const QByteArray& text) {
        return int(course.left(course.indexOf(text)).count('\n')) + 1;
    };
    const QByteArray lastPairs = "  - jakso: \"6:2\"\n";
    const QByteArray aPair = "[luen, kirjaa]";
    ASSERT_TRUE(course.contains(lastPairs) && course.contains(aPair));
    const QByteArray withoutLastPairs =
        course.left(course.indexOf(lastPairs)) + course.mid(course.indexOf("\n\n", course.indexOf(lastPairs)) + 1);
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(course).replace(firstSection, QByteArray(firstSection).replace("20]", "20, 21]")),
         QString("course.yaml:%1: a section's board has 20 places").arg(line)},
        {QByteArray(course).replace(secondGrade, nineSections), "a grade has at most 8 sections"},
        {withoutLastPairs,
         QString("course.yaml:%1: section 6:2 has no pairs").arg(lineOf("      - otsikko: Verbin aikamuodot"))},
        {QByteArray(course).replace(lastPairs, "  - jakso: \"6:9\"\n"),
         QString("course.yaml:%1: the memory game's pairs belong to a section with a board").arg(lineOf(lastPairs))},
        {QByteArray(course).replace(aPair, "[\"luen;\", kirjaa]"),
         QString("course.yaml:%1: a word of the memory game").arg(lineOf(aPair))}};
    for (const auto& [text, message] : cases) {
        QTemporaryDir dir;
        Luo_kansiopolku(dir.filePath("mettiset"));
        for (const char* folder : {"exercises", "pictures"})
            QFile::link(sources + "/mettiset/" + folder, dir.filePath("mettiset/") + folder);
        for (const char* file : {"topics.txt", "manual.md"})
            QFile::copy(sources + "/mettiset/" + file, dir.filePath("mettiset/") + file);
        QFile::link(sources + "/common", dir.filePath("common"));
        saveFile(dir.filePath("mettiset/course.yaml"), text);
        const auto compile = [&] {
            Course mettiset(Aseta_tuotetiedot(Ohjelma::Mettiset), dir.path(), dir.filePath("out"),
                            dir.filePath("cache"));
            packMettiset(mettiset);
        };
        EXPECT_THAT(compile, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message.toStdString())));
    }
}

TEST_F(CourseTest, TwoSourcesThatWriteOneFileAreRefused)
{
    Course course = open("numero: 1\nvalikko: Verbit");
    course.write(Folder::Data, "same", "1");
    course.write(Folder::Data, "same", "1"); // the same bytes again are harmless
    EXPECT_THAT([&] { course.write(Folder::Data, "same", "2"); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr("two sources write this file")));
}

// The contents page lists every section under its chapter's card with a spot that opens it; a section that does
// not fit there refuses the book at its line of topics.txt.
TEST(ContentsPage, EverySectionHasItsLineOrTheBookIsRefused)
{
    const struct {
        int pykäliä;       ///< in the first of four chapters
        const char* nimi;  ///< of its first section
        const char* virhe; ///< empty where the page takes them
    } cases[] = {
        {10, "Substantiivit", ""},
        {11, "Substantiivit", "topics.txt:12: the contents page has room for 10 sections a chapter"},
        {2, "Substantiivien ja adjektiivien taivutus", "topics.txt:2: the section's title is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pykäliä);
        QTemporaryDir dir;
        Luo_kansiopolku(dir.filePath("kielivo/exercises"));
        QString aiheet = "1 Sanaluokat\n";
        for (int i = 1; i <= c.pykäliä; ++i)
            aiheet += QString("1.%1 %2\n").arg(i).arg(i == 1 ? c.nimi : "Pronominit");
        saveFile(dir.filePath("kielivo/topics.txt"), (aiheet + "2 Sijamuodot\n3 Verbit\n4 Lauseet\n").toUtf8());
        const Course course{Aseta_tuotetiedot(Ohjelma::Kielivo), dir.path(), dir.filePath("out"),
                            dir.filePath("cache")};
        if (*c.virhe) {
            EXPECT_THAT([&] { Sisällyksen_kuva(course); },
                        testing::ThrowsMessage<SourceError>(testing::HasSubstr(c.virhe)));
            continue;
        }
        const std::vector<Ohjelmapaketti::Member> jäsenet = Sisällyksen_kuva(course);
        const auto asettelu = std::ranges::find(jäsenet, QString("sisallys.ini"), &Ohjelmapaketti::Member::name);
        ASSERT_NE(asettelu, jäsenet.end());
        // Four cards and ten lines: the first spot is always there, the load line adds the rest.
        EXPECT_TRUE(asettelu->bytes.startsWith("load=13\r\n"));
        for (int i = 1; i <= c.pykäliä; ++i)
            EXPECT_TRUE(asettelu->bytes.contains(QString("tag=1.%1\r\n").arg(i).toUtf8())) << i;
    }
}

/// A Kielivo course of these topics and book files, by name, in `dir`.
Course Kirjan_kurssi(const QTemporaryDir& dir, const QByteArray& aiheet, const std::map<QString, QByteArray>& kirja)
{
    Luo_kansiopolku(dir.filePath("kielivo/exercises"));
    Luo_kansiopolku(dir.filePath("kielivo/book"));
    Luo_kansiopolku(dir.filePath("common"));
    saveFile(dir.filePath("common/OrviLM.ini"), "");
    saveFile(dir.filePath("kielivo/topics.txt"), aiheet);
    for (const auto& [nimi, teksti] : kirja)
        saveFile(dir.filePath("kielivo/book/" + nimi), teksti);
    return {Aseta_tuotetiedot(Ohjelma::Kielivo), dir.path(), dir.filePath("out"), dir.filePath("cache")};
}

// Every line of topics.txt needs its text in the book; one without it is refused at its own line.
TEST(BookSections, ALineOfTheTopicsWithoutItsTextIsRefusedAtThatLine)
{
    const QTemporaryDir dir;
    Course course = Kirjan_kurssi(dir, "; The outline.\n\n1 Verbit\n1.1 Aikamuodot\n",
                                  {{"1.md", "# 1.1\nVerbi taipuu aikamuodoissa.\n"}});
    EXPECT_THAT([&] { packBook(course); }, testing::ThrowsMessage<SourceError>(
                                               testing::HasSubstr("topics.txt:3: section 1 has no text in book/")));
}

// The book's own sections follow the workbooks' topics by their numbers, whatever the order of their files' names.
TEST(BookSections, TheBooksOwnSectionsGoByTheirNumbers)
{
    const QTemporaryDir dir;
    Course course = Kirjan_kurssi(dir, "1 Verbit\n",
                                  {{"1.md", "# 1\nVerbi taipuu.\n# 90\n## Yhdeksänkymmenen\n"},
                                   {"89.md", "# 89\n## Kahdeksankymmentäyhdeksän\n# 9.10\n## Kymmenes\n"},
                                   {"9.md", "# 9\n## Yhdeksän\n# 9.2\n## Toinen\n"}});
    packBook(course);
    QStringList numerot;
    for (const QString& rivi : Lue_ohjelmatiedosto(dir.filePath("out/kirja/suomi/tekstit/index.fin")))
        if (!rivi.isEmpty() && !rivi.startsWith(u';'))
            numerot << rivi.section(u' ', 0, 0);
    EXPECT_EQ(numerot.join(u','), "1,9,9.2,9.10,89,90");
}

// A picture word is shown as written, so a bar outside the kind that asks for a part, or a part without its
// beginning and end, would reach the pupil as a stray "|".
TEST(PictureWords, OnlyTheKindThatAsksForAPartMarksOneAndItMarksBeginningPartAndEnd)
{
    const struct {
        int alatyyppi;
        const char* sana;
        const char* virhe; ///< empty where the word is fine
    } cases[] = {
        {2, "ki|ss|a", ""},
        {2, "kis|sa", "write its beginning, the part and its end"},
        {1, "kissa", ""},
        {1, "kis|sa", "only the kind that asks for a part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sana);
        QTemporaryDir dir;
        Luo_kansiopolku(dir.filePath("mettiset/exercises"));
        saveFile(dir.filePath("mettiset/topics.txt"), "1 Ensimmäinen luokka\n1.1 Kirjaimet\n");
        saveFile(dir.filePath("mettiset/exercises/a.yaml"),
                 QString("numero: 1\notsikko: A\nvalikko: [Ensimmäinen luokka]\ntaso: A\ntyyppi: Kuvasana\n"
                         "alatyyppi: %1\nkohdat:\n  - {sana: %2, kuva: 🐈}\n")
                     .arg(c.alatyyppi)
                     .arg(c.sana)
                     .toUtf8());
        Course course{Aseta_tuotetiedot(Ohjelma::Mettiset), dir.path(), dir.filePath("out"), dir.filePath("cache")};
        if (*c.virhe)
            EXPECT_THAT([&] { packPictureWords(course); },
                        testing::ThrowsMessage<SourceError>(testing::HasSubstr(c.virhe)));
        else
            EXPECT_NO_THROW(packPictureWords(course));
    }
}

// A conversion shows the word to change in brackets after its gap; read aloud, "Asun Oulussa (Oulu)" would give the
// child a word that is not in the sentence.
TEST(ConversionSpeech, ReadsTheSentenceWithoutTheBaseWordsInBrackets)
{
    EXPECT_EQ(withoutBaseWords("Asun Oulussa (Oulu). Ensi viikolla matkustan Turkuun (Turku)."),
              "Asun Oulussa. Ensi viikolla matkustan Turkuun.");
    EXPECT_EQ(withoutBaseWords("Mummo tulee Kuopiosta (Kuopio) junalla."), "Mummo tulee Kuopiosta junalla.");
    EXPECT_EQ(withoutBaseWords("Minä luen kirjaa."), "Minä luen kirjaa.");
}

// The two speakers of a conversation speak in two voices, so that a child who listens hears who speaks. The same
// line said by each is two clips; the narrator speaks in the lower voice, and two speakers of one voice are refused.
TEST(ConversationSpeech, TheTwoSpeakersSpeakInTwoVoices)
{
    const auto compile = [](const QString& aino, const QString& eetu) {
        QTemporaryDir dir;
        Luo_kansiopolku(dir.filePath("mettiset/exercises"));
        saveFile(dir.filePath("mettiset/topics.txt"), "1 Ensimmäinen luokka\n1.1 Lause\n");
        saveFile(dir.filePath("mettiset/exercises/a.yaml"),
                 ("numero: 1\notsikko: A\nvalikko: [Ensimmäinen luokka]\ntaso: A\ntyyppi: Dialogi\nalatyyppi: 2\n"
                  "puhujat:\n  - {nimi: Aino, kuva: 🐈" +
                  aino + "}\n  - {nimi: Eetu, kuva: 🐕" + eetu +
                  "}\nvuorot:\n  - {puhuja: Aino, sanoo: Hei!}\n"
                  "  - {puhuja: Eetu, sanoo: Hei!}\n  - kertoja: Hei!\n")
                     .toUtf8());
        Course course{Aseta_tuotetiedot(Ohjelma::Mettiset), dir.path(), dir.filePath("out"), dir.filePath("cache")};
        packWordGames(course);
        std::vector<int> clips;
        for (QDirIterator files(dir.filePath("out"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            if (const QString path = files.next(); path.contains("Tehtavat"))
                for (const Harjoituskohde& row : Lue_harjoitus(path).Harjoituskohteet)
                    clips.push_back(row.Osat.front().Ääninumero);
        return clips;
    };
    const std::vector<int> clips = compile("", "");
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_NE(clips[0], clips[1]);
    EXPECT_EQ(clips[2], clips[1]);
    const std::vector<int> turned = compile(", puheääni: matala", ", puheääni: korkea");
    ASSERT_EQ(turned.size(), 3u);
    EXPECT_NE(turned[0], turned[1]);
    EXPECT_EQ(turned[2], turned[0]);
    EXPECT_THAT([&] { compile("", ", puheääni: korkea"); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr("two voices")));
}

} // namespace
} // namespace orvi
