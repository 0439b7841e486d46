/*
 * Draws the pictures that the gap exercises of a course share and hands them to the course as
 * encoded bytes. packGapPictures chooses names, captions and colours; the two helpers each paint
 * into a QImage and encode it, keeping no state between calls. The course rules decide which set
 * of link buttons is written, while the other pictures are added either way.
 */
#include "pack/drawing.h"
#include "pack/steps.h"
#include "platform/ui/fonts.h"

#include <QPainter>

namespace orvi {

namespace {

/// Link pictures are drawn this much finer than they show, since the text is zoomed.
constexpr int fineness = 3;
// About 96 dots to the inch. Multiplied by the same factor as the pixels, it lets a 150 by 38
// button keep that size although it is stored as 450 by 114.
constexpr int dotsPerMetre = 3780;

/// A pill with an icon and a caption, `size` in logical pixels.
QByteArray drawButton(QSize size, const QString& icon, const QString& caption, const QColor& colour, bool filled)
{
    QImage picture(size * fineness, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(fineness, fineness);
    // Inset by one so that the outline is not cut at the picture's edge. A height of 38 gives a
    // pill 36 high, a corner radius of 18 and an icon 27 wide.
    const QRectF pill = QRectF({}, size).adjusted(1, 1, -1, -1);
    const double side = pill.height();
    const QColor ink = filled ? QColor(Qt::white) : colour;
    painter.setPen(QPen(colour, 1));
    painter.setBrush(filled ? colour : QColor(Qt::white));
    painter.drawRoundedRect(pill, side / 2, side / 2);
    painter.drawImage(QRectF(0.35 * side, 1 + 0.125 * side, 0.75 * side, 0.75 * side), drawIcon(icon, 96, ink));
    QFont font = sansFont(10, true);
    font.setPixelSize(qRound(0.5 * side));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(pill.adjusted(side, 0, -0.3 * side, 0), Qt::AlignCenter, caption);
    // Painting has to end before the image is changed and encoded.
    painter.end();
    picture.setDotsPerMeterX(fineness * dotsPerMetre);
    picture.setDotsPerMeterY(fineness * dotsPerMetre);
    return encodePicture(picture, "JPG");
}

/// A pale wash of the program's colour.
QByteArray drawPanel(const QColor& colour)
{
    QImage picture(120, 480, QImage::Format_RGB32);
    QLinearGradient wash(0, 0, 0, picture.height());
    wash.setColorAt(0, QColor::fromHslF(colour.hslHueF(), 0.45F, 0.91F));
    wash.setColorAt(1, QColor::fromHslF(colour.hslHueF(), 0.40F, 0.78F));
    // The temporary painter is gone at the end of this statement, before the image is encoded.
    QPainter(&picture).fillRect(picture.rect(), wash);
    return encodePicture(picture, "JPG");
}

} // namespace

void packGapPictures(Course& course)
{
    const QColor colour = course.product.Korostusväri;
    const QByteArray closed = drawButton({150, 38}, "expand_more", "Lisäohje", colour, false);
    const QByteArray open = drawButton({150, 38}, "expand_less", "Lisäohje", colour, true);
    std::map<QString, QByteArray> links{{"JVAukko.jpg", closed}, {"alas.jpg", closed}, {"ylös.jpg", open}};
    // Replaces the whole map, so the default names are not written for this look.
    if (course.rules.literatureLook)
        links = {{"pic1.jpg", closed},
                 {"pic2.jpg", open},
                 {"pic3.jpg", drawButton({214, 34}, "check", "Harjoitus on valmis", colour, true)},
                 {"pic4.jpg", drawButton({224, 34}, "edit", "Muokkaa harjoitusta", colour, false)}};
    for (const auto& [name, bytes] : links)
        course.write(Folder::Pictures, name, bytes);

    // The side panel shows the first surface, the word book any of the five.
    for (const QColor& tint :
         {QColor(colour), QColor("#2F9AA8"), QColor("#3E8E4F"), QColor("#6B5FB5"), QColor("#C0762B")})
        course.addToPackage("AukPin.KIZ", {}, drawPanel(tint));
    course.addToPackage("Sääntö.KIZ", "video kutsu.jpg", drawButton({114, 38}, "volume_off", "Hiljaa", colour, false));
    course.addToPackage("Optt.KIZ", {}, encodePicture(drawEmoji("🦉", 256), "PNG"));
}

} // namespace orvi
