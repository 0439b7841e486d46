#pragma once

#include "compiled_text.h"
#include "exercises/gapfill/engine/options.h"
#include "framework/content/gap_record.h"
#include "framework/content/product.h"
#include "pack/course.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/richtext/rtf.h"
#include "programs/mettiset/menu/progress.h"
#include "programs/mettiset/reading/big_picture.h"
#include "programs/mettiset/reading/big_picture_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include "compiled_text.h"
#include <map>
#include <set>

namespace orvi {

// The checks that Mettiset's sample course is held to, each of which finds its faults in the sources.

inline const QString Sources = ORVI_SOURCE_DIR "/content";
inline const QString Compiled = compiledExercises(Ohjelma::Mettiset);

/// What a fault in a source looks like in the build's messages: its file and line first.
inline QString at(const Source& value, const QString& what)
{
    try {
        value.fail(what);
    } catch (const SourceError& error) {
        return QString::fromStdString(error.what());
    }
}

/// The verbs with which an instruction says how its window takes the answers: each must be there. A dictation of
/// sub-type 4 takes a click on the picture and then the typed word; a picture word of sub-type 3 a click and a drag.
inline QStringList answeringVerbs(const QString& type, int subtype)
{
    if (type == "Ristikko" || type == "Aukko" || type == "Muunnos")
        return {"kirjoita"};
    if (type == "Sanelu")
        return subtype == 3   ? QStringList{"napsauta"}
               : subtype == 4 ? QStringList{"napsauta", "kirjoita"}
                              : QStringList{"kirjoita"};
    if (type == "Valinta" || type == "L/K ymmärtäminen" || type == "Kumman kuulet")
        return {"valitse"};
    if (type == "Yhdistely" || type == "Luokittelu" || type == "Poiminta")
        return {"vedä"};
    if (type == "Kuvasana")
        return subtype == 3 ? QStringList{"napsauta", "vedä"} : QStringList{"vedä"};
    if (type == "Piilosana")
        return {"napsauta"};
    if (type == "Isokuva")
        return {subtype == 1 ? "kirjoita" : "vedä"};
    if (type == "Keskustelu" || type == "Dialogi")
        return {subtype == 1 ? "kirjoita" : "vedä"};
    return {};
}

inline std::vector<std::string> plain(const QStringList& texts)
{
    std::vector<std::string> result;
    for (const QString& text : texts)
        result.push_back(text.toStdString());
    return result;
}

inline bool isEmoji(const QString& text)
{
    const auto codes = text.toUcs4();
    return !codes.empty() && std::ranges::all_of(codes, [](char32_t c) {
        return c == 0x200D || c == 0xFE0F || c == 0x20E3 || (c >= 0x2190 && c <= 0x2BFF) ||
               (c >= 0x1F000 && c <= 0x1FAFF);
    });
}

/// The words with which a text speaks of the marks between and after words.
inline const QRegularExpression& marksTaught()
{
    // Whole words, so that "pisteet" (points) and "merkitys" (meaning) are not taken for marks.
    static const QRegularExpression words(
        "(?<!\\p{L})(piste|pisteen|pisteeseen|pistettä|pilkku|pilkun|pilkut|pilkkua|merkki|merkit|merkin|merkkiin)"
        "(?!\\p{L})|välimerk|lopetusmerk|loppumerk|kysymysmerk|huutomerk|lainausmerk");
    return words;
}

/// A typed sentence of a dictation or a conversation is judged without its marks, so these cannot teach them.
inline bool ignoresMarks(const ExerciseSource& exercise)
{
    const QString& type = exercise.row.Tyyppinimi;
    return (type == "Sanelu" && exercise.row.Alatyyppi == 2) ||
           ((type == "Keskustelu" || type == "Dialogi") && exercise.row.Alatyyppi == 1);
}

/// Every text of a source with the value that holds it, keys and all.
inline void walk(const Source& value, const QString& key,
                 const std::function<void(const QString&, const Source&)>& visit)
{
    if (value.isText())
        visit(key, value);
    else if (value.isList())
        for (const Source& element : value.list())
            walk(element, key, visit);
    else if (value.isMap())
        for (const auto& [name, inner] : value.entries())
            walk(inner, name.text(), visit);
}

/// The pictures that a course gives to a word: those of its vocabulary and of its memory games' pairs of a word and a
/// picture.
inline std::multimap<QString, QString> wordPictures(const Source& course)
{
    std::multimap<QString, QString> pictures;
    for (const Source& game : course.list("muistipeli"))
        for (const Source& block : game.list("lohkot"))
            for (const Source& pair : block.list())
                if (const auto sides = pair.list(); sides[0].isText() && sides[1].isMap() && sides[1].has("kuva"))
                    pictures.emplace(sides[0].text().toLower(), sides[1].text("kuva"));
    for (const Source& topic : course.list("sanasto"))
        for (const Source& group : topic.list("aiheet"))
            for (const Source& word : group.list("sanat"))
                pictures.emplace(word.list()[0].text().remove(u'-'), word.list()[1].text());
    return pictures;
}

/// Checks what a pupil sees and hears of one source, and returns its faults.
class Checker {
public:
    explicit Checker(const Course& course) : m_course(course) {}

