#include "framework/content/exercise_record.h"
#include "framework/content/gap_record.h"
#include "framework/content/product.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/richtext/rtf.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace orvi {
namespace {

const QString Compiled = ORVI_BUILD_DIR "/bin/sisalto/mettiset/Tehtavat/";

/// Everything that a pupil reads of one compiled exercise: its instruction and story, its text, and each item's
/// words, options and hints, a line each.
QString readText(int number)
{
    const QString code = Aseta_tuotetiedot(Ohjelma::Mettiset).Tuotekoodi;
    const QString stem = Compiled + code + QString("%1").arg(number, 3, 10, QChar(u'0'));
    QStringList lines;
    for (const QString ending : {".sa2", ".sal"})
        if (fileExists(stem + ending))
            lines << rtfToText(PuraTekstinSalaus(stem + ending));
    if (fileExists(stem + ".eat"))
        for (const Harjoituskohde& item : Lue_harjoitus(stem + ".eat").Harjoituskohteet) {
            lines << item.Lause << item.Vihje << item.Käännös;
            for (const Kohteen_osa& part : item.Osat)
                lines << part.Sana << part.Vihje << part.Selite;
            for (const Hyväksytty_vaihtoehto& option : item.Vaihtoehdot)
                lines << option.Teksti;
        }
    if (const QString gaps = Compiled + Aukkotehtävän_nimi(code, number); fileExists(gaps)) {
        const Aukkotehtävätietue exercise = Lue_aukkotehtävä(gaps);
        lines << rtfToText(exercise.Asiakirja);
        for (const Tehtäväkohta& item : exercise.Tehtäväkohdat) {
            lines << item.Kohtateksti << item.Vihje;
            for (const Vastaus& answer : item.Vastaukset)
                lines << answer.Teksti;
            for (const Vaihtoehto& option : item.Vaihtoehdot)
                lines << option.Teksti;
        }
    }
    return lines.join(u'\n');
}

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
        const QString text = readText(w.exercise);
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
