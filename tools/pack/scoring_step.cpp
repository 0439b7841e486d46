/*
 * Turns the YAML files of the course's scoring folder into scoring data: deduction rows, feedback
 * texts, topic feedback, spoken help and background pictures. The small readers check and expand
 * source values, so that one short rule can stand for many rows. The packing functions load their
 * own sources and share the Course, which takes the lines, the clips and the package members.
 */
#include "framework/content/exercise_types.h"
#include "framework/content/scoring_files.h"
#include "pack/drawing.h"
#include "pack/steps.h"

#include <QRegularExpression>

namespace orvi {
namespace {

constexpr size_t backgroundCount = 5;

struct Range {
    int first;
    int last;
};

/// "3-7", or one number.
Range readRange(const Source& value)
{
    // Three digits at most for each number, which keeps toInt far from overflow.
    static const QRegularExpression form(R"(^(\d{1,3})(?:-(\d{1,3}))?$)");
    const auto parts = form.match(value.text());
    if (!parts.hasMatch())
        value.fail("a number or a range such as 1-5 is expected");
    // With "3-7" the last captured group is 2, which gives 3 and 7; with "5" it is 1, so the same
    // number serves as both ends.
    return {parts.captured(1).toInt(), parts.captured(parts.lastCapturedIndex()).toInt()};
}

QString readField(const Source& value)
{
    if (value.text().contains(u';'))
        value.fail("a feedback text cannot hold a semicolon");
    return value.text();
}

/// "3-7", one number, or a list of either.
std::vector<int> readNumbers(const Source& value)
{
    // Source order and repeats are kept: 1-3 and 3 give 1, 2, 3, 3.
    std::vector<int> numbers;
    for (const Source& part : value.list()) {
        const Range range = readRange(part);
        for (int number = range.first; number <= range.last; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

/// The program's types of the table with these sub-types; only those whose answers the table marks chosen, or all.
std::vector<std::pair<int, int>> tableTypes(Ohjelma program, const std::vector<int>& subtypes, bool chosenOnly)
{
    std::vector<std::pair<int, int>> types;
    // A type numbered zero or below for this program is left out.
    for (const Harjoitustyypin_rivi& row : Harjoitustyyppien_taulu)
        for (const int subtype : subtypes)
            if (row.Numero(program) > 0 && (!chosenOnly || row.Valitut.Sisältää(subtype)))
                types.emplace_back(row.Numero(program), subtype);
    return types;
}

/// A rule's types and sub-types: numbers, `valitut` for those whose answers are chosen, or `kaikki` for every type
/// of the program.
std::vector<std::pair<int, int>> readTypes(const Source& rule, Ohjelma program)
{
    const std::vector<int> subtypes = readNumbers(rule["alatyypit"]);
    const Source named = rule["tyypit"];
    // Asked first whether it is a list, so that the words are compared with a single value.
    // Anything but the two words is read as numbers.
    if (!named.isList() && (named.text() == u"valitut" || named.text() == u"kaikki"))
        return tableTypes(program, subtypes, named.text() == u"valitut");
    // The table is not asked here: types 1-2 with sub-types 1 and 3 give (1,1), (1,3), (2,1) and
    // (2,3).
    std::vector<std::pair<int, int>> types;
    for (const int type : readNumbers(named))
        for (const int subtype : subtypes)
            types.emplace_back(type, subtype);
    return types;
}

void packDeductions(Course& course)
{
    Pisteytystaulukko table;
    for (const Source& rule : Source::load(course.sourcePath("scoring/deductions.yaml")).list()) {
        // The row takes these four by position, so their order matters.
        const std::array percents{rule["väärin"].number(), rule["apu"].number(), rule["sanasto"].number(),
                                  rule["kuuntelu"].number()};
        const std::vector<std::pair<int, int>> types = readTypes(rule, course.product.ohjelma);
        // A rule becomes one row for each level and pair: levels 1-2 with four pairs add eight
        // rows.
        for (const int level : readNumbers(rule["taso"]))
            for (const auto& [type, subtype] : types)
                table.Vähennykset.push_back({type, subtype, level, percents});
    }
    course.writeLines(Folder::Data, course.product.Pisteytystiedosto, table.Rivit());
}

void packFeedback(Course& course)
{
    Palautetekstitiedosto file;
    for (const Source& entry : Source::load(course.sourcePath("scoring/feedback.yaml")).list()) {
        const Range scores = readRange(entry["pisteet"]);
        Palauteteksti text{{}, readField(entry["teksti"]), scores.first, scores.last};
        // The link is optional. Where there is one, it is joined before the text into one phrase
        // for the speech, and the clip's number is kept with the entry.
        if (entry.has("linkki")) {
            text.Äänilinkki = readField(entry["linkki"]);
            text.Äänen_numero = course.speech.number({text.Äänilinkki + u' ' + text.Teksti}, Leikelaji::Sana);
        }
        file.Palautetekstit.push_back(text);
    }
    const QString& code = course.product.Tuotekoodi;
    course.writeLines(Folder::Data, "pal" + code + ".khk", file.Rivit(Palautetekstitiedosto::Tuotteen_muoto(code)));
}

void packTopicFeedback(Course& course)
{
    const Source source = Source::load(course.sourcePath("scoring/topic_feedback.yaml"));
    const std::vector<Source> groups = source.list();
    Kumupalautetiedosto file;
    // A group's place in the source is its index in the array, so the counts must agree. The
    // message spells the number out and has to follow the array's size.
    if (groups.size() != file.Kumupalauteryhmät.size())
        source.fail("six groups are expected");
    for (size_t group = 0; group < groups.size(); ++group) {
        for (const Source& sentence : groups[group].list())
            file.Kumupalauteryhmät[group] << sentence.text();
    }
    course.writeLines(Folder::Data, "KumuPal.khk", file.Rivit());
}

void packSpokenHelp(Course& course)
{
    for (const QString& path : course.sourcePaths("scoring", "spoken_help.yaml")) {
        // Loaded inside the loop, so a course without spoken help needs no messages file. A help
        // entry maps a clip number to a message's key, and the clip speaks that message's text.
        const Source messages = Source::load(course.sourcePath("messages/screen_help.yaml"));
        for (const auto& [clip, message] : Source::load(path).entries())
            course.speech.add(Leikelaji::Palaute2, clip.number(), {messages[message.text()].text()});
    }
}

void packFeedbackBackgrounds(Course& course)
{
    const Source source = Source::load(course.sourcePath("scoring/backgrounds.yaml"));
    if (source.list().size() != backgroundCount)
        source.fail("five backgrounds are expected");
    for (const Source& entry : source.list()) {
        // One drawing serves all the backgrounds; an entry gives its colour and angle. The
        // pictures are added in the list's order.
        const QByteArray svg = fillSvg(source.pathBeside("background.svg"),
                                       {{"colour", entry["väri"].text()}, {"angle", entry["kulma"].text()}});
        course.addToPackage("PalPin.KIZ", {}, renderSvg(course.cache, svg, "JPG"));
    }
}

} // namespace

void packScoring(Course& course)
{
    packDeductions(course);
    packFeedback(course);
    packTopicFeedback(course);
    packSpokenHelp(course);
    packFeedbackBackgrounds(course);
}

} // namespace orvi