    void pictures(const Source& source)
    {
        static const QRegularExpression inText(R"(\{@kuva\s+([^|}]+?)\s*[|}])");
        walk(source, {}, [this](const QString& key, const Source& value) {
            if (key == "kuva")
                picture(value, value.text());
            for (const auto& match : inText.globalMatch(value.text()))
                picture(value, match.captured(1));
            if (key == "ääni")
                fileBeside(value, value.text());
        });
    }

    /// Emoji that show something else than the Finnish word they would stand for: a pancake stack is no oven pancake,
    /// gloves with fingers are no mittens. An item or a line of text that holds such a word shows our drawing.
    void emojiMeanings(const Source& value)
    {
        static const std::vector<std::pair<QString, QRegularExpression>> misleading{
            {QString("🥞"), QRegularExpression("pannukak", QRegularExpression::CaseInsensitiveOption)},
            {QString("🧤"),
             QRegularExpression("(?<!\\p{L})lapa(nen|set|sia|siin|sista)", QRegularExpression::CaseInsensitiveOption)}};
        const auto check = [&](const Source& where, const QString& text) {
            for (const auto& [emoji, word] : misleading)
                if (text.contains(emoji) && word.match(text).hasMatch())
                    faults << at(where, emoji + " does not show \"" + word.match(text).captured() + "\"");
        };
        if (value.isMap() && value.has("kuva")) {
            QString texts;
            walk(value, {}, [&](const QString&, const Source& inner) { texts += inner.text() + u'\n'; });
            check(value, texts);
        } else if (value.isText()) {
            for (const QString& line : value.text().split(u'\n'))
                check(value, line);
        }
        if (value.isList())
            for (const Source& element : value.list())
                emojiMeanings(element);
        else if (value.isMap() && !value.has("kuva"))
            for (const auto& entry : value.entries())
                emojiMeanings(entry.second);
    }

    /// A letter with a case ending after a colon ("a:lla") is read as the letter and a syllable apart.
    void speech(const Source& source)
    {
        static const QRegularExpression splitLetter(R"((?<!\p{L})\p{L}:\p{L})");
        walk(source, {}, [this](const QString&, const Source& value) {
            if (const auto match = splitLetter.match(value.text()); match.hasMatch())
                faults << at(value, "the speech splits \"" + match.captured() + "\": name the letter as a word");
        });
    }

    void instruction(const ExerciseSource& exercise)
    {
        const QString type = exercise.row.Tyyppinimi;
        const QStringList verbs = answeringVerbs(type, std::max<int>(1, exercise.row.Alatyyppi));
        const Source& source = exercise.source;
        if (verbs.isEmpty()) {
            faults << at(source, "no way of answering is known for the type " + type);
            return;
        }
        const Source where = source.has("ohje") ? source["ohje"] : source.has("tehtävä") ? source["tehtävä"] : source;
        const QString text = where.isText() ? where.text().toLower() : QString();
        for (const QString& verb : verbs)
            if (!QRegularExpression("(?<!\\p{L})" + verb + "(?!\\p{L})").match(text).hasMatch())
                faults << at(where, QString("the instruction of a %1 of sub-type %2 does not say \"%3\"")
                                        .arg(type)
                                        .arg(exercise.row.Alatyyppi)
                                        .arg(verb));
        // A sentence dictation judges the capital and leaves the marks out: its instruction says just that.
        if (type == "Sanelu" && exercise.row.Alatyyppi == 2 && !text.contains("isolla") &&
            !text.contains("iso alkukirjain"))
            faults << at(where, "a sentence dictation that does not ask for the capital");
        if (ignoresMarks(exercise))
            if (const auto match = marksTaught().match(text); match.hasMatch())
                faults << at(where, "a " + type + " of typed sentences asks for \"" + match.captured() +
                                        "\", which it does not judge");
    }

