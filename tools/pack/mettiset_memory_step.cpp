// The memory game's pairs.

#include "pack/mettiset_steps.h"

namespace orvi {

QStringList memoryGameLines(Course& course, const Source& source, const std::map<QString, Source>& boards)
{
    const auto side = [&course](const Source& value) {
        if (!value.isText())
            return QString::number(course.wordPicture(value["kuva"]));
        // The game splits a pair at its ";", and takes a side that begins before "A" for a picture's number.
        if (value.text().contains(u';') || value.text().isEmpty() || value.text().front() < u'A')
            value.fail("a word of the memory game begins with a letter and holds no \";\"");
        return value.text();
    };
    QStringList lines;
    QStringList paired;
    for (const Source& section : source.list()) {
        const QString board = section["jakso"].text();
        if (!boards.contains(board))
            section["jakso"].fail("the memory game's pairs belong to a section with a board, as \"6:2\"");
        if (paired.contains(board))
            section["jakso"].fail("this section has its pairs already");
        paired << board;
        lines << QString("[%1]").arg(board);
        const auto blocks = section.list("lohkot");
        if (blocks.empty() || blocks.size() > 2)
            section.fail("a section of the memory game has one or two blocks of pairs");
        for (const Source& block : blocks) {
            lines << QString();
            for (const Source& pair : block.list()) {
                const auto sides = pair.list();
                if (sides.size() != 2)
                    pair.fail("a pair has two sides");
                lines << side(sides[0]) + ";" + side(sides[1]);
            }
        }
        lines << QString();
    }
    // A pupil who earns the game of a section without pairs would be told that it cannot be played.
    for (const auto& [board, section] : boards)
        if (!paired.contains(board))
            section.fail("section " + board + " has no pairs for its memory game under \"muistipeli\"");
    return lines;
}

} // namespace orvi
