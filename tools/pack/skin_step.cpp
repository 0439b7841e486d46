/*
 * Draws the toolbar skins, the menu backgrounds and the product's logo from SVG drawings and
 * icons, and writes the manual as RTF. A skin or background first gets a palette, built from the
 * product's accent colour and the source's own names; its drawings are filled with that, rendered
 * at scales 1 and 2 and added to a package through the shared Course. A skin's preview is composed
 * from its finished double-size sheets, so it comes after them.
 */
#include "framework/toolbar/elements.h"
#include "pack/drawing.h"
#include "pack/steps.h"
#include "pack/tints.h"
#include "platform/base/cipher.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/richtext/markup.h"
#include "platform/ui/colours.h"
#include "platform/ui/pictures.h"

#include <QBuffer>
#include <QPainter>

namespace orvi {
namespace {

// The icon sheet is one row of square cells; a 29 pixel icon in a 41 pixel cell leaves a margin of
// 6 on every side.
constexpr int iconCell = 41;
constexpr int iconSide = 29;
constexpr QSize previewSize(480, 300);
constexpr QSize backgroundSize(1600, 1000);

/// Every picture goes in twice: as "name.ext", and as "name@2x.ext" for dense screens.
QString memberName(QString name, int scale)
{
    return scale == 1 ? name : name.insert(name.lastIndexOf(u'.'), "@2x");
}

QByteArray svgSource(const Source& source, const QString& name, const Palette& palette)
{
    return palette.fill(source.pathBeside(name), [](QColor colour) { return colour.name(); }).toUtf8();
}

QImage drawSheet(const Source& source, const QString& name, const Palette& palette, QSize size)
{
    return decodePicture(svgSource(source, name, palette), name, size);
}

/// At full quality, so that the cells of a sheet do not bleed into one another.
QByteArray encodeSheet(const QImage& sheet)
{
    QBuffer buffer;
    sheet.save(&buffer, "JPG", 100);
    return buffer.data();
}

QColor readColour(const Source& value, const Palette& palette)
{
    const QColor colour = palette.colour(value.text());
    if (!colour.isValid())
        value.fail("no such colour");
    return colour;
}

Palette readPalette(const Course& course, const Source& source)
{
    Palette palette(course.product.Korostusväri);
    // Each colour is looked up in the palette as built so far, so an entry can use a name defined
    // before it, but not one that comes after.
    for (const auto& [name, value] : source["värit"].entries())
        palette.define(name.text(), readColour(value, palette));
    return palette;
}

QImage drawIcons(const Source& icons, const Palette& palette, int scale)
{
    const auto cells = icons.list();
    if (sizeOf(cells) != Kuvakkeita)
        icons.fail(QString("%1 icons are expected").arg(Kuvakkeita));
    QImage sheet(QSize(Kuvakkeita * iconCell, iconCell) * scale, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    constexpr int margin = (iconCell - iconSide) / 2;
    for (int i = 0; i < Kuvakkeita; ++i) {
        const auto icon = cells[i].list();
        painter.drawImage(QPoint(i * iconCell + margin, margin) * scale,
                          drawIcon(icon.front().text(), iconSide * scale, readColour(icon.back(), palette)));
    }
    return sheet;
}

QImage maskOf(const QImage& icons)
{
    // The alpha bytes are read again as grey levels: opaque becomes 255, white, and clear becomes
    // 0, black. The wrapping image does not own those bytes, so copy() has to take them before
    // `alpha` goes out of scope.
    const QImage alpha = icons.convertToFormat(QImage::Format_Alpha8);
    return QImage(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(), QImage::Format_Grayscale8)
        .copy();
}

struct Sheets {
    QImage row, info, caption, icons;
};

/// A little window in the skin, from the double-size sheets.
QImage drawPreview(const Sheets& sheets)
{
    QImage preview(previewSize, QImage::Format_RGB32);
    preview.fill(paperColour);
    QPainter painter(&preview);
    // From here on coordinates are in single-size pixels, in which the preview is 240 by 150.
    painter.scale(2, 2);
    // Sheet and painter are both doubled, so pixels are copied one to one unless stretched: from
    // 81, width 20 and x 214 take sheet pixels 162 to 201 and put them at 428 to 467.
    const auto copy = [&](const QImage& sheet, int from, int width, int x, int y, int stretchedTo = 0) {
        painter.drawImage(QRect(x, y, std::max(width, stretchedTo), sheet.height() / 2), sheet,
                          QRect(2 * from, 0, 2 * width, sheet.height()));
    };
    // Narrow slices are stretched over the full width first, and the fixed parts are laid over
    // them. The info bar ends at 56 + 41 = 97, where the button row starts, and that ends at 97 +
    // 53 = 150, the bottom edge.
    copy(sheets.caption, 0, 1, 0, 0, 240);
    copy(sheets.caption, 81, 20, 214, 0);
    copy(sheets.info, 8, 3, 0, 56, 240);
    copy(sheets.info, 109, 11, 9, 56);
    // This middle piece fills the room between the two end pieces: 9 + 11 = 20, and 20 + 200 =
    // 220.
    copy(sheets.info, 131, 2, 20, 56, 200);
    copy(sheets.info, 120, 11, 220, 56);
    copy(sheets.row, 171, 77, 0, 97, 240);
    int x = 7;
    for (const Kuvake icon : {Kuvake::Palaa, Kuvake::Oppikirja, Kuvake::Apuohje, Kuvake::Asetukset}) {
        copy(sheets.row, 0, 57, x, 97);
        // Kuvake counts from 1, the sheet's cells from 0.
        copy(sheets.icons, (int(icon) - 1) * iconCell, iconCell, x + 7, 100);
        x += 57;
    }
    return preview;
}

void addName(Course& course, const QString& package, const Source& source)
{
    course.addToPackage(package, "nimi.txt", SalaaTeksti(encode(source["nimi"].text())));
}

void packSkin(Course& course, const Source& skin, const Source& icons)
{
    const Palette palette = readPalette(course, skin);
    const QString package = skin["tiedosto"].text() + ".kpz";
    // Declared outside the loop because drawPreview needs the double-size sheets that the last
    // pass leaves here; scale 2 must stay last.
    Sheets sheets;
    for (const int scale : {1, 2}) {
        sheets = {drawSheet(skin, "palkki.svg", palette, QSize(278, 53) * scale),
                  drawSheet(skin, "infobar.svg", palette, QSize(361, 41) * scale),
                  drawSheet(skin, "captionbar.svg", palette, QSize(121, 40) * scale), drawIcons(icons, palette, scale)};
        const std::pair<QString, QByteArray> members[] = {
            {"palkki.jpg", encodeSheet(sheets.row)},
            {"infobar.jpg", encodeSheet(sheets.info)},
            {"captionbar.jpg", encodeSheet(sheets.caption)},
            {"ikonit.bmp", encodePicture(sheets.icons, "BMP")},
            {"ikonit maski.bmp", encodePicture(maskOf(sheets.icons), "BMP")}};
        for (const auto& [name, bytes] : members)
            course.addToPackage(package, memberName(name, scale), bytes);
    }
    course.addToPackage(package, "esikatselu.jpg", encodePicture(drawPreview(sheets), "JPG"));
    addName(course, package, skin);
}

void packMenuBackground(Course& course, const Source& background)
{
    const QString package = background["tiedosto"].text() + ".ppz";
    const Palette palette = readPalette(course, background);
    // The first picture's filled drawing is kept for the preview, whose 480 by 300 has the same
    // proportions as 1600 by 1000.
    QByteArray first;
    for (const auto& [name, file] : background["kuvat"].entries()) {
        const QByteArray svg = svgSource(file, file.text(), palette);
        if (first.isEmpty())
            first = svg;
        for (const int scale : {1, 2})
            course.addToPackage(package, memberName(name.text() + ".jpg", scale),
                                renderSvg(course.cache, svg, "JPG", backgroundSize * scale));
    }
    course.addToPackage(package, "esikatselu.jpg", renderSvg(course.cache, first, "JPG", previewSize));
    addName(course, package, background);
}

void packLogo(Course& course, const Source& logos)
{
    const Tuote& product = course.product;
    const QString glyph = logos[product.Ohjelman_otsikko.toLower()].text();
    for (const int scale : {1, 2}) {
        QImage logo = drawSheet(logos, "logo.svg", Palette(product.Korostusväri), QSize(46, 28) * scale);
        // The temporary painter ends with this statement, so the logo is finished before it is
        // encoded.
        QPainter(&logo).drawImage(QPoint(16, 4) * scale, drawIcon(glyph, 20 * scale, product.Korostusväri));
        course.addToPackage("ik.kiz", memberName(product.Tuoteosio + ".jpg", scale), encodeSheet(logo));
    }
}

} // namespace

void packSkins(Course& course)
{
    const Source source = Source::load(course.sourcePath("skins/skins.yaml"));
    for (const Source& skin : source["painikepalkit"].list())
        packSkin(course, skin, source["kuvakkeet"]);
    for (const Source& background : source["valikkokuvat"].list())
        packMenuBackground(course, background);
    packLogo(course, source["logot"]);
}

void packManual(Course& course)
{
    QString text = readSourceText(course.sourcePath("manual.md"));
    // Put in before the conversion, so that the workbook's Markdown is converted with the rest.
    text.replace("{{workbook}}", readSourceText(course.sourcePath("manual/workbook.md")));
    course.write(Folder::Program, course.product.Ohjekirja, SalaaTeksti(markupToRtf(text, Markup::Markdown)));
}

} // namespace orvi