    /// A section that teaches the marks holds no exercise that lets a missing or wrong mark pass.
    void sections(const Source& course)
    {
        std::map<int, const ExerciseSource*> byNumber;
        for (const ExerciseSource& exercise : m_course.exercises())
            byNumber[exercise.row.Numero] = &exercise;
        for (const Source& grade : course["luokat"].list())
            for (const Source& section : grade["jaksot"].list()) {
                const QString about = (section["otsikko"].text() + " " + section["esittely"].text()).toLower();
                if (!marksTaught().match(about).hasMatch())
                    continue;
                for (const Source& number : section["harjoitukset"].list())
                    if (const auto found = byNumber.find(number.text().toInt());
                        found != byNumber.end() && ignoresMarks(*found->second))
                        faults << at(
                            number,
                            QString("exercise %1 lets the marks that its section teaches pass").arg(found->first));
            }
    }

    /// A hidden word longer than the grid's side is left out of the puzzle, and the grid of a grade is never smaller
    /// than the grade's own side, up to 10.
    void hiddenWords(const Source& course)
    {
        std::map<int, const ExerciseSource*> byNumber;
        for (const ExerciseSource& exercise : m_course.exercises())
            byNumber[exercise.row.Numero] = &exercise;
        const std::vector<Source> grades = course["luokat"].list();
        for (size_t grade = 0; grade < grades.size(); ++grade)
            for (const Source& section : grades[grade]["jaksot"].list())
                for (const Source& number :
                     section.has("harjoitukset") ? section.list("harjoitukset") : std::vector<Source>{}) {
                    const auto found = byNumber.find(number.text().toInt());
                    if (found == byNumber.end() || found->second->row.Tyyppinimi != "Piilosana")
                        continue;
                    const int side = std::min(int(grade) + 8, 10);
                    for (const Source& word : found->second->source["sanat"].list())
                        if (word["sana"].text().size() > side)
                            faults << at(word, QString("\"%1\" does not fit in grade %2's grid of %3")
                                                   .arg(word["sana"].text())
                                                   .arg(grade + 1)
                                                   .arg(side));
                }
    }

    /// A big picture's objects are drawn at their share of its height; on the smallest screen, 1024 x 768 with
    /// 635 pixels between the bars, each must stay large enough for a child to see what it is.
    void objects(const ExerciseSource& exercise)
    {
        if (exercise.row.Tyyppinimi != "Isokuva")
            return;
        const QRect picture = Asettele_isokuva(std::max(1, exercise.row.Alatyyppi), 1024, 40, 675, 7).kuva;
        const QString spotFile =
            ORVI_BUILD_DIR "/bin/sisalto/mettiset/Data/" + Isokuvan_kohtatiedoston_nimi(exercise.row.Numero);
        const Isokuvan_kohdat spots = Lue_isokuvan_kohdat(readFile(spotFile), spotFile);
        const std::vector<Source> items = exercise.source["kohdat"].list();
        for (size_t i = 0; i < items.size(); ++i) {
            const Source& item = items[i];
            const double size = item["koko"].text().toDouble() / 100;
            if (const int side = int(size * picture.height()); side < 80)
                faults << at(item, QString("this object is %1 pixels high on a small screen").arg(side));
            // The number box, some 40 pixels a side on that screen, leaves the middle of its thing in sight.
            const std::vector<Source> place = item.list("paikka");
            const QPointF middle(place[0].text().toDouble() / 100 * picture.width(),
                                 place[1].text().toDouble() / 100 * picture.height());
            const QPointF number(spots[i].x * picture.width(), spots[i].y * picture.height());
            if (QLineF(middle, number).length() < size * picture.height() / 2 * 0.6)
                faults << at(item, "the number covers the middle of its thing");
        }
    }

