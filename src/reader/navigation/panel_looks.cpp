/*
 * Paikka turns a control's name into its rectangle, and layout, painting and hit testing ask it
 * alike, so a button is clicked where it is drawn. The skin in m_olemus comes first there, then
 * the table of designed places scaled to the panel. Aseta_olemus stores a new skin, restyles the
 * boxes, trees and labels and lays everything out again, as a resize does through Asettele. The
 * tab, menu, exit and size buttons are not laid out as widgets: paintEvent draws them and
 * Napin_kohdalla finds them under the pointer.
 */
#include "reader/navigation/navigation_panel.h"

#include "platform/ui/colours.h"
#include "reader/navigation/option_box.h"
#include "reader/navigation/panel_roles.h"

#include <QPainter>

#include <array>
#include <cmath>

// The panel's looks: where each control stands, what the skin gives it, and how it is painted without one.

namespace orvi {
namespace paneeli {

QFont Paneelin_fontti(int pisteet)
{
    QFont fontti;
    fontti.setFamilies({"Tahoma", "Liberation Sans"});
    fontti.setPointSize(pisteet);
    return fontti;
}

namespace {

const std::array<QString, 5> Puiden_nimet{"TV_sisällys", "TV_etsi", "TV_omakokoelma", "TV_muistilaput", "TV_historia"};

} // namespace

QString Puun_nimi(Paneelin_sivu sivu)
{
    // Page values start at 1 and the array at 0, so Sisällys (1) reads the first name and Historia
    // (5) the last. The array must keep the order of Paneelin_sivu.
    return Puiden_nimet[int(sivu) - 1];
}

} // namespace paneeli

using namespace paneeli;

namespace {

/// The designed places in twips; the skin moves them, and without one they scale with the panel.
const std::map<QString, QRect>& Suunnitellut_paikat()
{
    // Each entry is left, top, width and height. The map is made on the first call and never
    // destroyed, so references to it stay valid even while the program's other statics are torn
    // down.
    static const std::map<QString, QRect>& paikat = *new std::map<QString, QRect>{
        {"Lbl_Tab_Otsikko", {840, 105, 4900, 315}},
        {"Pic_Tab_Nappi1", {120, 600, 615, 495}},
        {"Pic_Tab_Nappi2", {120, 1200, 615, 495}},
        {"Pic_Tab_Nappi3", {120, 1800, 615, 495}},
        {"Pic_Tab_Nappi4", {120, 2400, 615, 495}},
        {"Pic_Tab_Nappi5", {120, 3000, 615, 495}},
        {"Pic_Tab_Menu", {5820, 90, 255, 255}},
        {"Pic_Tab_Exit", {6180, 60, 255, 255}},
        {"Pic_Tab_Koko", {6195, 3765, 255, 255}},
        {"TV_sisällys", {840, 600, 5415, 3190}},
        {"TB_Etsi", {840, 600, 5415, 300}},
        {"Pic_Tab_Kirjainkoko", {840, 990, 195, 195}},
        {"lblSamaKirjainkoko", {1080, 975, 2200, 240}},
        {"Pic_Tab_VainKokoSanat", {840, 1260, 195, 195}},
        {"lblKokonaisetSanat", {1080, 1245, 2200, 240}},
        {"Pic_Tab_MistäHaetaan1", {3480, 990, 195, 195}},
        {"lblVainTästäPykälästä", {3720, 975, 2500, 240}},
        {"Pic_Tab_MistäHaetaan2", {3480, 1260, 195, 195}},
        {"lblKokoKirjasta", {3720, 1245, 2500, 240}},
        {"TV_etsi", {840, 1560, 5415, 2230}},
    };
    return paikat;
}

} // namespace

void frmNavigointi::Aseta_olemus(const Paneelin_olemus& olemus)
{
    // The boxes below hold pointers to images inside m_olemus, not copies, and Paikka reads its
    // places from it. The new skin must therefore be stored before anything else here runs.
    m_olemus = olemus;
    for (auto& [nimi, ruutu] : m_ruudut) {
        ruutu->kuva_ei = &m_olemus.Ei_valittu;
        ruutu->kuva_kyllä = &m_olemus.Valittu;
        ruutu->update();
    }
    const int koko = Puiden_fonttikoko(olemus.Nimikkeiden_koko);
    for (auto& [sivu, puu] : m_puut) {
        QFont fontti = puu->font();
        fontti.setPointSize(koko);
        puu->setFont(fontti);
    }
    for (auto& [nimi, nimike] : m_nimikkeet) {
        if (const auto fontti = olemus.Fontit.find(nimi); fontti != olemus.Fontit.end())
            nimike->setFont(fontti->second);
        QPalette paletti = nimike->palette();
        if (const auto väri = olemus.Tekstin_värit.find(nimi); väri != olemus.Tekstin_värit.end())
            paletti.setColor(QPalette::WindowText, väri->second);
        else
            paletti.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        nimike->setPalette(paletti);
    }
    QPalette otsikon_paletti = m_otsikko->palette();
    const auto otsikon_väri = olemus.Tekstin_värit.find("Lbl_Tab_Otsikko");
    otsikon_paletti.setColor(QPalette::WindowText, otsikon_väri != olemus.Tekstin_värit.end()
                                                       ? otsikon_väri->second
                                                       : palette().color(QPalette::WindowText));
    m_otsikko->setPalette(otsikon_paletti);
    // Without clearMask a skin with no shape would leave the panel cut to the outline of the one
    // before.
    if (!olemus.Muoto.isEmpty())
        setMask(olemus.Muoto);
    else
        clearMask();
    Asettele();
    update();
}

// Gives the text and font now in use for the title or an option label, and nothing for any other
// name.
std::optional<std::pair<QString, QFont>> frmNavigointi::Nimike(const QString& nimi) const
{
    if (nimi == u"Lbl_Tab_Otsikko")
        return std::pair(m_otsikko->text(), m_otsikko->font());
    if (const auto nimike = m_nimikkeet.find(nimi); nimike != m_nimikkeet.end())
        return std::pair(nimike->second->text(), nimike->second->font());
    return std::nullopt;
}

void frmNavigointi::Aseta_kuvakkeet(Kuvakkeet kuvakkeet)
{
    m_kuvakkeet = std::move(kuvakkeet);
    Päivitä_puut();
}

// The skin's place is returned as it is, in pixels and unscaled. Only a name that the skin leaves
// out falls back to the designed table.
QRect frmNavigointi::Paikka(const QString& nimi) const
{
    if (const auto annettu = m_olemus.Paikat.find(nimi); annettu != m_olemus.Paikat.end())
        return annettu->second;
    QString oma = nimi;
    // These trees stand where the contents tree does. The name is swapped only after the skin's
    // lookup, so a skin can still place each of them on its own.
    if (nimi == "TV_historia" || nimi == "TV_omakokoelma" || nimi == "TV_muistilaput")
        oma = "TV_sisällys";
    const auto suunniteltu = Suunnitellut_paikat().find(oma);
    // An unknown name gets a null rectangle, which contains no point and so is never hit.
    if (suunniteltu == Suunnitellut_paikat().end())
        return {};
    const QRect t = suunniteltu->second;
    // Pixels per twip. At 431 x 269 pixels both factors are 1/15, and TV_sisällys {840, 600, 5415,
    // 3190} becomes left 56, top 40, 361 wide and 213 high.
    const double x = double(width()) / Suunniteltu_koko.width();
    const double y = double(height()) / Suunniteltu_koko.height();
    const bool neliö = nimi == "Pic_Tab_Menu" || nimi == "Pic_Tab_Exit" || nimi == "Pic_Tab_Koko";
    // The smaller factor sizes both sides, so the button stays square, and it never goes below 12
    // pixels. A designed 255 twips gives 17 pixels at a factor of 1/15.
    if (neliö) {
        // Small buttons and boxes keep their size and their distance from the nearest edge.
        const int s = std::max(12, int(t.width() * std::min(x, y)));
        // A button designed in the right half is measured from the right edge at 15 twips a pixel,
        // whatever the panel's width. Pic_Tab_Exit has 6465 - 6180 = 285 twips, so its left side
        // stands 19 pixels from that edge.
        const int vasen = t.left() > Suunniteltu_koko.width() / 2
                              ? width() - int((Suunniteltu_koko.width() - t.left()) / 15.0)
                              : int(t.left() * x);
        // Only a button designed in the lowest quarter hangs from the bottom. Pic_Tab_Koko starts
        // (4035 - 3765) / 15 = 18 pixels above it, while the other two scale down from the top.
        const int ylä = t.top() > Suunniteltu_koko.height() * 3 / 4
                            ? height() - int((Suunniteltu_koko.height() - t.top()) / 15.0)
                            : int(t.top() * y);
        return {vasen, ylä, s, s};
    }
    // Positions round down and sizes round up, so a fraction of a pixel never makes a control
    // smaller than its scaled size.
    return QRect(int(t.left() * x), int(t.top() * y), int(std::ceil(t.width() * x)), int(std::ceil(t.height() * y)));
}

void frmNavigointi::Aseta_otsikko(const QString& teksti)
{
    m_otsikko->setText(teksti);
    Sovita_otsikko();
}

void frmNavigointi::Sovita_otsikko()
{
    // The title keeps its one line: a narrow panel takes a smaller font, down to 8 points.
    QFont fontti = m_otsikko->font();
    // Every fit starts again from 12 points, so a title that shrank in a narrow panel grows back
    // when the panel widens. The loop measures against the label's present width, so the geometry
    // has to be set before this is called.
    fontti.setPointSize(12);
    while (fontti.pointSize() > 8 && QFontMetrics(fontti).horizontalAdvance(m_otsikko->text()) > m_otsikko->width())
        fontti.setPointSize(fontti.pointSize() - 1);
    m_otsikko->setFont(fontti);
}

void frmNavigointi::Asettele()
{
    m_otsikko->setGeometry(Paikka("Lbl_Tab_Otsikko"));
    Sovita_otsikko();
    for (auto& [sivu, puu] : m_puut)
        puu->setGeometry(Paikka(Puun_nimi(sivu)));
    m_hakulaatikko->setGeometry(Paikka("TB_Etsi"));
    // The progress bar lies exactly over the search field, since the two take turns while a book
    // search runs.
    m_edistyminen->setGeometry(m_hakulaatikko->geometry());
    for (auto& [nimi, ruutu] : m_ruudut)
        ruutu->setGeometry(Paikka(nimi));
    for (auto& [nimi, nimike] : m_nimikkeet)
        nimike->setGeometry(Paikka(nimi));
}

void frmNavigointi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Asettele();
}

