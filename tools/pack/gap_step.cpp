/*
 * Packs the gap exercises of a course. For each one it reads the source, writes the record, and
 * passes the texts to be spoken to the speech step through GapSpeech; a book text is written as
 * well, with its own sentences. The sentence segments of the book texts are gathered along the way
 * and written as one package after the loop. The settings file and the shared pictures follow once
 * per course.
 */
#include "framework/content/gap_clips.h"
#include "pack/gap_markup.h"
#include "pack/gap_source.h"
#include "pack/steps.h"
#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"

namespace orvi {

namespace {

/// Gives the clips of one exercise to the speech step.
class GapSpeech {
public:
    GapSpeech(Course& course, const GapExercise& exercise, bool conversion)
        : m_speech(course.speech), m_exercise(exercise), m_number(exercise.record.Leikenumero),
          m_ids(course.product, m_number, exercise.record), m_conversion(conversion)
    {
    }

    void addInstructions()
    {
        // These go to the speech step directly, without the exercise number and without the
        // cleaning that add does.
        for (const GapExercise::SpokenField& field : m_exercise.spokenFields)
            m_speech.add(Leikelaji::Ohje, m_ids.Ohje(field.part, field.field), {field.text});
    }

    void addSentences(const QString& text, const std::vector<Tekstisegmentti>& sentences)
    {
        // Counts sentences that add leaves out too, so that a clip's number is its sentence's
        // place in the list.
        int number = 0;
        for (const Tekstisegmentti& sentence : sentences)
            add(Leikelaji::Teksti, m_ids.Kappale(++number),
                text.mid(sentence.Alku, sentence.Loppu - sentence.Alku + 1));
    }

    void addItems()
    {
        // Only gaps with a context entry are visited, so "mykkä" gaps get no clips. Each answer
        // makes two under the same part number: alone and within its context.
        for (const auto& [number, context] : m_exercise.contexts) {
            const Tehtäväkohta& item = m_exercise.record.Kohta(number);
            int part = 0;
            for (const Vastaus& answer : item.Vastaukset) {
                addPart(Leikelaji::Aukko, number, ++part, answer.Teksti);
                addPart(Leikelaji::Konteksti, number, part, context.before + answer.Teksti + context.after);
            }
            // Wrong options are counted from a base of their own, which keeps their numbers apart
            // from the answers'.
            part = Äänitunnukset::Vaihtoehtojen_osat;
            for (const Vaihtoehto& option : item.Vaihtoehdot)
                addPart(Leikelaji::Aukko, number, ++part, option.Teksti);
        }
        // Distractors belong to no gap and go under item 0. An empty one makes no clip but still
        // uses up its number.
        int part = 0;
        for (const Harhasana& distractor : m_exercise.record.Harhasanat)
            addPart(Leikelaji::Aukko, 0, ++part, distractor.Sana);
    }

private:
    void addPart(Leikelaji kind, int item, int part, const QString& text)
    {
        add(kind, m_ids.Hae_äänitunnus(item, kind, part), text);
    }

    void add(Leikelaji kind, int id, QString text)
    {
        text = text.remove(QChar::ObjectReplacementCharacter).simplified();
        if (m_conversion)
            text = withoutBaseWords(text);
        // Text with no letter or digit gives nothing to say, such as the single space that stands
        // for "väli" or for a box.
        if (std::ranges::any_of(text, [](QChar character) { return character.isLetterOrNumber(); }))
            m_speech.add(kind, id, {text}, m_number);
    }

    Speech& m_speech;
    const GapExercise& m_exercise;
    // Must stay declared before m_ids, whose initializer uses it.
    int m_number;
    Äänitunnukset m_ids;
    bool m_conversion;
};

} // namespace

void packGapExercises(Course& course)
{
    const QString& code = course.product.Tuotekoodi;
    std::vector<Ohjelmapaketti::Member> bookSegments;
    for (const ExerciseSource& source : course.exercises()) {
        if (!isGapType(source.row.Tyyppinimi))
            continue;
        const int number = source.row.Numero;
        const GapExercise exercise = readGapExercise(course, source);
        course.write(Folder::Exercises, Aukkotehtävän_nimi(code, number), Kirjoita_aukkotehtävä(exercise.record));

        GapSpeech speech(course, exercise, source.row.Tyyppinimi == "Muunnos");
        speech.addInstructions();
        // Instruction sounds and book sentences do not depend on this; only the exercise's own
        // text and items do.
        if (source.row.Tasokoodi.contains(u'M') || course.rules.everyGapTextSpoken) {
            speech.addSentences(exercise.text, exercise.record.Tekstin_äänisegmentit.Kappaleet);
            speech.addItems();
        }
        if (!exercise.book.isEmpty()) {
            // The book panel puts an empty line above the text.
            const QString shown = u'\n' + exercise.bookText;
            // Found in the text with the added line, so each position is one higher than in
            // bookText.
            const std::vector<Tekstisegmentti> sentences = findSentences(shown);
            course.write(Folder::Exercises, Lisätekstin_nimi(code, number), Kirjoita_lisäteksti(exercise.book));
            bookSegments.push_back({Segmenttijäsenen_nimi(number), Kirjoita_äänisegmentit({sentences, sentences})});
            speech.addSentences(shown, sentences);
        }
    }
    // Without any book text no segment package is written.
    if (!bookSegments.empty())
        course.write(Folder::Sounds, Segmenttipaketti, Ohjelmapaketti::write(bookSegments));
    course.write(Folder::Data, "Aukkocfg.ini", readFile(course.sourcePath("Aukkocfg.ini")));
    packGapPictures(course);
}

} // namespace orvi
