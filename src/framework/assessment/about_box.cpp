/*
 * Loads the two pictures and four text pages of the about box through a reader that the caller
 * supplies, and shows them in a frameless dialog that draws and hit-tests its own tabs and close
 * button. The dialog works on an `Ohjelman_tiedot` that belongs to the caller and must outlive it;
 * the chosen page and the window's place are written back there. A mouse press chooses a page,
 * arms the close button or starts a drag, and the release decides whether the box closes.
 */
#include "framework/assessment/about_box.h"

#include "platform/base/cipher.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/richtext/text_view.h"
#include "platform/ui/window_drag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace orvi {

namespace {

constexpr QRect Tekstin_alue(10, 57, 460, 289);
constexpr QMarginsF Reunukset(283.5, 283.5, 283.5, 0);

QImage Lue_kuva(const Ohjelman_tiedot::Jäsenen_lukija& lue, const QString& nimi)
{
    const QImage kuva = QImage::fromData(lue(nimi));
    if (kuva.isNull())
        throw FileError::damaged(nimi, "not a picture");
    return kuva;
}

} // namespace

Ohjelman_tiedot Ohjelman_tiedot::Lue(const Jäsenen_lukija& lue, const QString& oppiaineen_tunnus)
{
    Ohjelman_tiedot tiedot;
    tiedot.Hae_kuvat(lue);
    tiedot.Hae_tekstit(lue, oppiaineen_tunnus);
    return tiedot;
}

void Ohjelman_tiedot::Hae_kuvat(const Jäsenen_lukija& lue)
{
    Tausta = Lue_kuva(lue, "tietoja_a.jpg");
    Korostettu_tausta = Lue_kuva(lue, "tietoja_b.jpg");
}

void Ohjelman_tiedot::Hae_tekstit(const Jäsenen_lukija& lue, const QString& oppiaineen_tunnus)
{
    QStringList nimet{"yhtiedot.sal", "lisehdot.sal", "kuvasto.sal"};
    const QString oppiaine = lower(oppiaineen_tunnus);
    // The list must end up with `Sivuja` names, as the loop below indexes it. The key "Suomi"
    // gives "tekijat_suomi.sal"; a subject without its own credits repeats "kuvasto.sal", so its
    // third and fourth tabs show the same text.
    nimet << (oppiaine == "suomi" || oppiaine == "suomikir" ? "tekijat_" + oppiaine + ".sal" : QString(nimet.back()));
    for (int sivu = 0; sivu < Sivuja; ++sivu) {
        Sivut[sivu] = PuraSalaus(lue(nimet[sivu]));
        if (Sivut[sivu].isEmpty())
            throw FileError::damaged(nimet[sivu], "empty page");
    }
}

frmTietoja_ohjelmasta::frmTietoja_ohjelmasta(Ohjelman_tiedot& tiedot, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_tiedot(tiedot), m_teksti(new TextView(this))
{
    setWindowTitle("Tietoja ohjelmasta");
    setFixedSize(Koko);
    if (tiedot.Paikka)
        move(*tiedot.Paikka);
    m_teksti->setPaper(Qt::transparent);
    m_teksti->setMargins(Reunukset);
    m_teksti->setGeometry(Tekstin_alue);
    Valitse_sivu(tiedot.Sivu);
}

void frmTietoja_ohjelmasta::done(int tulos)
{
    // QDialog's `accept()` and `reject()` both end in `done()`, so the place is kept whichever way
    // the box closes.
    m_tiedot.Paikka = pos();
    QDialog::done(tulos);
}

void frmTietoja_ohjelmasta::Valitse_sivu(int sivu)
{
    m_tiedot.Sivu = sivu;
    m_teksti->setRtf(m_tiedot.Sivut[sivu]);
    // The text view redraws itself, but the lit tab is painted by the dialog.
    update();
}

void frmTietoja_ohjelmasta::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_tiedot.Tausta);
    // The plain picture goes down whole first; the clip then lets the highlighted one through at
    // the chosen tab and the pressed button. Both are scaled to the same rectangle, so they stay
    // aligned. An empty QRect adds nothing to the region.
    painter.setClipRegion(QRegion(Välilehdet[m_tiedot.Sivu]) + (m_sulkunappi_painettu ? Sulkunappi : QRect()));
    painter.drawImage(rect(), m_tiedot.Korostettu_tausta);
}

void frmTietoja_ohjelmasta::mousePressEvent(QMouseEvent* event)
{
    const QPoint piste = event->pos();
    // The tabs do not touch: x 125 is still the first and x 128 begins the second, so a press at
    // 126 falls through to dragging.
    const auto välilehti = std::ranges::find_if(Välilehdet, [&](QRect alue) { return alue.contains(piste); });
    if (välilehti != Välilehdet.end()) {
        Valitse_sivu(static_cast<int>(välilehti - Välilehdet.begin()));
    } else if (Sulkunappi.contains(piste)) {
        m_sulkunappi_painettu = true;
        update();
    } else if (event->button() == Qt::LeftButton && !letSystemDrag(*this)) {
        m_tartunta = piste;
    }
}

void frmTietoja_ohjelmasta::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tartunta) {
        // The grab point stays under the cursor: a window at (100, 100) grabbed at (20, 10), with
        // the cursor now at (150, 130), is to shift by (30, 20).
        const QPoint siirto = event->globalPosition().toPoint() - pos() - *m_tartunta;
        move(Tutki_formin_sijainti(frameGeometry(), siirto, screen()->geometry()));
    }
}

void frmTietoja_ohjelmasta::mouseReleaseEvent(QMouseEvent* event)
{
    m_tartunta.reset();
    // The flag is cleared wherever the release falls, and the box closes only if the press began
    // on the button too. The adjustment accepts one more pixel row below it, y 22.
    if (std::exchange(m_sulkunappi_painettu, false) && Sulkunappi.adjusted(0, 0, 0, 1).contains(event->pos()))
        accept();
    update();
}

void frmTietoja_ohjelmasta::keyPressEvent(QKeyEvent* event)
{
    const int näppäin = event->key();
    if (näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter || näppäin == Qt::Key_Space || näppäin == Qt::Key_Escape)
        accept();
}

} // namespace orvi