    /// Mettiset's matching window gives every sentence a picture frame, which stays empty without a picture.
    void frames(const ExerciseSource& exercise)
    {
        if (exercise.row.Tyyppinimi != "Yhdistely")
            return;
        for (const Source& item : exercise.source["kohdat"].list())
            if (!item.has("kuva"))
                faults << at(item, "this sentence leaves its picture frame empty");
    }

    /// Each line of a text's source is a line of the text that the window shows, under its heading.
    void lines(const ExerciseSource& exercise)
    {
        if (!exercise.source.has("teksti"))
            return;
        const Source text = exercise.source["teksti"];
        const QStringList written = text.text().split(u'\n', Qt::SkipEmptyParts);
        QTextDocument document;
        readRtf(document,
                Lue_aukkotehtävä(Compiled + Aukkotehtävän_nimi(m_course.product.Tuotekoodi, exercise.row.Numero))
                    .Asiakirja);
        const QStringList shown = document.toPlainText().split(u'\n', Qt::SkipEmptyParts);
        const int heading = text.text().startsWith(u'#') ? 0 : 1;
        if (shown.size() != written.size() + heading)
            faults << at(text,
                         QString("%1 lines are written and %2 shown").arg(written.size()).arg(shown.size() - heading));
    }

    /// Mettiset's window shows a conversion's text and no instruction, and its gaps no hint, so the word to change
    /// must stand in the text: in parentheses after the gap, or in the sentence the gap changes.
    void baseWords(const QString& type, const Source& exercise)
    {
        if (type != "Muunnos" || !exercise.has("teksti"))
            return;
        static const QRegularExpression gap(R"(\{(?!@)[^}]*\})");
        static const QRegularExpression hint(R"(\|\s*vihje\s*=\s*([^|}]+?)\s*[|}])");
        const Source text = exercise["teksti"];
        const QString shown = QString(text.text()).replace(gap, " ");
        for (const auto& match : gap.globalMatch(text.text())) {
            const QString base = hint.match(match.captured()).captured(1);
            const QRegularExpression word("(?<!\\p{L})" + QRegularExpression::escape(base) + "(?!\\p{L})",
                                          QRegularExpression::CaseInsensitiveOption);
            if (base.isEmpty() || !word.match(shown).hasMatch())
                faults << at(text, "the gap " + match.captured() + " shows no word to change");
        }
    }

    /// A hint of several words that holds its gap's answer gives it away; a hint that is just the word, as in an
    /// exercise on capitals or on a form that is also the base form, does not.
    void hints(const Source& exercise)
    {
        if (exercise.has("teksti")) {
            static const QRegularExpression gap(R"(\{(?!@)\s*([^|}]+?)\s*\|[^}]*?vihje\s*=\s*([^|}]+?)\s*[|}])");
            const Source text = exercise["teksti"];
            for (const auto& match : gap.globalMatch(text.text()))
                hint(text, match.captured(1), match.captured(2), Qt::CaseSensitive);
        }
        // A matching sentence's answer is a label on show, so a hint that holds its word points at the label;
        // the word may begin the hint with its capital.
        if (exercise.has("kohdat")) {
            static const QRegularExpression answer(R"(\[([^|\]]+)\|[^|\]]*\|([^\]]+)\])");
            for (const Source& item : exercise["kohdat"].list())
                if (item.isMap() && item.has("lause"))
                    for (const auto& match : answer.globalMatch(item["lause"].text()))
                        hint(item["lause"], match.captured(1).trimmed(), match.captured(2).trimmed(),
                             Qt::CaseInsensitive);
        }
    }

    /// A choice between two is shown in sorted order, so a choice text whose right options all sort to one side
    /// tells a child where the answer lies, whatever the words.
    void sides(const ExerciseSource& exercise)
    {
        if (exercise.row.Tyyppinimi != "Valinta")
            return;
        const Aukkotehtävätietue record =
            Lue_aukkotehtävä(Compiled + Aukkotehtävän_nimi(m_course.product.Tuotekoodi, exercise.row.Numero));
        Random random(1);
        std::set<bool> firsts;
        int pairs = 0;
        for (const Tehtäväkohta& item : record.Tehtäväkohdat)
            if (const auto order = Järjestä_tekstiin(item, true, random); order.size() == 2) {
                ++pairs;
                firsts.insert(order.front().Numero == 0);
            }
        if (pairs >= 3 && firsts.size() == 1)
            faults << at(exercise.source["teksti"], QString("the answer of each of its %1 choices between two is the "
                                                            "%2 one")
                                                        .arg(pairs)
                                                        .arg(*firsts.begin() ? "first" : "second"));
    }

