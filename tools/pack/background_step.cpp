/*
 * Turns each YAML source into one package of rendered JPEGs, a preview and an enciphered name,
 * gathering the filled drawings first so that their number is checked before any is added.
 */
#include "pack/drawing.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"

#include <QFileInfo>

namespace orvi {

/// Each source is one exercise-background package: its name and ten pictures, each a drawing in two colours.
void packBackgrounds(Course& course)
{
    for (const QString& path : course.sourcePaths("backgrounds", "*.yaml")) {
        const Source source = Source::load(path);
        // baseName() stops at the first dot, so "a.b.yaml" gives "a.ttz", the same package as
        // "a.yaml".
        const QString package = QFileInfo(path).baseName() + ".ttz";
        std::vector<QByteArray> drawings;
        for (const Source& picture : source["kuvat"].list())
            drawings.push_back(fillSvg(picture.pathBeside(picture["pohja"].text()),
                                       {{"top", picture["ylä"].text()}, {"bottom", picture["ala"].text()}}));
        if (drawings.size() != 10)
            source["kuvat"].fail("ten pictures are expected");
        for (const QByteArray& svg : drawings)
            course.addToPackage(package, {}, renderSvg(course.cache, svg, "JPG"));
        // The preview is the first picture, rendered again from its SVG at 480 by 300 rather than
        // scaled from the JPEG.
        course.addToPackage(package, "esikatselu.jpg", renderSvg(course.cache, drawings.front(), "JPG", {480, 300}));
        course.addToPackage(package, "nimi.txt", SalaaTeksti(encode(source["nimi"].text())));
    }
}

} // namespace orvi
