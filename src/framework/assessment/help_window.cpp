/*
 * Lays out the help window of an item in one of two forms: a fixed window with the picture in a
 * label beside the text, or a resizable one with the picture inside the text. The constructor
 * picks the form, and the label's pointer, null in the second form, steers the later methods.
 * Aseta_kuva looks for its placeholder in the loaded document, so the text has to be set before
 * the picture.
 */
#include "framework/assessment/help_window.h"

#include "platform/richtext/inline_pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextFrame>

namespace orvi {

namespace {

constexpr double Kuvasuhde = 1.5;
constexpr double Kapein = 0.4;
constexpr double Tavallinen_leveys = 0.6;
constexpr double Levein = 0.7;
constexpr double Zoom_korkeudesta = 0.022; // percent a twip
constexpr double Kuvan_sivu = 0.23;
constexpr double Kuvan_väli = 0.02;
constexpr QMarginsF Reunukset(240, 150, 240, 150);

// Rounds the width before dividing, so that a window's whole-pixel width gives the same size each
// time: 1152.4 becomes 1152 by 768.
QSize Koko_leveydestä(double leveys)
{
    return {qRound(leveys), qRound(qRound(leveys) / Kuvasuhde)};
}

} // namespace

frmApu::frmApu(const Säännöt& säännöt, const Palkkikuvat& kuvat, QWidget* parent)
    : Pienikkuna(säännöt.Otsikko, kuvat, parent), m_näppäin_sulkee(säännöt.Näppäin_sulkee)
{
    Teksti().setMargins(Reunukset);
    const int näyttö = Näytön_koko().width();
    if (säännöt.Kuva_vieressä) {
        m_kuvaruutu = new QLabel(this);
        m_kuvaruutu->setAlignment(Qt::AlignCenter);
        setFixedSize(Koko_leveydestä(näyttö * Tavallinen_leveys));
    } else {
        // On a screen 1920 wide the width may run from 768 to 1344 and starts at 1152.
        setMinimumSize(Koko_leveydestä(näyttö * Kapein));
        setMaximumSize(Koko_leveydestä(näyttö * Levein));
        resize(Koko_leveydestä(näyttö * Tavallinen_leveys));
    }
}

void frmApu::Aseta_kuva(const QImage& kuva)
{
    m_kuva = kuva;
    QTextDocument& asiakirja = Teksti().document();
    const std::vector<TextPicture> paikat = pictures(asiakirja);
    if (m_kuvaruutu || paikat.empty())
        return;
    const TextPicture& paikka = paikat.front();
    if (!kuva.isNull()) {
        // The new picture takes the placeholder's size, so the text around it keeps its layout.
        replacePicture(asiakirja, paikka.position, kuva, paikka.size);
        return;
    }
    selectRange(asiakirja, paikka.position, paikka.position + 1).removeSelectedText();
    // Qt keeps the text flowing round a deleted floating picture until the frame is laid out from scratch.
    asiakirja.rootFrame()->setLayoutData(nullptr);
    asiakirja.markContentsDirty(0, asiakirja.characterCount());
}

void frmApu::Asettele(QRect alue)
{
    if (m_kuvaruutu) {
        const int väli = qRound(width() * Kuvan_väli);
        const int sivu = qRound(width() * Kuvan_sivu);
        m_kuvaruutu->setGeometry(väli, väli, sivu, sivu);
        if (!m_kuva.isNull()) {
            // Scaled to device pixels and then marked with the ratio, so that it stays sharp on a
            // dense screen.
            QImage kuva =
                m_kuva.scaled(m_kuvaruutu->size() * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            kuva.setDevicePixelRatio(devicePixelRatio());
            m_kuvaruutu->setPixmap(QPixmap::fromImage(kuva));
        }
        alue.setLeft(väli + sivu);
    }
    Teksti().setGeometry(alue);
    Teksti().setZoom(qRound(height() * twipsPerDocumentPixel * Zoom_korkeudesta));
    // Brings a dragged window back to its 3:2 shape. The resize calls this method again, but then
    // the size matches and it stops.
    if (size() != Koko_leveydestä(width()))
        resize(Koko_leveydestä(width()));
}

void frmApu::keyPressEvent(QKeyEvent* event)
{
    // The keys that scroll type nothing. Escape closes the window either way.
    if (m_näppäin_sulkee && !event->text().isEmpty())
        accept();
    else
        Pienikkuna::keyPressEvent(event);
}

} // namespace orvi
