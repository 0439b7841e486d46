/*
 * Reads what exercises have in common and writes the finished records. A step builds a record from
 * readExerciseHead, adds items begun by readItemHead, and gives that reader to writeExerciseFiles,
 * which runs it on the plain exercise first and then on each book series' version.
 */
#include "pack/exercise_file.h"

#include "platform/base/numbers.h"
#include "platform/richtext/markup.h"

namespace orvi {

Harjoitustietue readExerciseHead(const Course& course, const ExerciseSource& exercise, const QString& type)
{
    const QString instruction = exercise.source.text("ohje");
    return {.Numero = exercise.row.Numero,
            .Otsikko = exercise.row.Otsikko,
            .Tyyppi = type,
            .Ohjeteksti =
                instruction.isEmpty() ? QString() : QString::fromLatin1(markupToRtf(instruction, Markup::Markdown)),
            .Kielioppiaiheet = course.references(exercise.source)};
}

Harjoituskohde readItemHead(Course& course, const Source& item)
{
    Harjoituskohde record{.Vihje = item.text("vihje"),
                          .Käännös = item.text("käännös"),
                          .Kuvanumero = item.has("kuva") ? course.wordPicture(item["kuva"]) : 0,
                          .Vain_testissä = item.flag("vain_testissä"),
                          .Vain_harjoittelussa = item.flag("vain_harjoittelussa"),
                          .Kielioppiaiheet = course.references(item)};
    for (const QString& alternative : item.texts("vaihtoehdot"))
        record.Vaihtoehdot.push_back({alternative});
    return record;
}

void writeExerciseFile(Course& course, const Harjoitustietue& record)
{
    course.write(Folder::Exercises, course.product.Tuotekoodi + zeroPadded(record.Numero, 3) + ".eat",
                 Kirjoita_harjoitus(record));
}

void writeExerciseFiles(Course& course, const ExerciseSource& exercise,
                        const std::function<Harjoitustietue(const ExerciseSource&)>& read)
{
    writeExerciseFile(course, read(exercise));
    // Marked even without any series, because finish() looks at the mark only when there are some.
    course.seriesWritten(exercise.row.Numero);
    for (const auto& [digit, content] : exercise.series) {
        // Kept in a name so that it lives until the round ends, while read() asks for its clips'
        // numbers.
        const auto clips = course.speech.numberRecordsIn(Leikelaji::Sana);
        // The version is read with the plain exercise's row, so the number stays the same:
        // exercise 7 in series 2 ends in "007_2.EAT".
        const Harjoitustietue record = read({content, exercise.row});
        course.write(Folder::Exercises,
                     course.product.Tuotekoodi + zeroPadded(record.Numero, 3) + QString("_%1.EAT").arg(digit),
                     Kirjoita_harjoitus(record));
    }
}

} // namespace orvi
