/*
 * Fills the hit exercises' share of a course package. The device's pictures are rendered from SVG
 * drawings into osuma.KIZ; then each exercise of type Osuma is read into a record, item by item,
 * and written out.
 */
#include "pack/drawing.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"

#include <set>

namespace orvi {
namespace {

void packDevice(Course& course)
{
    const auto add = [&course](const QString& member, const QString& drawing,
                               const std::map<QString, QString>& values = {}, QSize size = {}) {
        const QByteArray svg = fillSvg(course.sourcePath("hit/" + drawing), values);
        // The member's ending picks the format: .jpg is rendered as JPG, the rest as BMP.
        course.addToPackage("osuma.KIZ", member,
                            renderSvg(course.cache, svg, member.endsWith(".jpg") ? "JPG" : "BMP", size));
    };
    add("Osumalaite1.jpg", "device.svg", {}, {1600, 1000});
    add("Osumanappi1.jpg", "slider.svg");
    // One drawing in two button colours: the panel paints the second over the half that is held
    // down.
    add("Osumavalitsin11.bmp", "chooser.svg", {{"button", "#2F6FB0"}});
    add("Osumavalitsin12.bmp", "chooser.svg", {{"button", "#1F2A44"}});
    add("Osumavalitsinmaski.bmp", "chooser_mask.svg");
}

Harjoituskohde readItem(Course& course, const Source& source, bool sentence)
{
    Harjoituskohde item = readItemHead(course, source);
    item.Lause = source[sentence ? "lause" : "sana"].text();
    item.Ääninumero = course.speech.number(Utterance::from(source, item.Lause));
    // A word gets a part that repeats it with its hint and sound number; a sentence gets none
    // here.
    if (!sentence)
        item.Osat.push_back({.Sana = item.Lause, .Vihje = item.Vihje, .Ääninumero = item.Ääninumero});
    return item;
}

Harjoitustietue readExercise(Course& course, const ExerciseSource& exercise)
{
    Harjoitustietue record = readExerciseHead(course, exercise, "osuma");
    const std::vector<Source> items = exercise.source["kohdat"].list();
    // The first item decides for the whole list, so words and sentences cannot be mixed in one
    // exercise.
    const bool sentences = !items.empty() && items.front().has("lause");
    if (sentences)
        record.Alatyyppi = "lauseosuma";
    std::set<int> pictures;
    for (const Source& source : items) {
        const Harjoituskohde& item = record.Harjoituskohteet.emplace_back(readItem(course, source, sentences));
        // A picture number of 0, or one that an earlier item has used, fails the item.
        if (item.Kuvanumero == 0 || !pictures.insert(item.Kuvanumero).second)
            source.fail("every item of a hit exercise needs a picture of its own");
    }
    return record;
}

} // namespace

// The hit exercises and the pictures of their device.
void packHitExercises(Course& course)
{
    packDevice(course);
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi == "Osuma")
            writeExerciseFile(course, readExercise(course, exercise));
    }
}

} // namespace orvi
