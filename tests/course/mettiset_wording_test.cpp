#include "compiled_text.h"
#include "platform/base/files.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace orvi {
namespace {

struct Wording {
    int exercise;
    const char* reads;   ///< what the pupil reads there
    const char* readNot; ///< a wrong rule, an answer marked wrong that is right, or a word that is none
};

// What grades 5 and 6 read as a teacher writes it. A matching label or a choice marked wrong must be wrong in its
// sentence: "maitoa, jonka ostin eilen" and "Kirja on katolla" are good Finnish, so the sentences leave them no room.
TEST(MettisetWording, TheUpperGradesSayWhatATeacherSays)
{
    const std::vector<Wording> wordings{
        {295, "päätteissä on s tai n", "kaksi s-kirjainta"}, // elatiivi -sta has one
        {298, "Maalla keskellä vettä.", "Veden keskellä maalla."},
        {302, "Maito on valkoista.", "Jääkaapissa"},
        {293, "Tulen juuri kaupasta kotiin.", "Tulen juuri kaupasta."}, // "Tulen juuri kauppaan" is good Finnish too
        {293, "Soudamme rannalta veneellä", "Soudamme veneellä"},
        {294, "Kirja on keittiön pöydällä.", "Kirja on pöydällä."},
        {294, "Lintu istuu talon katolla.", "Lintu istuu katolla."},
        {294, "Otan kirjan ylimmältä hyllyltä.", "Otan kirjan hyllyltä."},
        {341, "Aurinko nousee varhain aamulla.", "Aurinko nousee aamulla."},
        {341, "Kuu loistaa keskellä yötä.", "Kuu loistaa yöllä."},
        {341, "Kala ui kylmässä vedessä.", "Kala ui vedessä."},
        {341, "Etana kulkee todella hitaasti.", "Etana kulkee hitaasti."},
        {341, "Gepardi juoksee hurjan nopeasti.", "Gepardi juoksee nopeasti."},
        {349, "Pielisen selälle", "Pielisjärven"}, // the lake below Koli is Pielinen
        {365, "Sana syönyt ilmauksessa olen syönyt", "sanassa olen syönyt"},
        {368, "suli", "sulasi"},
    };
    for (const Wording& w : wordings) {
        SCOPED_TRACE(w.exercise);
        const QString text = compiledExerciseText(Ohjelma::Mettiset, w.exercise);
        EXPECT_THAT(text.toStdString(), testing::HasSubstr(w.reads));
        EXPECT_THAT(text.toStdString(), testing::Not(testing::HasSubstr(w.readNot)));
    }
}

// Some emoji are drawn with English words in them ("JUL 17", "NEW", "SOON"), which a Finnish screen does not show.
TEST(MettisetWording, NoPictureIsAnEmojiThatWritesEnglish)
{
    const QStringList english{"📅", "📆", "🆕", "🆗", "🆙", "🆒", "🆓", "🆖", "🆘", "🔙", "🔚", "🔛", "🔜", "🔝"};
    QStringList found;
    QDirIterator sources(ORVI_SOURCE_DIR "/content/mettiset", {"*.yaml"}, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        const QString text = QString::fromUtf8(readFile(path));
        for (const QString& emoji : english)
            if (text.contains(emoji))
                found << QFileInfo(path).fileName() + ": " + emoji;
    }
    EXPECT_THAT(found.join(", ").toStdString(), testing::IsEmpty());
}

} // namespace
} // namespace orvi
