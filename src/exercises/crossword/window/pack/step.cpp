#include "exercises/crossword/puzzle/generator.h"
#include "exercises/crossword/puzzle/stored_layout.h"
#include "pack/exercise_file.h"
#include "pack/exercise_steps.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

#include <set>

namespace orvi {
namespace {

constexpr int mostWords = 35;
constexpr int shortestWord = 2;
constexpr int longestWord = 23;
constexpr int layoutTries = 300;

Harjoituskohde readItem(Course& course, const Source& source)
{
    Harjoituskohde item = readItemHead(course, source);
    const QString word = source["sana"].text();
    if (word.size() < shortestWord || word.size() > longestWord || word.contains(u'(') || word.contains(u';'))
        source.fail(QString("a word has %1 to %2 letters, and no ( or ;").arg(shortestWord).arg(longestWord));
    Kohteen_osa part{.Sana = word, .Vihje = source.text("lisävihje"), .Selite = source["vihje"].text()};
    if (course.rules.itemsSpoken)
        part.Ääninumero = course.speech.number(Utterance::from(source, word));
    item.Osat = {part};
    return item;
}

/// More words first, then the shape that gets the largest cells on a wide screen.
std::pair<int, int> merit(const Sijoitetut_sanat& layout)
{
    const QRect area = Sanojen_alue(layout);
    return {sizeOf(layout), -std::max(2 * area.width(), 3 * area.height())};
}

/// The best of many generated layouts. Unlike the programs, this lets a capital cross its small letter.
Sijoitetut_sanat bestLayout(std::vector<Ristikkosana> words)
{
    for (Ristikkosana& word : words)
        word.Sana = lower(word.Sana);
    Random random(1);
    Sijoitetut_sanat best;
    for (int attempt = 0; attempt < layoutTries; ++attempt) {
        if (const auto layout = Luo_ristikko(words, {}, random); layout && merit(*layout) > merit(best))
            best = *layout;
    }
    return best;
}

/// A crossword's words and clues, with the best layout found for them.
Harjoitustietue readCrossword(Course& course, const ExerciseSource& exercise)
{
    Harjoitustietue record = readExerciseHead(course, exercise, "ristikko");
    const Source items = exercise.source["kohdat"];
    std::set<QString> clues;
    for (const Source& item : items.list()) {
        record.Harjoituskohteet.push_back(readItem(course, item));
        if (!clues.insert(item["vihje"].text()).second)
            item.fail("every word needs a clue of its own");
    }
    if (sizeOf(record.Harjoituskohteet) > mostWords)
        items.fail(QString("a crossword has %1 words at most").arg(mostWords));

    const std::vector<Ristikkosana> words = Lataa_ristikkotehtävä(record, {}).Ristikkosanat;
    const Sijoitetut_sanat layout = bestLayout(words);
    if (layout.empty())
        items.fail("too few of these words cross one another");
    // A word left out of the grid would leave the pupil a shorter exercise than its author wrote.
    if (sizeOf(layout) < sizeOf(words)) {
        QStringList missing;
        for (int index = 0; index < sizeOf(words); ++index)
            if (std::ranges::none_of(layout,
                                     [index](const Sijoitettu_sana& word) { return word.Listanumero == index; }))
                missing << words[index].Sana;
        items.fail("the grid finds no place for " + missing.join(", ") + ": give them letters that cross the others");
    }
    record.Ristikon_asettelu = Kirjoita_asettelu(layout);
    return record;
}

} // namespace

// The crosswords, each with the best layout of all its words found.
void packCrosswords(Course& course)
{
    for (const ExerciseSource& exercise : course.exercises()) {
        if (exercise.row.Tyyppinimi == "Ristikko")
            writeExerciseFiles(course, exercise,
                               [&](const ExerciseSource& version) { return readCrossword(course, version); });
    }
}

} // namespace orvi
