/*
 * Puts extreme numbers and odd letters into saved files, and a huge claimed size into a drawing,
 * and checks that they are refused, limited or replaced instead of being used as they stand. The
 * exercise and results tests make a full round: a good file is read into its record, the record is
 * changed, written back with the program's own writer and read again. For an exercise the second
 * read must throw. For results it happens at a new sign-in, and the figures are judged through the
 * running program. The drawing goes straight to the decoder.
 */
#include "framework/content/gap_record.h"
#include "framework/menu/menu_window.h"
#include "platform/base/files.h"
#include "platform/ui/pictures.h"
#include "support/any_exercise.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <climits>
#include <gmock/gmock.h>

namespace orvi {
namespace {

using testing::HasSubstr;

// Files whose every count and offset is well formed, but whose values were edited by hand.

struct GapEdit {
    // Becomes the last part of the test's name, so each must be unique and hold only letters,
    // digits or underscores.
    const char* what;
    std::function<void(Aukkotehtävätietue&)> edit;
};

class AnEditedGapExercise : public testing::TestWithParam<GapEdit> {};

TEST_P(AnEditedGapExercise, IsRefusedWithAnErrorThatNamesTheFile)
{
    const Journey journey(Ohjelma::Tarinvo);
    const QString path = listFiles(journey.path("sisalto/tarinvo/Tehtavat"), "*.tht").value(0);
    Aukkotehtävätietue exercise = Lue_aukkotehtävä(path);
    // The edits reach for element 0 and back(), which is undefined on an empty list; ASSERT ends
    // the test before that.
    ASSERT_FALSE(exercise.Tehtäväkohdat.empty());
    GetParam().edit(exercise);
    // Written outside the try block, so that a FileError from the writer fails the test instead of
    // passing for the reader's refusal.
    saveFile(path, Kirjoita_aukkotehtävä(exercise));
    try {
        Lue_aukkotehtävä(path);
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr(QFileInfo(path).fileName().toStdString()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AnEditedGapExercise,
    testing::Values(
        GapEdit{"ContextAfter", [](auto& e) { e.Tehtäväkohdat[0].Konteksti_jälkeen = INT_MAX; }},
        GapEdit{"ContextBefore", [](auto& e) { e.Tehtäväkohdat[0].Konteksti_ennen = INT_MIN; }},
        GapEdit{"ColouredBefore", [](auto& e) { e.Tehtäväkohdat[0].Muotoilu_ennen = INT_MAX; }},
        GapEdit{"ColouredAfter", [](auto& e) { e.Tehtäväkohdat.back().Muotoilu_jälkeen = -1; }},
        GapEdit{"HintRaise", [](auto& e) { e.Tehtäväkohdat[0].Vihjeen_nosto = INT_MIN; }},
        GapEdit{"PassageEnd", [](auto& e) { e.Lähdejaksot.push_back({.Alku = 0, .Loppu = INT_MAX}); }},
        GapEdit{"PassageStart", [](auto& e) { e.Lähdejaksot.push_back({.Alku = -2, .Loppu = 3}); }},
        GapEdit{"BookPart",
                [](auto& e) {
                    // INT_MAX + 1 overflows an int, so a check that adds start and length first
                    // could see a negative end and accept it.
                    e.Lähdejaksot.push_back({.Alku = 0, .Loppu = 3, .Osat = {{.Alku = INT_MAX, .Pituus = 1}}});
                }},
        GapEdit{"BookLength",
                [](auto& e) {
                    // Here 0 + INT_MAX still fits in an int, so the part is merely far too long,
                    // with no overflow to give it away.
                    e.Lähdejaksot.push_back({.Alku = 0, .Loppu = 3, .Osat = {{.Alku = 0, .Pituus = INT_MAX}}});
                }},
        GapEdit{"Sentence", [](auto& e) { e.Tekstin_äänisegmentit.Lauseet.push_back({.Alku = INT_MAX}); }},
        GapEdit{"Paragraph", [](auto& e) { e.Tekstin_äänisegmentit.Kappaleet.push_back({.Loppu = INT_MAX}); }},
        GapEdit{"TopicArea", [](auto& e) { e.Tekstin_äänisegmentit.Aihealueet.push_back({.Alku = INT_MIN}); }}),
    [](const auto& test) { return test.param.what; });

/// Writes the pupil's results file as an editor would, and signs in again.
void editResults(Journey& journey, const std::function<void(Oppilastiedosto&)>& edit)
{
    // Saving first makes sure there is a results file to edit, and the path is copied while the
    // pupil is signed in. The file is changed between quit and the second sign-in, so that sign-in
    // is what meets the edited values.
    journey.signIn();
    journey.services().oppilas.Tallenna_oppilastiedot();
    const QString path = journey.services().oppilas.Käyttäjä().Tulostiedosto;
    journey.quit();
    Oppilastiedosto results = Lue_oppilastiedosto(path);
    edit(results);
    saveFile(path, Koodaa_oppilastiedosto(results));
    journey.signIn();
}

TEST(EditedResults, CountersStopInsteadOfWrapping)
{
    for (const int value : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        Journey journey;
        editResults(journey, [value](Oppilastiedosto& results) {
            results.Käyttökerrat = results.Käyttöaika_sekunnit = results.Apunäyttökerrat = value;
            results.Sanakirjakerrat = value;
            // Topics count from 1 up to and including Ryhmien_määrä; entry 0 keeps its value.
            for (int topic = 1; topic <= Ryhmien_määrä; ++topic) {
                results.Aihevastaukset[topic] = results.Aihevirheet[topic] = value;
                results.Ryhmäsuoritukset[topic] = results.Ryhmävirheet[topic] = value;
                results.Ryhmävastaukset[topic] = value;
            }
        });
        // Answering, the menu's figures, the report and the next sign-in count on from there.
        const MenuExercise exercise = listExercises(journey).front();
        openPastHelp(journey, exercise);
        solveExercise(journey);
        ASSERT_TRUE(returnToMenu(journey));
        if (journey.toolbar().Tila().Käytössä(Palkkiosa::Raportti)) {
            journey.clickBar(Palkkiosa::Raportti);
            EXPECT_TRUE(returnToMenu(journey));
        }
        const Oppilastiedosto& results = journey.services().oppilas.Tiedot();
        // Compares two truths: from INT_MAX the count must still be above 1, while from INT_MIN it
        // must not be.
        EXPECT_EQ(results.Käyttökerrat > 1, value > 0);
        EXPECT_GE(results.Suoritukset(exercise.number), 1);
        journey.quit();
        journey.signIn();
        const Oppilastiedosto& again = journey.services().oppilas.Tiedot();
        // INT_MAX / 2 is 1073741823, so a counter left at INT_MAX fails just as a wrapped,
        // negative one does.
        for (const int counter : {again.Käyttökerrat, again.Käyttöaika_sekunnit, again.Aihevastaukset.at(1),
                                  again.Ryhmävastaukset[1], again.Ryhmävirheet[1]})
            EXPECT_TRUE(counter >= 0 && counter < INT_MAX / 2) << counter;
    }
}

TEST(EditedResults, UnknownOrNoLevelsFallBackToAllLevels)
{
    // Small letters count as capitals, unknown ones drop out, repeats merge and the result follows
    // the order of AKE: E?A gives AE. With nothing left, as for XYZ, all three levels return.
    for (const auto& [letters, levels] : std::vector<std::pair<QString, QString>>{
             {"", "AKE"}, {"XYZ", "AKE"}, {"ke", "KE"}, {"E?A", "AE"}, {"KKK", "K"}}) {
        SCOPED_TRACE(letters.toStdString());
        Journey journey;
        editResults(journey,
                    [&letters = letters](Oppilastiedosto& results) { results.Valinnat.Tasokirjaimet = letters; });
        EXPECT_EQ(journey.messageText(), "");
        EXPECT_NE(journey.find<frmPäävalikko>(), nullptr);
        EXPECT_EQ(journey.services().asetukset.Valinnat().Tasokirjaimet, levels);
        const QString path = journey.services().oppilas.Käyttäjä().Tulostiedosto;
        journey.quit();
        // The mended letters must reach the file too, not just the settings in memory.
        EXPECT_EQ(Lue_oppilastiedosto(path).Valinnat.Tasokirjaimet, levels);
    }
}

TEST(ATinyDrawing, IsDrawnAtTheSizeItIsShownNotTheSizeItClaims)
{
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8192" height="4096">)"
                               R"(<rect width="8192" height="4096" fill="#2F6FB0"/></svg>)";
    const QImage own = decodePicture(drawing, "iso.svg");
    EXPECT_EQ(own.size(), QSize(1024, 512)) << "a claim beyond 2048 pixels is drawn at 1024";
    EXPECT_EQ(decodePicture(drawing, "iso.svg", {120, 60}).size(), QSize(120, 60));
    // 20000 by 10 is only 200,000 pixels, fewer than the 524,288 of the 1024 by 512 picture above,
    // so a small area alone does not get a request accepted.
    EXPECT_THROW(decodePicture(drawing, "iso.svg", {20000, 10}), FileError);
}

} // namespace
} // namespace orvi
