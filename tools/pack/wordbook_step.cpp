/*
 * Turns wordbook.yaml into one word list file and one numbered file per language. The languages
 * are read first, because each word line is checked against their number and appends its
 * translations to them. Output is written only after all lines have been read.
 */
#include "framework/content/wordbook_files.h"
#include "pack/steps.h"
#include "platform/base/numbers.h"

#include <QRegularExpression>

namespace orvi {
namespace {

Kielitietue readLanguage(const Source& source)
{
    const Kielitietue language{source["nimi"].text(), source.flag("kyrillinen") ? Kyrillinen_merkistö : 0};
    if (language.Nimi.size() > Kielen_nimen_enimmäispituus || !canEncode(language.Nimi))
        source.fail(QString("the name must be at most %1 Western characters").arg(Kielen_nimen_enimmäispituus));
    return language;
}

/// From "spruce, fir (a tree)": the translations, and a note on them all, both in the language's code page.
Käännöstietue readTranslations(const Source& line, const QString& baseForm, const QString& text, CodePage page)
{
    // The first group is lazy, so the note starts at the first " (" when the text ends in ")": "a
    // (b) c (d)" gives "a" and "b) c (d". Without a note the second group is empty.
    static const QRegularExpression shape(R"(^(.*?)(?: \((.*)\))?$)");
    const QRegularExpressionMatch parts = shape.match(text);
    if (!canEncode(parts.captured(1), page) || !canEncode(parts.captured(2), page))
        line.fail("a character of \"" + text + "\" is not in the language's code page");
    return {.Perusmuoto = baseForm, .Käännökset = parts.captured(1).split(", "), .Huomautus = parts.captured(2)};
}

/// A line reads "base form, other forms | class | translations | ...", with one column a language.
void addWord(const Source& line, std::vector<Sanatietue>& words, std::vector<Kielitietue>& languages)
{
    const QStringList columns = line.text().split(" | ");
    // The indexing below relies on this count: two languages need exactly four columns.
    if (columns.size() != 2 + sizeOf(languages))
        line.fail("expected the forms, the class and a column for each language");
    if (!canEncode(QString(columns[0] + columns[1])))
        line.fail("a character is not in Windows-1252");
    const QStringList forms = columns[0].split(", ");
    // The base form gets an entry too: "go, went, gone" adds three, all pointing to "go".
    for (const QString& form : forms)
        words.push_back({form, forms.first(), columns[1]});
    // Columns pair with languages by position alone, so reordering "kielet" means reordering the
    // columns of every line.
    for (int column = 2; Kielitietue & language : languages)
        language.Sanat.push_back(readTranslations(line, forms.first(), columns[column++], language.Koodisivu()));
}

} // namespace

void packWordBook(Course& course)
{
    const Source source = Source::load(course.sourcePath("wordbook.yaml"));
    std::vector<Kielitietue> languages;
    for (const Source& language : source.list("kielet"))
        languages.push_back(readLanguage(language));
    std::vector<Sanatietue> words;
    for (const Source& line : source.list("sanat"))
        addWord(line, words, languages);
    source.rejectUnknownKeys();

    course.write(Folder::Data, Sanalistan_tiedosto, Kirjoita_sanalista(words));
    // Numbering follows the order of "kielet", starting at 1.dat.
    for (int number = 1; const Kielitietue& language : languages)
        course.write(Folder::Data, QString("%1.dat").arg(number++), Kirjoita_kielitiedosto(language));
}

} // namespace orvi
