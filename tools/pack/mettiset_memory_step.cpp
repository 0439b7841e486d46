// The memory game's pairs.

#include "pack/mettiset_steps.h"

namespace orvi {

QStringList memoryGameLines(Course& course, const Source& source)
{
    const auto side = [&course](const Source& value) {
        return value.isText() ? value.text() : QString::number(course.wordPicture(value["kuva"]));
    };
    QStringList lines;
    for (const Source& section : source.list()) {
        lines << QString("[%1]").arg(section["jakso"].text());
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
    return lines;
}

} // namespace orvi
