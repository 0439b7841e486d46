// The sample texts and pictures of the two workbooks as their compiled course holds them.

#include "compiled_text.h"
#include "framework/content/exercise_record.h"
#include "framework/content/gap_record.h"
#include "pack/drawing.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/richtext/rtf.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orvi {
namespace {

struct Workbook {
    Ohjelma program;
    const char* folder; ///< under sisalto/
    const char* code;   ///< the product code that names its files
};

constexpr Workbook Kielivo{Ohjelma::Kielivo, "kielivo", "FIN"}, Tarinvo{Ohjelma::Tarinvo, "tarinvo", "RUL"};

QString compiled(const Workbook& book, const QString& path)
{
    return ORVI_BUILD_DIR "/bin/sisalto/" + QString(book.folder) + u'/' + path;
}

// Finnish as a teacher writes it, where the sample once had it otherwise.
TEST(WorkbookTexts, ReadAsATeacherWritesThem)
{
    const struct {
        Workbook book;
        int number;
        const char *shown, *gone;
    } cases[] = {
        {Kielivo, 5, "seuraavaa, vaan haki", "seuraavaa vaan"},  // vaan always has a comma before it
        {Kielivo, 21, "nousi jyrkästi tunturille", "tunturiin"}, // a path climbs onto a fell, not into it
        {Kielivo, 24, "Viisas pöllö", "Harmaa pöllö"},           // the owl beside it is brown
        {Kielivo, 82, "satula ja ketju.", "ketjut"},             // a bicycle has one chain
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.book.folder).arg(c.number).toStdString());
        const QString text = compiledExerciseText(c.book.program, c.number);
        EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(c.gone)) << text.toStdString();
    }
}

QImage normalised(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// A picture beside a text shows neither a wrong option nor an answer, and shows what the text says.
TEST(WorkbookPictures, ShowNoOptionOrAnswerOfTheirText)
{
    const struct {
        Workbook book;
        const char* picture; ///< the member of the exercise pictures' package
        const char* emoji;   ///< what it once showed
    } cases[] = {
        {Kielivo, "kuva8-1.png", "👯"},    // dancers in bunny ears for a tall girl and a short boy, twins
        {Kielivo, "kuva9-1.png", "🔥"},    // tuli, a wrong option of the first choice beside it
        {Tarinvo, "kuva6-1.png", "🦊"}, // kettu, the answer of the second gap beside it
        {Tarinvo, "kuva13-1.png", "🌆"},   // a city at dusk beside a poem of its morning
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const Ohjelmapaketti package(compiled(c.book, QString("Kuvat/VJ%1.KIZ").arg(c.book.code)));
        const QImage shown = QImage::fromData(package.member(QString(c.picture)));
        ASSERT_FALSE(shown.isNull());
        const QImage old = drawEmoji(QString::fromUtf8(c.emoji), shown.width());
        EXPECT_TRUE(normalised(shown) != normalised(old)) << "it still shows " << c.emoji;
    }
}

// A hit exercise's card prints its plain word above the picture. In a sentence exercise that word would stand in the
// sentence too, and the pupil would match letters instead of reading.
TEST(WorkbookPictures, AHitCardsWordIsNoWordOfItsSentence)
{
    for (const QString& path : QDir(compiled(Kielivo, "Tehtavat")).entryList({"*.eat"})) {
        const Harjoitustietue exercise = Lue_harjoitus(compiled(Kielivo, "Tehtavat/" + path));
        if (exercise.Tyyppi.compare(u"osuma", Qt::CaseInsensitive) != 0)
            continue;
        for (const Harjoituskohde& item : exercise.Harjoituskohteet) {
            if (item.Lause.isEmpty() || item.Käännös.isEmpty())
                continue;
            const QRegularExpression word("(?<!\\p{L})" + QRegularExpression::escape(item.Käännös) + "(?!\\p{L})",
                                          QRegularExpression::CaseInsensitiveOption);
            EXPECT_FALSE(word.match(item.Lause).hasMatch()) << path.toStdString() << ": " << item.Lause.toStdString();
        }
    }
}

} // namespace
} // namespace orvi
