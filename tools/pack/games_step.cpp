#include "pack/exercise_file.h"
#include "pack/steps.h"

namespace orvi {
namespace {

/// A row of a word game: the word with its clip, its picture, its explanation ("käännös") and its extra hint, which
/// the hidden-word puzzle reads from the part's second text and the which-one exercise from its third.
Harjoituskohde readWordRow(Course& course, const Source& source, bool hintThird)
{
    Harjoituskohde row = readItemHead(course, source);
    const QString sana = source["sana"].text();
    const QString hint = source.text("lisävihje");
    row.Osat.push_back({.Sana = sana,
                        .Vihje = hintThird ? QString() : hint,
                        .Selite = hintThird ? hint : QString(),
                        .Ääninumero = course.speech.number({sana})});
    return row;
}

} // namespace

void packWordGames(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        const QString& tyyppi = exercise.row.Tyyppinimi;
        if (tyyppi != "Piilosana" && tyyppi != "Kumman kuulet")
            continue;
        Harjoitustietue record = readExerciseHead(course, exercise, tyyppi.toLower());
        if (tyyppi == "Piilosana") {
            for (const Source& sana : exercise.source["sanat"].list())
                record.Harjoituskohteet.push_back(readWordRow(course, sana, false));
        } else {
            // Each task is two rows, the right word first.
            for (const Source& pari : exercise.source["parit"].list()) {
                record.Harjoituskohteet.push_back(readWordRow(course, pari["oikea"], true));
                record.Harjoituskohteet.push_back(readWordRow(course, pari["väärä"], true));
            }
        }
        writeExerciseFile(course, record);
    }
}

} // namespace orvi
