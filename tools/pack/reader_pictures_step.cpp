/*
 * Draws the reader's pictures in code and packs them for the editions of the book. The helpers
 * return pictures or SVG bytes; packReaderPictures collects them as named members and writes the
 * package of the boxes, the sign-in package and the enciphered help text. The sign-in package also
 * takes in the contents page from Sisällyksen_kuva. packReaderSkins writes one package for each
 * skin and shares only the helpers and colours with the first step. Both steps do nothing when the
 * product's subject has no edition.
 */
#include "framework/content/edition.h"
#include "pack/drawing.h"
#include "pack/source.h"
#include "pack/steps.h"
#include "platform/base/cipher.h"
#include "platform/base/package.h"
#include "platform/base/text.h"
#include "platform/richtext/markup.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The pictures of the reader's boxes and sign-in window, drawn here in the reader's colours.

namespace orvi {
namespace {

// Muste, Paperi and the green repeat the values of reader_layout.h. The contents page is drawn
// with those and lands in the same sign-in package, so a colour changed here has to change there
// too.
const QColor Muste("#1F2A44");
const QColor Paperi("#FAF7F0");
const QColor Lukumo("#C0762B");
const QColor Läpinäkyvä_vihreä(0, 255, 0);

// A ground that runs from ylä at the top to ala at the bottom; the same colour twice gives a flat
// one, as Nappi uses. RGB32 keeps no transparency, so what is painted on it later blends into
// opaque pixels.
QImage Pohja(QSize koko, const QColor& ylä, const QColor& ala)
{
    QImage kuva(koko, QImage::Format_RGB32);
    QPainter piirtäjä(&kuva);
    QLinearGradient liuku(0, 0, 0, koko.height());
    liuku.setColorAt(0, ylä);
    liuku.setColorAt(1, ala);
    piirtäjä.fillRect(kuva.rect(), liuku);
    return kuva;
}

/// A flat button with its word: 0 normal, 1 pressed, 2 not available.
QImage Nappi(const QString& teksti, int tila)
{
    QImage kuva = Pohja({120, 36}, Paperi, Paperi);
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    // darker(135) divides the brightness by 1.35. A state other than 0 and 1 falls through to the
    // grey.
    const QColor väri = tila == 0 ? Lukumo : tila == 1 ? Lukumo.darker(135) : QColor("#B9B3A8");
    piirtäjä.setPen(Qt::NoPen);
    piirtäjä.setBrush(väri);
    // The face leaves two pixels free on each side of 120 by 36. Pressed, it starts at 3 and ends
    // at 35, still inside the picture; the word is centred in the same rectangle below and so
    // moves with it.
    piirtäjä.drawRoundedRect(QRectF(2, tila == 1 ? 3 : 2, 116, 32), 8, 8);
    QFont fontti("Liberation Sans");
    fontti.setPixelSize(15);
    fontti.setBold(true);
    piirtäjä.setFont(fontti);
    piirtäjä.setPen(Qt::white);
    piirtäjä.drawText(QRectF(2, tila == 1 ? 3 : 2, 116, 32), Qt::AlignCenter, teksti);
    return kuva;
}

// An icon on opaque white, for the BMP members. The navigation trees' icons skip this and go from
// drawIcon straight to PNG, which keeps their transparency.
QImage Kuvake(const QString& nimi, const QColor& väri, int sivu = 32)
{
    QImage kuva(sivu, sivu, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    // The temporary painter ends with this statement, so nothing paints on kuva any more when it
    // is returned.
    QPainter(&kuva).drawImage(0, 0, drawIcon(nimi, sivu, väri));
    return kuva;
}

/// The eraser on the pure green that the tool box leaves out.
QImage Kumi()
{
    // Starts transparent so that onKeyColour can tell drawn pixels from empty ones. Drawn straight
    // on green, the smoothed edges would mix into greens that are not the pure key colour.
    QImage kuva(32, 32, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre first makes the rotation turn about the middle of the
    // picture. Around it the pink part runs from -12 to 3 and the white one from 3 to 12.
    piirtäjä.translate(16, 16);
    piirtäjä.rotate(-35);
    piirtäjä.setPen(QPen(Muste, 1.5));
    piirtäjä.setBrush(QColor("#F2A7B5"));
    piirtäjä.drawRoundedRect(QRectF(-12, -6, 15, 12), 2, 2);
    piirtäjä.setBrush(Qt::white);
    piirtäjä.drawRoundedRect(QRectF(3, -6, 9, 12), 2, 2);
    piirtäjä.end();
    // It lies in the tool box's white well.
    return onKeyColour(kuva, Qt::white, Läpinäkyvä_vihreä);
}

// The view box equals the size, so one unit of the content is one pixel. The content goes in last,
// because a later arg() would replace a place marker inside it; it is inserted unescaped and must
// already be valid markup.
QByteArray Svg(int leveys, int korkeus, const QString& sisältö)
{
    return QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>%3</svg>")
        .arg(leveys)
        .arg(korkeus)
        .arg(sisältö)
        .toUtf8();
}

/// The book of an edition as a pupil knows it.
QString Kirjan_nimi(const Painos& painos)
{
    // A Kieli other than "suomikir" gets the grammar book's name, so a further kind of book needs
    // its own case here.
    return painos.Kieli == "suomikir" ? "Kirjallisuuden oppikirja" : "Kieliopin oppikirja";
}

/// The reader's name, and under it which book this is, above the middle where the sign-in panel stands.
QImage Otsikkotausta(QSize koko, const QString& otsikko, const QString& alaotsikko = {})
{
    QImage kuva = Pohja(koko, Paperi, QColor("#F1E6D6"));
    QPainter piirtäjä(&kuva);
    piirtäjä.setRenderHint(QPainter::Antialiasing);
    piirtäjä.fillRect(QRect(0, 0, koko.width(), 8), Lukumo);
    // Without a title only the ground and the band are drawn, even if a subtitle is given.
    if (otsikko.isEmpty())
        return kuva;
    QFont fontti("Liberation Sans");
    fontti.setPixelSize(koko.height() / 8);
    fontti.setBold(true);
    piirtäjä.setFont(fontti);
    piirtäjä.setPen(Muste);
    // High enough that the sign-in box, which stands on the lower half of a low screen, leaves the book's name free.
    const QRect yläosa = kuva.rect().adjusted(0, 0, 0, -koko.height() * 45 / 100);
    piirtäjä.drawText(yläosa, Qt::AlignCenter, otsikko);
    if (!alaotsikko.isEmpty()) {
        fontti.setPixelSize(koko.height() / 24);
        fontti.setBold(false);
        piirtäjä.setFont(fontti);
        piirtäjä.setPen(Lukumo.darker(120));
        // At a height of 1200 the title is 150 pixels high and centred near 330; the shift of 133
        // puts the 50-pixel subtitle's centre near 463, clear below it.
        piirtäjä.drawText(yläosa.translated(0, koko.height() / 9), Qt::AlignCenter, alaotsikko);
    }
    return kuva;
}

} // namespace

// Each package is gathered in memory and written whole. The edition's Kieli chooses the book's
// name and names the title member, and its Koodi becomes the extension of the sign-in package.
void packReaderPictures(Course& course)
{
    const Painos* painos = Hae_painos(course.product.Oppiaineen_tunnus);
    if (!painos)
        return;
    std::vector<Ohjelmapaketti::Member> yhteiset{
        {"tausta.jpg", encodePicture(Pohja({420, 220}, Paperi, QColor("#F1E6D6")), "JPG")}};
    for (const char* nappi : {"ok", "peruuta", "ei", "kyllä"}) {
        const QString sana = QString::fromUtf8(nappi);
        // The word is both the member's name and the label: "peruuta" gives peruuta_a.jpg with
        // "Peruuta" on it. Only "ok" is set in capitals throughout.
        const QString teksti = sana == "ok" ? "OK" : sana.left(1).toUpper() + sana.mid(1);
        yhteiset.push_back({sana + "_a.jpg", encodePicture(Nappi(teksti, 0), "JPG")});
        yhteiset.push_back({sana + "_b.jpg", encodePicture(Nappi(teksti, 1), "JPG")});
    }
    const std::pair<const char*, const char*> kuvakkeet[] = {
        {"question.bmp", "help"}, {"info.bmp", "info"}, {"exclamation.bmp", "warning"}, {"critical.bmp", "error"}};
    // nimi is a plain char pointer, so it becomes a QString before the comparison; == on the
    // pointers would compare addresses, not text.
    for (const auto& [nimi, kuvake] : kuvakkeet)
        yhteiset.push_back(
            {nimi, encodePicture(Kuvake(kuvake, QString(nimi) == "critical.bmp" ? QColor("#B3261E") : Lukumo), "BMP")});
    yhteiset.push_back({"kumi.bmp", encodePicture(Kumi(), "BMP")});
    // The navigation trees' icons, with their own transparency.
    const std::pair<const char*, const char*> puun_kuvakkeet[] = {
        {"salama", "bolt"},    {"info", "info"},    {"question", "help"},   {"exclamation", "warning"},
        {"critical", "error"}, {"kiinni", "book"},  {"auki", "menu_book"},  {"sivu", "description"},
        {"kuva", "image"},     {"sisällys", "toc"}, {"lt", "sticky_note_2"}};
    for (const auto& [nimi, kuvake] : puun_kuvakkeet)
        yhteiset.push_back(
            {"puu_" + QString::fromUtf8(nimi) + ".png",
             encodePicture(drawIcon(kuvake, 32, QString(nimi) == "critical" ? QColor("#B3261E") : Muste), "PNG")});
    yhteiset.push_back({"checkbox_a.bmp", encodePicture(Kuvake("check_box_outline_blank", Muste, 16), "BMP")});
    yhteiset.push_back({"checkbox_b.bmp", encodePicture(Kuvake("check_box", Muste, 16), "BMP")});
    // Unlike the other buttons in this package, this one also has the state for not available.
    yhteiset.push_back({"sulje_a.jpg", encodePicture(Nappi("Sulje", 0), "JPG")});
    yhteiset.push_back({"sulje_b.jpg", encodePicture(Nappi("Sulje", 1), "JPG")});
    yhteiset.push_back({"sulje_c.jpg", encodePicture(Nappi("Sulje", 2), "JPG")});
    yhteiset.push_back({"tietoja_a.jpg", encodePicture(Nappi("Tietoja", 0), "JPG")});
    yhteiset.push_back({"tietoja_b.jpg", encodePicture(Nappi("Tietoja", 1), "JPG")});
    // This member and the next hold SVG text, not metafile data, whatever their extension says.
    yhteiset.push_back({"end.wmf", Svg(48, 12, "<rect x='4' y='3' width='40' height='6' rx='3' fill='#C0762B'/>")});
    yhteiset.push_back({"otsikko_" + painos->Kieli + ".wmf",
                        Svg(600, 40,
                            "<rect width='600' height='4' y='34' fill='#C0762B'/><text x='0' y='26' "
                            "font-family='Liberation Sans' font-size='20' fill='#1F2A44'>" +
                                Kirjan_nimi(*painos) + " – Lukumo</text>")});
    course.write(Folder::BookPictures, "BFinCommon.ozz", Ohjelmapaketti::write(yhteiset));

    std::vector<Ohjelmapaketti::Member> kirjautuminen{
        {"starttausta.jpg", encodePicture(Otsikkotausta({640, 400}, "Lukumo"), "JPG")},
        // Stretched over the whole screen: drawn at full-HD size, so that its title is sharp on the screens of a
        // class, which only ever shrink it.
        {"tausta.jpg", encodePicture(Otsikkotausta({1920, 1200}, "Lukumo", Kirjan_nimi(*painos)), "JPG")},
        {"kehystausta.jpg", encodePicture(Pohja({460, 320}, Qt::white, Paperi), "JPG")},
    };
    const std::pair<const char*, const char*> napit[] = {{"ok", "OK"},         {"peruuta", "Peruuta"},
                                                         {"uusi", "Uusi"},     {"muuta", "Muuta"},
                                                         {"olemus", "Olemus"}, {"lopeta", "Lopeta"}};
    // The state gives the letter: 0 is a, 1 is b and 2 is c, so "uusi" becomes uusi_a.jpg,
    // uusi_b.jpg and uusi_c.jpg.
    for (const auto& [nimi, teksti] : napit)
        for (int tila = 0; tila < 3; ++tila)
            kirjautuminen.push_back(
                {QString(nimi) + u'_' + QChar(u'a' + tila) + ".jpg", encodePicture(Nappi(teksti, tila), "JPG")});
    // The skin tree's pictures: a title's group, and a skin under it.
    kirjautuminen.push_back({"puu_parent.png", encodePicture(drawIcon("folder", 16, Muste), "PNG")});
    kirjautuminen.push_back({"puu_skini.png", encodePicture(drawIcon("palette", 16, Muste), "PNG")});
    // Sisällyksen_kuva throws when a chapter has too many sections or a section's title is too
    // wide. The sign-in package is then not written, though BFinCommon.ozz already is.
    for (Ohjelmapaketti::Member& jäsen : Sisällyksen_kuva(course))
        kirjautuminen.push_back(std::move(jäsen));
    course.write(Folder::BookPictures, "BLogin." + painos->Koodi, Ohjelmapaketti::write(kirjautuminen));
    course.write(Folder::Program, "RULOK.HLP",
                 SalaaTeksti(markupToRtf(readSourceText(course.sourcePath("manual/lukumo.md")), Markup::Markdown)));
}

// Writes all three skins whichever edition the product has. A package holds the member that names
// the skin, a preview, and then what Lukijan_olemus makes from the same colours.
void packReaderSkins(Course& course)
{
    if (!Hae_painos(course.product.Oppiaineen_tunnus))
        return;
    struct Olemus {
        const char* paketti;
        const char* nimi;
        const char* otsikko;
        QColor ylä;
        QColor ala;
        QColor korostus;
        int työkalujen_suunta;
        int äänityksen_suunta;
    };
    // The two editions' own skins share a title, so the chooser shows two groups.
    const Olemus olemukset[] = {
        {"bsuomikir.ozp", "Suomi kirjallisuus", "Lukumo", Paperi, QColor("#EAD9C2"), Lukumo, 1, 4},
        {"bsuomi.ozp", "Suomi", "Lukumo", QColor("#EEF3FA"), QColor("#CBDAEE"), QColor("#2F5D9B"), 3, 1},
        {"bilta.ozp", "Ilta", "Tummat", QColor("#2B3550"), QColor("#1F2A44"), QColor("#B8642A"), 2, 4},
    };
    for (const Olemus& olemus : olemukset) {
        // A miniature of the reader: the accent as a bar along the top, a lighter panel at the
        // left and lines standing for text beside it.
        QImage esikatselu = Pohja({167, 133}, olemus.ylä, olemus.ala);
        QPainter piirtäjä(&esikatselu);
        piirtäjä.fillRect(QRect(0, 0, 167, 10), olemus.korostus);
        piirtäjä.fillRect(QRect(8, 18, 44, 107), olemus.ylä.lighter(104));
        // The lower ground colour decides whether the skin counts as dark. #1F2A44 has a lightness
        // near 50 and gets pale lines; #EAD9C2, at 214, gets dark ones.
        piirtäjä.setPen(olemus.ala.lightness() < 128 ? Paperi : Muste);
        // The right ends step through 156, 142 and 128 and then repeat, like ragged text; the six
        // rows stand at 26 to 106.
        for (int rivi = 0; rivi < 6; ++rivi)
            piirtäjä.drawLine(62, 26 + rivi * 16, 156 - (rivi % 3) * 14, 26 + rivi * 16);
        piirtäjä.end();
        // The name and the group's title make the member's name, as "Ilta - Tummat.dat", while its
        // content is the name alone.
        const QString tunniste = QString::fromUtf8(olemus.nimi) + " - " + QString::fromUtf8(olemus.otsikko) + ".dat";
        std::vector<Ohjelmapaketti::Member> jäsenet{{tunniste, encode(QString::fromUtf8(olemus.nimi))},
                                                    {"esikatselu.jpg", encodePicture(esikatselu, "JPG")}};
        for (Ohjelmapaketti::Member& jäsen : Lukijan_olemus(olemus.ylä, olemus.ala, olemus.korostus,
                                                            olemus.työkalujen_suunta, olemus.äänityksen_suunta))
            jäsenet.push_back(std::move(jäsen));
        course.write(Folder::BookSkins, olemus.paketti, Ohjelmapaketti::write(jäsenet));
    }
}

} // namespace orvi
