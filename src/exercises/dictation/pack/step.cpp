/*
 * Turns the dictations of a course source into exercise records and packs their pictures.
 * packDictations picks the exercises by type and has readDictation build a record for each
 * version, which in turn calls readItem for each word or sentence. An exercise picture leaves two
 * traces that belong together: a row holding its number in the record, and an image file in the
 * package.
 */
#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/ui/pictures.h"

namespace orvi {
namespace {

Harjoituskohde readItem(Course& course, const Source& source, bool sentence)
{
    Harjoituskohde item = readItemHead(course, source);
    const Source model = source[sentence ? "lause" : "sana"];
    const QString text = model.text().trimmed();
    // Kirjoitettu_vastaus removes stars from what the pupil types, so a model with a star could
    // not be matched.
    if (text.isEmpty() || text.contains(u'*'))
        model.fail("nobody could type this: it is empty or holds a *");
    const int clip = course.speech.number(Utterance::from(source, source.text("puhe", text)));
    // A sentence and its clip belong to the item itself, while a word goes into a part of its own,
    // together with its clip and a copy of the hint.
    if (sentence) {
        item.Lause = text;
        item.Ääninumero = clip;
    } else {
        item.Osat.push_back({.Sana = text, .Vihje = item.Vihje, .Ääninumero = clip});
    }
    return item;
}

Harjoitustietue readDictation(Course& course, const ExerciseSource& exercise)
{
    Harjoitustietue record = readExerciseHead(course, exercise, "sanelu");
    const std::vector<Source> items = exercise.source["kohdat"].list();
    // The first item decides for the whole list, so words and sentences cannot be mixed in one
    // exercise. An empty list counts as words.
    const bool sentences = !items.empty() && items.front().has("lause");
    if (sentences)
        record.Alatyyppi = "lausesanelu";
    for (const Source& item : items)
        record.Harjoituskohteet.push_back(readItem(course, item, sentences));
    // The exercise's own picture is a row that reads as its number, which names it in the exercise pictures.
    if (exercise.source.has("kuva")) {
        const QString number = QString::number(record.Numero);
        Harjoituskohde picture;
        if (sentences)
            picture.Lause = number;
        else
            picture.Osat.push_back({.Sana = number});
        // The picture row comes after the items, so their positions are the same with and without
        // a picture.
        record.Harjoituskohteet.push_back(std::move(picture));
    }
    return record;
}

} // namespace

// The dictations, each with the picture that its exercise names.
void packDictations(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi != "Kuuntelu" && exercise.row.Tyyppinimi != "Sanelu")
            continue;
        writeExerciseFiles(course, exercise,
                           [&](const ExerciseSource& version) { return readDictation(course, version); });
        // One picture by the exercise's number serves every version.
        if (exercise.source.has("kuva")) {
            // An empty path means that no drawing was found for the name, and the text of the
            // field is then drawn as an emoji. Both ways ask for a size of 480.
            const QString drawing = course.drawingPath(exercise.source["kuva"]);
            const QImage picture = drawing.isEmpty() ? drawEmoji(exercise.source.text("kuva"), 480)
                                                     : decodePicture(readFile(drawing), drawing, {480, 480});
            course.addToPackage("TJ" + course.product.Tuotekoodi + ".KIZ",
                                "Corel " + QString::number(exercise.row.Numero) + ".jpg",
                                encodePicture(picture, "JPG"));
        }
    }
}

} // namespace orvi
