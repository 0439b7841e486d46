/*
 * Packs the matching exercises of a course. Each item's bracketed sentence is split into the full
 * sentence, the gapped one and the answer parts, which get clip numbers where the course has its
 * items spoken. packMatching hands writeExerciseFiles a callback that builds the record of one
 * version.
 */
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "platform/base/numbers.h"

#include <QRegularExpression>

namespace orvi {
namespace {

/// Turns "Minä [olen|olla|hint] kotona." into the completed sentence, the marked one and the parts.
void readSentence(const Source& source, Harjoituskohde& item)
{
    static const QRegularExpression& answer = *new QRegularExpression(R"(\[([^\[\]]+)\])");
    const QString text = source.text();
    qsizetype end = 0;
    for (const QRegularExpressionMatch& match : answer.globalMatch(text)) {
        const QStringList fields = match.captured(1).split(u'|');
        if (fields.size() > 3 || fields[0].trimmed().isEmpty())
            source.fail("an answer is [word], [word|base form] or [word|base form|hint]");
        const QString word = fields[0].trimmed();
        // Absent fields fall back: [olen] gets "olen" as its base form and an empty hint.
        // [olen||hint] does have a second field, so its base form is empty.
        item.Osat.push_back(
            {.Sana = word, .Vihje = fields.value(2).trimmed(), .Perusmuoto = fields.value(1, word).trimmed()});
        const QString before = text.mid(end, match.capturedStart() - end);
        item.Lause += before + word;
        // The part is already in the list, so the first gap is marked with 1.
        item.Aukkolause += before + Osan_merkki(sizeOf(item.Osat));
        end = match.capturedEnd();
    }
    item.Lause += text.mid(end);
    item.Aukkolause += text.mid(end);
    // Brackets left over after the matching show a broken pair: "[]" never matches, and "[a[b]c]"
    // leaves "[a" and "c]" behind.
    if (item.Osat.empty() || item.Lause.contains(u'[') || item.Lause.contains(u']'))
        source.fail("a sentence needs an answer in [brackets], and its brackets must pair up");
}

Harjoituskohde readItem(Course& course, const Source& source)
{
    Harjoituskohde item = readItemHead(course, source);
    readSentence(source["lause"], item);
    if (!course.rules.itemsSpoken)
        return item;
    // The utterance is made from item.Lause, so readSentence must have run.
    item.Ääninumero = course.speech.number(Utterance::from(source, item.Lause));
    for (Kohteen_osa& part : item.Osat)
        part.Ääninumero = course.speech.number({part.Sana});
    return item;
}

} // namespace

// The matching exercises.
void packMatching(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi != "Yhdistely")
            continue;
        writeExerciseFiles(course, exercise, [&](const ExerciseSource& version) {
            Harjoitustietue record = readExerciseHead(course, version, "yhdistely");
            for (const Source& item : version.source["kohdat"].list())
                record.Harjoituskohteet.push_back(readItem(course, item));
            return record;
        });
    }
}

} // namespace orvi