    /// An instruction that tells how many words the text or story holds for the box tells the number to find there.
    void counts(const Source& exercise)
    {
        if (!exercise.has("teksti") || !exercise.has("tehtävä"))
            return;
        static const QStringList numbers{"kaksi",     "kolme",     "neljä",    "viisi",   "kuusi",
                                         "seitsemän", "kahdeksan", "yhdeksän", "kymmenen"};
        static const QRegularExpression told("(?:Tekstissä|Tarinassa) on (" + numbers.join('|') + ") \\p{L}+");
        const Source instruction = exercise["tehtävä"];
        const auto match = told.match(instruction.text());
        if (!match.hasMatch())
            return;
        const int boxed = int(exercise["teksti"].text().count(QRegularExpression(R"(\|\s*laatikko\s*=)")));
        if (const int said = int(numbers.indexOf(match.captured(1))) + 2; said != boxed)
            faults << at(instruction, QString("\"%1\" but the text boxes %2").arg(match.captured()).arg(boxed));
    }

    /// A crossword's clue and extra clue stand beside its grid: neither holds the word that it asks for, as a clue
    /// that conjugates a verb from its base form does where the form asked is the base form.
    void clues(const ExerciseSource& exercise)
    {
        if (exercise.row.Tyyppinimi != "Ristikko")
            return;
        std::vector<Source> versions{exercise.source};
        for (const auto& [digit, series] : exercise.series)
            versions.push_back(series);
        for (const Source& version : versions)
            for (const Source& item : version.has("kohdat") ? version.list("kohdat") : std::vector<Source>{})
                for (const QString key : {"vihje", "lisävihje"})
                    if (item.has(key))
                        hint(item[key], item["sana"].text(), item[key].text(), Qt::CaseInsensitive);
    }

    /// A choice that asks for a word class shows no picture of its answer, which would name the word to pick.
    void wordClassPictures(const ExerciseSource& exercise)
    {
        static const QRegularExpression asks("Valitse [^.]*(substantiivi|verbi|adjektiivi|subjekti|predikaatti)");
        if (exercise.row.Tyyppinimi != "Valinta" || !exercise.source.has("tehtävä") ||
            !asks.match(exercise.source["tehtävä"].text()).hasMatch())
            return;
        static const QRegularExpression picture(R"(\{@kuva\s+([^|}]+?)\s*[|}])");
        const Source text = exercise.source["teksti"];
        const QStringList right = answers(exercise.source);
        for (const auto& match : picture.globalMatch(text.text()))
            if (right.contains(match.captured(1), Qt::CaseInsensitive))
                faults << at(text, "the picture \"" + match.captured(1) + "\" is an answer to pick");
    }

    /// A sentence dictation shows the picture of the sentence heard, which a child takes for what it speaks of: the
    /// exercise's own picture stands beside every sentence that has none, of a series' version too, so each of those
    /// names the drawing's word, in any case ("kissa", "Kissan").
    void sentencePictures(const ExerciseSource& exercise)
    {
        if (exercise.row.Tyyppinimi != "Sanelu" || exercise.row.Alatyyppi != 2)
            return;
        std::vector<Source> versions{exercise.source};
        for (const auto& [digit, series] : exercise.series)
            versions.push_back(series);
        for (const Source& version : versions) {
            if (!version.has("kuva") || !version.has("kohdat"))
                continue;
            const QString shown = version.text("kuva");
            const QString stem = shown.left(std::max(3, int(shown.size()) - 1));
            for (const Source& item : version.list("kohdat"))
                if (!item.has("kuva") &&
                    (m_course.wordDrawing(shown).isEmpty() || !item.text("lause").contains(stem, Qt::CaseInsensitive)))
                    faults << at(item, "the picture \"" + shown + "\" stands beside \"" + item.text("lause") + '"');
        }
    }

