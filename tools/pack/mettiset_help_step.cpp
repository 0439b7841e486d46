// Each Mettiset exercise's screen help, as it is shown and heard.

#include "framework/content/exercise_types.h"
#include "framework/content/help_words.h"
#include "pack/mettiset_steps.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/numbers.h"

#include <QRegularExpression>

namespace orvi {
namespace {

/// The instruction without its markup, as it is read aloud.
QString spokenInstruction(const Source& exercise)
{
    QString text = exercise.text("ohje", exercise.text("tehtävä"));
    text.remove(QRegularExpression(R"(\{@[^}]*\})")).remove(u'*');
    return text.simplified();
}

/// The messages that the screen help shows after the exercise's own text.
std::vector<int> helpMessages(const Course& course, const Tietokantarivi& row)
{
    const int subType = row.Alatyyppi == 0 ? 1 : row.Alatyyppi;
    return Näytön_ohjeen_viestit(Ohjelma::Mettiset, course.product.Hae_harjoitustyypin_numero(row.Tyyppinimi), subType);
}

} // namespace

void packSpokenHelp(Course& course)
{
    const Viestitaulu messages = readMessages(course);
    for (const ExerciseSource& exercise : course.exercises()) {
        const QString text = spokenInstruction(exercise.source);
        if (text.isEmpty())
            continue;
        // As the window shows it: the messages unless the exercise's own words already say them, in any words.
        QString shown;
        for (const int message : helpMessages(course, exercise.row))
            shown += messages.Hae_viesti(message);
        QStringList heard{text};
        if (!Ohje_sanoo_jo(text, shown))
            heard << shown.simplified();
        course.speech.add(Leikelaji::Palaute1, exercise.row.Numero, {heard.join(u' ')});
        course.write(Folder::Exercises, course.product.Tuotekoodi + zeroPadded(exercise.row.Numero, 3) + ".sa2",
                     SalaaTeksti(rtf(text)));
    }
}

} // namespace orvi
