/*
 * Turns the course's "Kuvasana" exercises into exercise files. For each version that
 * writeExerciseFiles hands over, readPictureWords builds a record whose items carry a picture, a
 * word and the number of its spoken clip. An item that breaks a rule is reported through fail on
 * the very source value at fault.
 */
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"

namespace orvi {
namespace {

Harjoitustietue readPictureWords(Course& course, const ExerciseSource& exercise)
{
    Harjoitustietue record = readExerciseHead(course, exercise, "kuvasana");
    for (const Source& lähde : exercise.source["kohdat"].list()) {
        Harjoituskohde item = readItemHead(course, lähde);
        if (item.Kuvanumero == 0)
            lähde.fail("a picture word needs its picture");
        // "ki|ss|a" marks the part that variant 2 asks for; the clip says the whole word.
        const QString sana = lähde["sana"].text();
        const bool kysyyOsaa = exercise.row.Alatyyppi == 2;
        if (kysyyOsaa && sana.count(u'|') != 2)
            lähde["sana"].fail("this kind asks for a part of the word: write its beginning, the part and its end, as "
                               "ki|ss|a");
        if (!kysyyOsaa && sana.contains(u'|'))
            lähde["sana"].fail("only the kind that asks for a part of the word marks one with \"|\"");
        // Works on a copy, since remove changes its string and the marks must survive in Sana:
        // "ki|ss|a" is stored as it is, while Selite and the clip get "kissa".
        const QString kokonainen = QString(sana).remove(u'|');
        item.Osat.push_back({.Sana = sana, .Selite = kokonainen, .Ääninumero = course.speech.number({kokonainen})});
        record.Harjoituskohteet.push_back(std::move(item));
    }
    return record;
}

} // namespace

// Mettiset's picture words, each with its picture in PW.KIZ and its clip.
void packPictureWords(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises())
        if (exercise.row.Tyyppinimi == "Kuvasana")
            writeExerciseFiles(course, exercise,
                               [&](const ExerciseSource& version) { return readPictureWords(course, version); });
}

} // namespace orvi
