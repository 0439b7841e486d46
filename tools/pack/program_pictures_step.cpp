/*
 * Colours one headphones SVG in two ways, a pale disc with blue cups and a blue disc with white
 * cups, and adds both renderings to Sovellus.KIZ as JPG members.
 */
#include "pack/drawing.h"
#include "pack/steps.h"

namespace orvi {

void packProgramPictures(Course& course)
{
    const auto addHeadphones = [&course](const QString& member, const std::map<QString, QString>& colours) {
        const QByteArray svg = fillSvg(course.sourcePath("pictures/headphones.svg"), colours);
        course.addToPackage("Sovellus.KIZ", member, renderSvg(course.cache, svg, "JPG"));
    };
    addHeadphones("KUULOKKEET1.JPG", {{"disc", "#E3EEF9"}, {"band", "#1F2A44"}, {"cups", "#2F6FB0"}});
    addHeadphones("KUULOKKEET2.JPG", {{"disc", "#2F6FB0"}, {"band", "#E3EEF9"}, {"cups", "#FFFFFF"}});
}

} // namespace orvi