    /// A matching sentence shows no picture that the course gives to its answer, by which a pupil would drag the
    /// label without reading the sentence: the answer's own drawing, or its picture in the vocabulary or in a memory
    /// game's pair of a word and a picture. Either form of the answer counts, and a series' version too.
    void answerPictures(const ExerciseSource& exercise, const std::multimap<QString, QString>& wordPictures)
    {
        if (exercise.row.Tyyppinimi != "Yhdistely")
            return;
        std::vector<Source> versions{exercise.source};
        for (const auto& [digit, series] : exercise.series)
            versions.push_back(series);
        static const QRegularExpression answer(R"(\[([^|\]]+)(?:\|([^|\]]*))?)");
        for (const Source& version : versions)
            for (const Source& item : version.has("kohdat") ? version.list("kohdat") : std::vector<Source>{})
                for (const auto& match : answer.globalMatch(item["lause"].text())) {
                    const QString shown = item.text("kuva");
                    const auto names = [&](const QString& form) {
                        const auto [first, last] = wordPictures.equal_range(form);
                        return form == shown ||
                               std::any_of(first, last, [&](const auto& p) { return p.second == shown; });
                    };
                    if (const QString word = match.captured(1).trimmed().toLower(),
                        base = match.captured(2).trimmed().toLower();
                        names(word) || names(base))
                        faults << at(item["kuva"], "the picture \"" + shown + "\" shows the answer \"" + word + "\"");
                }
    }

    /// An instruction that asks for a case has every answer end as that case ends: a crossword "in the illative" holds
    /// no allative.
    void caseEndings(const Source& exercise)
    {
        static const std::vector<std::pair<QString, QString>> endings{
            {"inessiivissä", "ss[aä]"}, {"elatiivissa", "st[aä]"}, {"illatiivissa", "n"}, {"adessiivissa", "ll[aä]"},
            {"ablatiivissa", "lt[aä]"}, {"allatiivissa", "lle"},   {"genetiivissä", "n"}, {"partitiivissa", "[aä]"}};
        for (const QString key : {"ohje", "tehtävä"}) {
            if (!exercise.has(key))
                continue;
            const Source instruction = exercise[key];
            for (const auto& [name, ending] : endings) {
                if (!QRegularExpression("Kirjoita [^.]*" + name).match(instruction.text()).hasMatch())
                    continue;
                const QRegularExpression ends(ending + "$");
                for (const QString& answer : answers(exercise))
                    if (!ends.match(answer).hasMatch())
                        faults << at(instruction,
                                     "asks for the " + name + " but the answer \"" + answer + "\" is not in it");
            }
        }
    }

    QStringList faults;

private:
    /// The answers of a gap text or a list of words.
    static QStringList answers(const Source& exercise)
    {
        QStringList result;
        if (exercise.has("teksti")) {
            static const QRegularExpression gap(R"(\{(?!@)\s*([^|}]+?)\s*[|}])");
            for (const auto& match : gap.globalMatch(exercise["teksti"].text()))
                result << match.captured(1);
        }
        if (exercise.has("kohdat"))
            for (const Source& item : exercise["kohdat"].list())
                if (item.isMap() && item.has("sana"))
                    result << item["sana"].text();
        return result;
    }

    void picture(const Source& value, const QString& name)
    {
        if (name.contains(u'.')) {
            fileBeside(value, name);
        } else if (m_course.wordDrawing(name).isEmpty() && !isEmoji(name)) {
            faults << at(value, "\"" + name + "\" is neither a drawing nor an emoji");
        } else if (!m_course.wordDrawing(name).isEmpty() && !QFileInfo::exists(m_course.wordDrawing(name))) {
            faults << at(value, "there is no drawing of \"" + name + "\"");
        }
    }

    void hint(const Source& value, const QString& answer, const QString& hint, Qt::CaseSensitivity sensitivity)
    {
        const QRegularExpression word("(?<!\\p{L})" + QRegularExpression::escape(answer) + "(?!\\p{L})",
                                      sensitivity == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                         : QRegularExpression::NoPatternOption);
        if (hint.compare(answer, Qt::CaseInsensitive) != 0 && word.match(hint).hasMatch())
            faults << at(value, "the hint \"" + hint + "\" gives the answer away");
    }

    void fileBeside(const Source& value, const QString& name)
    {
        try {
            value.pathBeside(name);
        } catch (const SourceError& error) {
            faults << QString::fromStdString(error.what());
        }
    }

    const Course& m_course;
};

} // namespace orvi
