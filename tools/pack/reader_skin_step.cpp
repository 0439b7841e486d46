#include "framework/content/edition.h"
#include "pack/drawing.h"
#include "pack/reader_layout.h"
#include "pack/source.h"
#include "pack/steps.h"
#include "platform/base/package.h"
#include "platform/base/text.h"

#include <QLinearGradient>
#include <QPainter>

// The reader's skins: the window's pictures and the skin.ini that places every control on them, drawn from one
// layout, so that a button's looks, cut from the whole pictures, fall where the skin puts the button. The layout is
// in the pixels of the pictures' one size, 1280 x 1024; skin.ini turns it into shares of the window.

namespace orvi {

using namespace lukijan_asettelu;

namespace {

struct Värit {
    QColor ylä;      ///< the background's top
    QColor ala;      ///< and bottom
    QColor korostus; ///< title band and chosen things
    QColor nappi;    ///< button faces
    QColor kuvake;   ///< icons on them
    QColor teksti;   ///< text on the background
};

/// A control of the layout, in the pixels of its area's picture.
struct Paikka {
    const char* nimi;
    int indeksi;
    QRect ruutu;
    const char* kuvake;     ///< a Material icon, or empty
    const char* teksti;     ///< a caption drawn on the button, or empty
    const char* vihje = ""; ///< its tooltip, where the skin gives one
};

// The window background's area.
const Paikka Ikkunan_paikat[] = {
    {"Pic_Info", -1, {1086, 8, 36, 30}, "info_outline", ""},
    {"Pic_Minimize", -1, {1130, 8, 36, 30}, "minimize", ""},
    {"Pic_Maximize", -1, {1174, 8, 36, 30}, "crop_square", ""},
    {"Pic_Poistu", -1, {1218, 8, 46, 30}, "close", ""},
    {"Pic_Tab1", -1, {24, 56, 66, 60}, "", "1"},
    {"Pic_Tab2", -1, {96, 56, 66, 60}, "", "2"},
    {"Pic_Tab3", -1, {168, 56, 66, 60}, "", "3"},
    {"Pic_NaviB_Vasen", -1, {476, 60, 56, 52}, "arrow_back", ""},
    {"Pic_NaviB_Ylös", -1, {538, 60, 56, 52}, "expand_less", ""},
    {"Pic_NaviB_Keski", -1, {600, 60, 80, 52}, "menu_book", ""},
    {"Pic_NaviB_Alas", -1, {686, 60, 56, 52}, "expand_more", ""},
    {"Pic_NaviB_Oikea", -1, {748, 60, 56, 52}, "arrow_forward", ""},
    {"Pic_Nappi1", -1, {930, 56, 74, 60}, "edit", "Työkalut"},
    {"Pic_Nappi2", -1, {1010, 56, 74, 60}, "print", "Tulosta"},
    {"Pic_Nappi5", -1, {1090, 56, 74, 60}, "help_outline", "Ohje"},
    {"Pic_Nappi8", -1, {1170, 56, 74, 60}, "mic", "Äänitys"},
    {"Pic_Scrolli_ylös", -1, {1226, 128, 34, 30}, "keyboard_arrow_up", ""},
    {"Pic_Scrolli_alas", -1, {1226, 966, 34, 30}, "keyboard_arrow_down", ""},
    {"Pic_KokoNuoli", -1, {1248, 998, 28, 24}, "open_in_full", ""},
};
const QRect Otsikko(180, 8, 880, 30);
const QRect Kirja_alue(24, 128, 1192, 868); ///< the frame around the book
const QRect Vierityspalkki(1226, 160, 34, 804);

// The tool box: its own pictures, stretched over it.
const QRect Työkalulaatikko(40, 902, 720, 84);
const QColor Kynävärit[] = {QColor(255, 235, 59),  QColor(129, 212, 250), QColor(165, 214, 167),
                            QColor(248, 187, 208), QColor(255, 204, 128), QColor(206, 147, 216)};
constexpr int Kyniä = 6; // and the eraser after them
const Paikka Työkalujen_paikat[] = {
    {"Pic_Työkalu_Kynä", -1, {556, 22, 40, 40}, "edit", "", "Korostuskynät"},
    {"Pic_Työkalu_Muisti", -1, {600, 22, 40, 40}, "sticky_note_2", "", "Muistilaput"},
    {"Pic_Työkalu_Nasta", -1, {644, 22, 40, 40}, "push_pin", "", "Pidä kynä käytössä"},
    {"Pic_Työkalu_Exit", -1, {688, 28, 26, 28}, "close", "", "Sulje työkalut"},
};
QRect Kynän_ruutu(int i)
{
    return {14 + 46 * i, 22, 40, 40};
}
QRect Lapun_ruutu(int i) ///< pads 1 to 5
{
    return {352 + 46 * (i - 1), 22, 40, 40};
}

// The recording panel.
const QRect Äänityspaneeli(820, 902, 380, 84);
const Paikka Äänityksen_paikat[] = {
    {"Pic_Rec_Rec", -1, {16, 14, 56, 56}, "fiber_manual_record", ""},
    {"Pic_Rec_Stop", -1, {80, 14, 56, 56}, "stop", ""},
    {"Pic_Rec_Play", -1, {144, 14, 56, 56}, "play_arrow", ""},
    {"Pic_Rec_OnOff", -1, {224, 14, 56, 56}, "volume_up", ""},
    {"Pic_Rec_Exit", -1, {340, 6, 30, 26}, "close", ""},
};

// The navigation panel, in twips of its designed size; its pictures are drawn at that size in pixels.
constexpr QSize Paneelin_koko(6465, 4035);
const Paikka Paneelin_napit[] = {
    {"Pic_Tab_Nappi1", -1, {90, 570, 1260, 630}, "toc", "Sisällys"},
    {"Pic_Tab_Nappi2", -1, {90, 1230, 1260, 630}, "search", "Etsi"},
    {"Pic_Tab_Nappi3", -1, {90, 1890, 1260, 630}, "bookmarks", "Kokoelma"},
    {"Pic_Tab_Nappi4", -1, {90, 2550, 1260, 630}, "sticky_note_2", "Muistilaput"},
    {"Pic_Tab_Nappi5", -1, {90, 3210, 1260, 630}, "history", "Historia"},
    {"Pic_Tab_Menu", -1, {3600, 120, 255, 255}, "menu", ""},
    {"Pic_Tab_Exit", -1, {6090, 75, 255, 255}, "close", ""},
    {"Pic_Tab_Koko", -1, {6195, 3765, 255, 255}, "open_in_full", ""},
};
/// The page's well beside the tabs, which the trees fill.
constexpr QRect Paneelin_sivu(1440, 580, 4860, 3230);
/// The panel's other controls: the title, the trees, the search box and its options.
const std::pair<const char*, QRect> Paneelin_kentät[] = {
    {"Lbl_Tab_Otsikko", {1440, 105, 2100, 315}},
    {"TV_sisällys", {1470, 600, 4800, 3190}},
    {"TV_omakokoelma", {1470, 600, 4800, 3190}},
    {"TV_muistilaput", {1470, 600, 4800, 3190}},
    {"TV_historia", {1470, 600, 4800, 3190}},
    {"TB_Etsi", {1470, 600, 4800, 300}},
    {"Pic_Tab_Kirjainkoko", {1470, 990, 195, 195}},
    {"lblSamaKirjainkoko", {1710, 975, 1900, 240}},
    {"Pic_Tab_VainKokoSanat", {1470, 1260, 195, 195}},
    {"lblKokonaisetSanat", {1710, 1245, 1900, 240}},
    {"Pic_Tab_MistäHaetaan1", {3720, 990, 195, 195}},
    {"lblVainTästäPykälästä", {3960, 975, 2280, 240}},
    {"Pic_Tab_MistäHaetaan2", {3720, 1260, 195, 195}},
    {"lblKokoKirjasta", {3960, 1245, 2280, 240}},
    {"TV_etsi", {1470, 1560, 4800, 2230}},
};

QRect Pikseleinä(QRect twipit)
{
    return {twipit.x() / 15, twipit.y() / 15, twipit.width() / 15, twipit.height() / 15};
}

/// 0 normal, 1 pressed (or chosen), 2 not available.
void Piirrä_nappi(QPainter& p, const Paikka& paikka, int tila, const Värit& v, bool pyöreä = true)
{
    const QRectF r = QRectF(paikka.ruutu).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor pinta = tila == 1 ? v.korostus : tila == 2 ? v.nappi.darker(112) : v.nappi;
    QColor kuvake = tila == 1 ? Qt::white : tila == 2 ? v.kuvake.lighter(190) : v.kuvake;
    p.setPen(QPen(tila == 1 ? v.korostus.darker(130) : v.nappi.darker(135), 1.2));
    p.setBrush(pinta);
    p.drawRoundedRect(r, pyöreä ? 9 : 4, pyöreä ? 9 : 4);
    const QString teksti = QString::fromUtf8(paikka.teksti);
    const bool kuvalla = *paikka.kuvake != 0;
    const QPointF siirto = tila == 1 ? QPointF(0, 1) : QPointF();
    if (kuvalla) {
        const int sivu = int(std::min(r.width(), r.height() - (teksti.isEmpty() ? 0 : 16)) * 0.72);
        const QImage ikoni = drawIcon(QString::fromUtf8(paikka.kuvake), sivu, kuvake);
        const double ylä = teksti.isEmpty() ? r.center().y() - sivu / 2.0 : r.top() + 5;
        p.drawImage(QPointF(r.center().x() - sivu / 2.0, ylä) + siirto, ikoni);
    }
    if (!teksti.isEmpty()) {
        p.setPen(kuvake);
        p.setFont(Fontti(kuvalla ? 12 : 26, !kuvalla));
        const QRectF alue = kuvalla ? QRectF(r.left(), r.bottom() - 19, r.width(), 16) : r;
        p.drawText(alue.translated(siirto), Qt::AlignCenter, teksti);
    }
}

QImage Tausta(const Värit& v, int tila)
{
    QImage kuva(Kuvakoko, QImage::Format_RGB32);
    QPainter p(&kuva);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient liuku(0, 0, 0, Kuvakoko.height());
    liuku.setColorAt(0, v.ylä);
    liuku.setColorAt(1, v.ala);
    p.fillRect(kuva.rect(), liuku);
    // The title band and the tool row under it.
    p.fillRect(QRect(0, 0, Kuvakoko.width(), 46), v.korostus);
    p.fillRect(QRect(0, 46, Kuvakoko.width(), 3), v.korostus.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(14, 52, 1252, 68), 12, 12);
    // Separators between the button groups.
    p.setPen(QPen(v.teksti.lighter(160), 1));
    for (int x : {252, 460, 820, 914})
        p.drawLine(x, 62, x, 110);
    // The book lies on a soft shadow, framed.
    for (int i = 6; i > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(QRectF(Kirja_alue).adjusted(-i, -i + 3, i, i + 3), 10, 10);
    }
    p.setBrush(Paperi);
    p.setPen(QPen(v.korostus.darker(110), 2));
    p.drawRoundedRect(QRectF(Kirja_alue), 8, 8);
    // The scroll bar's track.
    p.setPen(QPen(v.nappi.darker(130), 1));
    p.setBrush(v.nappi.lighter(104));
    p.drawRoundedRect(QRectF(Vierityspalkki).adjusted(4, 0, -4, 0), 10, 10);
    p.fillRect(QRect(0, 1004, Kuvakoko.width(), 20), QColor(0, 0, 0, 18));
    for (const Paikka& paikka : Ikkunan_paikat) {
        const bool otsikossa = paikka.ruutu.top() < 40;
        if (otsikossa) {
            // The window buttons stand on the title band in its colours.
            const QColor pohja = tila == 1 ? v.korostus.darker(130) : v.korostus;
            p.setPen(Qt::NoPen);
            p.setBrush(pohja);
            p.drawRoundedRect(QRectF(paikka.ruutu), 6, 6);
            const int sivu = 22;
            p.drawImage(
                QPointF(paikka.ruutu.center().x() - sivu / 2.0 + 0.5, paikka.ruutu.center().y() - sivu / 2.0 + 0.5),
                drawIcon(QString::fromUtf8(paikka.kuvake), sivu, Qt::white));
        } else {
            Piirrä_nappi(p, paikka, tila, v);
        }
    }
    return kuva;
}

/// A panel's picture drawn at twice its own layout size, sharp on a screen of scale 2; the reader scales every picture
/// to what it covers, and a full-screen picture for a small panel would only cost decoding and memory. Its corners
/// are the page's white, as the panels lie on the page.
QImage Paneeli(QSize koko, const std::function<void(QPainter&)>& piirrä)
{
    QImage kuva(koko * 2, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    QPainter p(&kuva);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    piirrä(p);
    p.end();
    return kuva;
}

void Paneelin_pohja(QPainter& p, QSize koko, const Värit& v, const QString& otsikko)
{
    p.setPen(QPen(v.korostus.darker(115), 2));
    p.setBrush(v.nappi.lighter(106));
    p.drawRoundedRect(QRectF(1, 1, koko.width() - 2, koko.height() - 2), 12, 12);
    p.setPen(v.teksti);
    // Large enough to read where the window is shown at 1024 x 768, three quarters of its designed height.
    p.setFont(Fontti(16, true));
    p.drawText(QRectF(14, 1, 400, 21), Qt::AlignLeft | Qt::AlignVCenter, otsikko);
}

QImage Työkalukuva(const Värit& v, int tila)
{
    return Paneeli(Työkalulaatikko.size(), [&](QPainter& p) {
        Paneelin_pohja(p, Työkalulaatikko.size(), v, "Korostuskynät ja muistilaput");
        // The swatches and pads paint themselves, only those of the tool chosen, so the panel has no wells for them
        // that would stand empty.
        for (const Paikka& paikka : Työkalujen_paikat)
            Piirrä_nappi(p, paikka, tila, v);
    });
}

QImage Äänityskuva(const Värit& v, int tila)
{
    return Paneeli(Äänityspaneeli.size(), [&](QPainter& p) {
        Paneelin_pohja(p, Äänityspaneeli.size(), v, "");
        for (const Paikka& paikka : Äänityksen_paikat)
            Piirrä_nappi(p, paikka, tila, v);
        const Paikka nauhoita = Äänityksen_paikat[0];
        if (tila == 0) {
            // The record button's dot is red in its normal look.
            p.drawImage(QPointF(nauhoita.ruutu.center().x() - 20, nauhoita.ruutu.center().y() - 20),
                        drawIcon("fiber_manual_record", 40, QColor("#C62828")));
        }
    });
}

/// A piece of the scroll bar's thumb: top cap, middle, bottom cap, on the yellow that lets the track show.
QImage Palkin_pala(const Värit& v, int pala)
{
    QImage kuva(34, pala == 1 ? 80 : 10, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(v.korostus);
    if (pala == 0)
        p.drawRoundedRect(QRectF(6, 1, 22, 18), 8, 8);
    else if (pala == 2)
        p.drawRoundedRect(QRectF(6, -9, 22, 18), 8, 8);
    else
        p.drawRect(QRectF(6, 0, 22, 80));
    // The middle is stretched over the thumb's length, so it carries no marks that would stretch with it.
    p.end();
    // The thumb lies on the track, whose colour its smoothed edges blend with.
    return onKeyColour(kuva, v.nappi.lighter(104), QColor(255, 255, 0));
}

QImage Paneelikuva(const Värit& v, int tila)
{
    const QSize koko = Pikseleinä(QRect(QPoint(), Paneelin_koko)).size();
    return Paneeli(koko, [&](QPainter& p) {
        p.setPen(QPen(v.korostus.darker(115), 2));
        p.setBrush(v.nappi.lighter(106));
        p.drawRoundedRect(QRectF(1, 1, koko.width() - 2, koko.height() - 2), 12, 12);
        // The title band across the top, the tabs' column down the left, the page's well beside it.
        p.setPen(Qt::NoPen);
        p.setBrush(v.korostus);
        p.drawRoundedRect(QRectF(1, 1, koko.width() - 2, 34), 12, 12);
        p.drawRect(QRectF(1, 20, koko.width() - 2, 15));
        p.setBrush(Qt::white);
        p.setPen(QPen(v.nappi.darker(130), 1));
        p.drawRoundedRect(QRectF(Pikseleinä(Paneelin_sivu)), 6, 6);
        for (Paikka paikka : Paneelin_napit) {
            paikka.ruutu = Pikseleinä(paikka.ruutu);
            if (paikka.ruutu.top() < 30) {
                // On the title band, in its colours.
                const int sivu = paikka.ruutu.height();
                p.setPen(Qt::NoPen);
                p.setBrush(tila == 1 ? v.korostus.darker(130) : v.korostus);
                p.drawRoundedRect(QRectF(paikka.ruutu).adjusted(-2, -2, 2, 2), 4, 4);
                p.drawImage(paikka.ruutu.topLeft(), drawIcon(QString::fromUtf8(paikka.kuvake), sivu, Qt::white));
            } else {
                Piirrä_nappi(p, paikka, tila, v);
            }
        }
    });
}

/// A rectangle with rounded corners as a polygon, in the pixels of a drawing of `kuva`.
QString Pyöristetty(QRect r, int säde, QSize kuva = Kuvakoko)
{
    QStringList rivit{QString("%1,%2").arg(kuva.width()).arg(kuva.height())};
    const auto kaari = [&](QPointF keski, double alku) {
        for (int i = 0; i <= 6; ++i) {
            const double kulma = (alku + 15.0 * i) * M_PI / 180;
            rivit << QString("%1,%2")
                         .arg(qRound(keski.x() + säde * std::cos(kulma)))
                         .arg(qRound(keski.y() - säde * std::sin(kulma)));
        }
    };
    kaari(QPointF(r.right() - säde, r.top() + säde), 0);
    kaari(QPointF(r.left() + säde, r.top() + säde), 90);
    kaari(QPointF(r.left() + säde, r.bottom() - säde), 180);
    kaari(QPointF(r.right() - säde, r.bottom() - säde), 270);
    return rivit.join("\r\n") + "\r\n";
}

QString Suorakulmio(QRect r)
{
    return QString("%1,%2\r\n%3,%4\r\n%5,%4\r\n%5,%6\r\n%3,%6\r\n")
        .arg(Kuvakoko.width())
        .arg(Kuvakoko.height())
        .arg(r.left())
        .arg(r.top())
        .arg(r.right() + 1)
        .arg(r.bottom() + 1);
}

/// The lines that place one control at a rectangle of an area `alue` whose layout is `koko` pixels.
QString Sijoitus(const QString& osio, const QRect& r, const QString& alue, QSize koko)
{
    const auto mitta = [&](const char* avain, const char* ominaisuus, int arvo, int jakaja) {
        return QString("%1=$(%2).%3 / %4 * %5\r\n").arg(avain, alue, ominaisuus).arg(jakaja).arg(arvo);
    };
    return "[" + osio + "]\r\n" + mitta("left", "Width", r.left(), koko.width()) +
           mitta("top", "Height", r.top(), koko.height()) + mitta("width", "Width", r.width(), koko.width()) +
           mitta("height", "Height", r.height(), koko.height());
}

QString Osio(const char* nimi, int indeksi)
{
    const QString n = QString::fromUtf8(nimi);
    return indeksi < 0 ? n : QString("%1(%2)").arg(n).arg(indeksi);
}

QString Väri(const QColor& väri)
{
    return QString("%1,%2,%3").arg(väri.red()).arg(väri.green()).arg(väri.blue());
}

QString Skin_ini(int työkalujen_suunta, int äänityksen_suunta)
{
    QString ini = "[skini]\r\nversio=2\r\n";
    ini += "[Tausta]\r\npicture=1\r\nregion=kirja.inv\r\nulkoregion=ikkuna.rgn\r\n";
    ini += Sijoitus("LbL_Otsikko", Otsikko, "Tausta", Kuvakoko);
    ini += "font=Liberation Sans\r\nalignment=2\r\nforecolor=255,255,255\r\nautosize=1\r\n";
    for (const Paikka& paikka : Ikkunan_paikat) {
        ini += Sijoitus(Osio(paikka.nimi, paikka.indeksi), paikka.ruutu, "Tausta", Kuvakoko);
        if (QByteArray(paikka.nimi) == "Pic_Maximize")
            ini += "picture=1\r\n";
    }
    ini += Sijoitus("Picture1", Teksti_alue, "Tausta", Kuvakoko);
    ini += "[TX(0)]\r\nload=2\r\n";
    ini += Sijoitus("Pic_Scrolli", Vierityspalkki, "Tausta", Kuvakoko);
    ini += "[Pic_Scrolli_Palkki]\r\nleft=0\r\ntop=0\r\nwidth=$(Pic_Scrolli).Width * 1\r\nheight=$(Pic_Scrolli).Width * "
           "3\r\n";

    ini += Sijoitus("Pic_Työkalut", Työkalulaatikko, "Tausta", Kuvakoko);
    // Out of the way of the text: up over the book's top edge.
    ini += QString("picture=5\r\ndirection=%1\r\n").arg(työkalujen_suunta);
    ini += "movetop=$(Picture1).Top - $(Pic_Työkalut).Top + 0\r\nmoveleft=0\r\n";
    ini += "[Pic_Tussin_Väri(0)]\r\nload=" + QString::number(Kyniä) + "\r\n";
    for (int i = 0; i <= Kyniä; ++i) {
        ini += Sijoitus(Osio("Pic_Tussin_Väri", i), Kynän_ruutu(i), "Pic_Työkalut", Työkalulaatikko.size());
        // The eraser colours with the text's own white, so that what it goes over looks and prints as unmarked.
        ini += "backcolor=" + Väri(i < Kyniä ? Kynävärit[i] : QColor(Qt::white)) + "\r\n";
        if (i == Kyniä)
            ini += "picture=18\r\n";
        ini += i < Kyniä ? "visible=1\r\ntooltiptext=Korostuskynä\r\n" : "visible=1\r\ntooltiptext=Kumi\r\n";
    }
    ini += "[Pic_Muistilappu(0)]\r\nload=5\r\n";
    for (int i = 1; i <= 5; ++i) {
        ini += Sijoitus(Osio("Pic_Muistilappu", i), Lapun_ruutu(i), "Pic_Työkalut", Työkalulaatikko.size());
        ini += i <= 4
                   ? QString("picture=%1\r\nvisible=1\r\ntooltiptext=Muistilappu: vedä tekstin päälle\r\n").arg(13 + i)
                   : QString("visible=0\r\n");
    }
    for (const Paikka& paikka : Työkalujen_paikat)
        ini += Sijoitus(Osio(paikka.nimi, paikka.indeksi), paikka.ruutu, "Pic_Työkalut", Työkalulaatikko.size()) +
               "tooltiptext=" + QString::fromUtf8(paikka.vihje) + "\r\n";

    ini += Sijoitus("Pic_Rec", Äänityspaneeli, "Tausta", Kuvakoko);
    ini += QString("picture=8\r\ndirection=%1\r\n").arg(äänityksen_suunta);
    ini += "movetop=$(Picture1).Top - $(Pic_Rec).Top + 0\r\nmoveleft=0\r\n";
    for (const Paikka& paikka : Äänityksen_paikat)
        ini += Sijoitus(Osio(paikka.nimi, paikka.indeksi), paikka.ruutu, "Pic_Rec", Äänityspaneeli.size());
    ini += "[Pic_Paluu(0)]\r\nvisible=0\r\n";

    // The navigation panel: its size while the window loads, its shape, and its controls in shares of its size.
    // It has its designed size on a window 1024 pixels wide and grows by half as much as the window beyond that, so
    // that its text stays easy to read on a large screen while it leaves the page room.
    const double kasvu = 1.0 / (2 * 1024 * 15);
    ini += QString("[frmNavigointi]\r\nwidth=$(Tausta).Width * %1 + %2\r\nheight=$(Tausta).Width * %3 + %4\r\n"
                   "formregion=paneeli.rgn\r\n")
               .arg(Paneelin_koko.width() * kasvu, 0, 'f', 6)
               .arg(Paneelin_koko.width() / 2)
               .arg(Paneelin_koko.height() * kasvu, 0, 'f', 6)
               .arg(Paneelin_koko.height() / 2);
    ini += "[Pic_TabLoota]\r\npicture=3\r\n";
    for (const Paikka& paikka : Paneelin_napit)
        ini += Sijoitus(Osio(paikka.nimi, paikka.indeksi), paikka.ruutu, "frmNavigointi", Paneelin_koko);
    for (const auto& [nimi, ruutu] : Paneelin_kentät) {
        ini += Sijoitus(QString::fromUtf8(nimi), ruutu, "frmNavigointi", Paneelin_koko);
        // The title stands on the band in white; the options' labels in the page's white well, in ink.
        if (QByteArray(nimi).startsWith("Lbl"))
            ini += "font=Liberation Sans\r\nautosize=1\r\nforecolor=255,255,255\r\n";
        else if (QByteArray(nimi).startsWith("lbl"))
            ini += "font=Liberation Sans\r\nautosize=1\r\nforecolor=" + Väri(Muste) + "\r\n";
        if (QByteArray(nimi).startsWith("Pic_Tab_"))
            ini += "picture=19\r\n";
    }
    return ini;
}

QString Region_ini()
{
    return QString("[Sisällysalue]\r\nx=%1\r\ny=%2\r\nleft=%3\r\ntop=%4\r\nwidth=%5\r\nheight=%6\r\n")
        .arg(Kuvakoko.width())
        .arg(Kuvakoko.height())
        .arg(Teksti_alue.left())
        .arg(Teksti_alue.top())
        .arg(Teksti_alue.width())
        .arg(Teksti_alue.height());
}

} // namespace

std::vector<Ohjelmapaketti::Member> Lukijan_olemus(const QColor& ylä, const QColor& ala, const QColor& korostus,
                                                   int työkalujen_suunta, int äänityksen_suunta)
{
    const bool tumma = ala.lightness() < 110;
    const Värit v{ylä,
                  ala,
                  korostus,
                  tumma ? QColor("#3A4666") : QColor("#FFFFFF"),
                  tumma ? QColor("#E8ECF5") : Muste,
                  tumma ? QColor("#E8ECF5") : Muste};
    std::vector<Ohjelmapaketti::Member> jäsenet;
    const auto jpg = [&](const QString& nimi, const QImage& kuva) {
        jäsenet.push_back({nimi + "_1280x1024.jpg", encodePicture(kuva, "JPG")});
    };
    jpg("tausta_a", Tausta(v, 0));
    jpg("tausta_b", Tausta(v, 1));
    for (int tila = 0; tila < 3; ++tila) {
        jpg(QString("box_%1").arg(QChar(u'a' + tila)), Työkalukuva(v, tila));
        jpg(QString("snd_%1").arg(QChar(u'a' + tila)), Äänityskuva(v, tila));
    }
    for (int pala = 0; pala < 3; ++pala)
        jäsenet.push_back({QString("bar%1_1280x1024.bmp").arg(pala + 1), encodePicture(Palkin_pala(v, pala), "BMP")});
    jpg("haku_a", Paneelikuva(v, 0));
    jpg("haku_b", Paneelikuva(v, 1));
    jäsenet.push_back({"skin.ini", encode(Skin_ini(työkalujen_suunta, äänityksen_suunta))});
    jäsenet.push_back({"region.ini", encode(Region_ini())});
    jäsenet.push_back({"kirja.inv", Suorakulmio(Teksti_alue).toUtf8()});
    jäsenet.push_back({"ikkuna.rgn", Pyöristetty(QRect(QPoint(), Kuvakoko), 14).toUtf8()});
    const QSize paneeli = Pikseleinä(QRect(QPoint(), Paneelin_koko)).size();
    jäsenet.push_back({"paneeli.rgn", Pyöristetty(QRect(QPoint(), paneeli), 12, paneeli).toUtf8()});
    return jäsenet;
}

} // namespace orvi