// `painettu` chooses the second picture of the skin's pair, otherwise the first. If that one
// picture is null, only that state gets the plain look.
void frmNavigointi::Piirrä_nappi(QPainter& p, const QString& nimi, bool painettu) const
{
    const QRect ala = Paikka(nimi);
    if (const auto kuvat = m_olemus.Napit.find(nimi); kuvat != m_olemus.Napit.end()) {
        const QImage& kuva = painettu ? kuvat->second.second : kuvat->second.first;
        if (!kuva.isNull()) {
            p.drawImage(ala, kuva);
            return;
        }
    }
    // The plain look: flat shapes in the reader's colours.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(painettu ? QColor(paperColour) : Korostus.lighter(125));
    p.drawRoundedRect(QRectF(ala).adjusted(1, 1, -1, -1), 4, 4);
    p.setPen(QPen(painettu ? Korostus.darker(140) : QColor(paperColour), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The sign keeps 28 % clear on each side, leaving the middle 44 %: about 7.5 pixels of a 17
    // pixel button.
    const QRectF s =
        QRectF(ala).adjusted(ala.width() * 0.28, ala.height() * 0.28, -ala.width() * 0.28, -ala.height() * 0.28);
    if (nimi == "Pic_Tab_Exit") {
        p.drawLine(s.topLeft(), s.bottomRight());
        p.drawLine(s.topRight(), s.bottomLeft());
    } else if (nimi == "Pic_Tab_Menu") {
        for (double y : {s.top(), s.center().y(), s.bottom()})
            p.drawLine(QPointF(s.left(), y), QPointF(s.right(), y));
    } else if (nimi == "Pic_Tab_Koko") {
        p.drawLine(s.bottomLeft(), s.topRight());
        p.drawLine(QPointF(s.center().x(), s.bottom()), QPointF(s.right(), s.center().y()));
    } else if (m_kuvakkeet) {
        static const std::map<QString, QString>& kuvakkeet =
            *new std::map<QString, QString>{{"Pic_Tab_Nappi1", "sisällys"},
                                            {"Pic_Tab_Nappi2", "salama"},
                                            {"Pic_Tab_Nappi3", "lt"},
                                            {"Pic_Tab_Nappi4", "info"},
                                            {"Pic_Tab_Nappi5", "sivu"}};
        // Two thirds of the shorter side: a 41 x 33 tab button gets a 22 pixel icon, centred.
        const int koko = std::min(ala.width(), ala.height()) * 2 / 3;
        // `at` throws for a name missing from the map, so a tab button added to Navigointisivut
        // needs its icon here too.
        m_kuvakkeet(kuvakkeet.at(nimi)).paint(&p, QRect(ala.center() - QPoint(koko / 2, koko / 2), QSize(koko, koko)));
    }
}

void frmNavigointi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_olemus.Tausta.isNull()) {
        p.drawImage(rect(), m_olemus.Tausta);
    } else {
        QLinearGradient liuku(0, 0, 0, height());
        liuku.setColorAt(0, Korostus.lighter(110));
        liuku.setColorAt(1, Korostus.darker(115));
        p.fillRect(rect(), liuku);
        p.setPen(QPen(inkColour, 1));
        // A one pixel pen draws a rectangle's right and bottom lines just outside its size, so it
        // is drawn one pixel smaller to keep the frame visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.fillRect(Paikka(Puun_nimi(Paneelin_sivu::Sisällys)).adjusted(-2, -2, 2, 2), paperColour);
    }
    // The background has to be down before the buttons. A tab button looks pressed both while held
    // and for as long as its page is the active one; the three others only while held.
    for (const Navigointisivu_tiedot& sivu : Navigointisivut())
        Piirrä_nappi(p, sivu.Painike, sivu.Painike == m_aktiivinen_nappi || sivu.Painike == m_painettu_nappi);
    for (const QString nimi : {"Pic_Tab_Menu", "Pic_Tab_Exit", "Pic_Tab_Koko"})
        Piirrä_nappi(p, nimi, nimi == m_painettu_nappi);
}

QString frmNavigointi::Napin_kohdalla(QPoint kohta) const
{
    // These three are tried before the tab buttons, so they win where a skin's places overlap. The
    // whole rectangle counts, whatever its picture shows, and a miss gives an empty name.
    for (const QString nimi : {"Pic_Tab_Exit", "Pic_Tab_Menu", "Pic_Tab_Koko"})
        if (Paikka(nimi).contains(kohta))
            return nimi;
    for (const Navigointisivu_tiedot& sivu : Navigointisivut())
        if (Paikka(sivu.Painike).contains(kohta))
            return sivu.Painike;
    return {};
}

} // namespace orvi
