/*
 * Paints an area of a window from three pictures, normal, pressed and not available, and lets its
 * child buttons show their state by drawing their part of the matching picture over the normal
 * one. A button hands its rectangle to the area, which scales it to picture pixels and takes them
 * from the whole picture or from a part kept for that button. Once the area has a function to read
 * the pictures again, it keeps only such parts of the last two. The title text here drags its
 * window, and a simpler widget shows a single picture.
 */
#include "reader/mainwindow/skinned_area.h"

#include "platform/ui/pictures.h"
#include "platform/ui/window_drag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace orvi {

Olemusalue::Olemusalue(QWidget* parent, const QString& nimi, bool vihreä_läpinäkyvä)
    : QWidget(parent), m_vihreä_läpinäkyvä(vihreä_läpinäkyvä)
{
    setObjectName(nimi);
    Aseta_peittävyys();
}

void Olemusalue::Aseta_peittävyys()
{
    // An area that covers all it shows spares the window painting its own picture under it.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_vihreä_läpinäkyvä && !m_kuvat[0].hasAlphaChannel());
}

void Olemusalue::Aseta_kuvat(std::array<QImage, 3> kuvat)
{
    // Every layout of the window hands the same pictures again.
    if (std::ranges::equal(kuvat, m_kuvat, {}, &QImage::cacheKey, &QImage::cacheKey))
        return;
    m_kuvat = std::move(kuvat);
    for (int i = 0; i < 3; ++i) {
        // The sizes are kept apart because Leikkaa_osat empties the last two pictures, while Lähde
        // and Osa still need to know how large they were.
        m_koot[i] = m_kuvat[i].size();
        m_osat[i].clear();
    }
    // The cutting waits for the next Pidä_nappien_osat, so the buttons should have their places by
    // then.
    m_leikattava = true;
    m_näkyvät_osat.clear();
    m_näkyvä = QPixmap();
    Aseta_peittävyys();
    update();
}

QImage Olemusalue::Näkyvänä(const QImage& kuva) const
{
    return m_vihreä_läpinäkyvä && !kuva.isNull() ? colourKeyed(kuva, QColor(0, 255, 0)) : kuva;
}

void Olemusalue::Pidä_nappien_osat(std::function<std::array<QImage, 3>()> lue)
{
    m_lue = std::move(lue);
    // Cuts once for each new set of pictures; a further call with the same set only replaces the
    // reading function.
    if (std::exchange(m_leikattava, false))
        Leikkaa_osat();
}

void Olemusalue::Leikkaa_osat()
{
    // A few of the picture's pixels more on each side than the button covers now.
    constexpr int Leikkausvara = 8;
    // The normal picture is left whole, since the area paints all of it.
    for (const Napin_tila tila : {Napin_tila::Painettu, Napin_tila::Pois_käytöstä}) {
        const int i = tila == Napin_tila::Painettu ? 1 : 2;
        if (m_kuvat[i].isNull())
            continue;
        m_osat[i].clear();
        for (const Olemusnappi* nappi : findChildren<Olemusnappi*>(Qt::FindDirectChildrenOnly)) {
            // In a picture twice the area's size, a button at x 50 and 20 wide maps to x 100 and
            // width 40, and is cut from x 92 with width 56. It can then move 4 pixels sideways
            // before the part no longer covers it.
            const QRect paikka = Lähde(QRectF(nappi->geometry()), tila)
                                     .toAlignedRect()
                                     .adjusted(-Leikkausvara, -Leikkausvara, Leikkausvara, Leikkausvara);
            if (!nappi->geometry().isEmpty())
                m_osat[i].push_back({paikka, m_kuvat[i].copy(paikka)});
        }
        // Releases the whole picture; from here on only m_lue can bring it back.
        m_kuvat[i] = QImage();
    }
}

QImage Olemusalue::Osa(Napin_tila tila, const QRect& osa)
{
    const int i = tila == Napin_tila::Painettu ? 1 : tila == Napin_tila::Pois_käytöstä ? 2 : 0;
    if (m_koot[i].isEmpty())
        return {};
    // The first round looks in what is kept; if that fails, the pictures are read and cut again
    // and the second round looks once more. The limit of two ends the search when the new parts do
    // not help either.
    for (int kerta = 0; kerta < 2; ++kerta) {
        if (!m_kuvat[i].isNull())
            return m_kuvat[i].copy(osa);
        // A part serves only if it holds the whole rectangle. The copy is taken relative to the
        // part's corner: x 100 in a part that starts at 92 is its column 8.
        for (const Osa_kuvasta& kohta : m_osat[i])
            if (kohta.paikka.contains(osa))
                return kohta.kuva.copy(osa.translated(-kohta.paikka.topLeft()));
        // A button has moved out of the parts kept: the pictures are read again and cut where the buttons are now.
        if (!m_lue)
            break;
        std::array<QImage, 3> kuvat = m_lue();
        for (int j = 1; j < 3; ++j)
            if (kuvat[j].size() == m_koot[j])
                m_kuvat[j] = std::move(kuvat[j]);
        Leikkaa_osat();
        if (!m_osat[i].empty() &&
            std::ranges::none_of(m_osat[i], [&](const auto& k) { return k.paikka.contains(osa); }))
            break; // not under any button: nothing is kept there
    }
    return {};
}

QImage Olemusalue::Näkyvä_osa(Napin_tila tila, const QRect& osa)
{
    if (!m_vihreä_läpinäkyvä)
        return Osa(tila, osa);
    // Keying is done once for each state and rectangle; Aseta_kuvat empties the store, since the
    // key does not tell one set of pictures from another.
    const std::array<int, 5> avain{int(tila), osa.x(), osa.y(), osa.width(), osa.height()};
    if (const auto löytö = m_näkyvät_osat.find(avain); löytö != m_näkyvät_osat.end())
        return löytö->second;
    if (m_näkyvät_osat.size() > 256)
        m_näkyvät_osat.clear(); // many sizes tried: the parts of the present one are made again
    return m_näkyvät_osat[avain] = Näkyvänä(Osa(tila, osa));
}

const QImage& Olemusalue::Kuva(Napin_tila tila) const
{
    switch (tila) {
    case Napin_tila::Painettu:
        return m_kuvat[1];
    case Napin_tila::Pois_käytöstä:
        return m_kuvat[2];
    case Napin_tila::Normaali:
        break;
    }
    return m_kuvat[0];
}

// Scales a rectangle of the area to the picture of the state, keeping fractions. An empty result
// means that there is nothing to draw.
QRectF Olemusalue::Lähde(const QRectF& ruutu, Napin_tila tila) const
{
    const QSize& koko = m_koot[tila == Napin_tila::Painettu ? 1 : tila == Napin_tila::Pois_käytöstä ? 2 : 0];
    if (koko.isEmpty() || width() <= 0 || height() <= 0)
        return {};
    const double fx = double(koko.width()) / width();
    const double fy = double(koko.height()) / height();
    return {ruutu.x() * fx, ruutu.y() * fy, ruutu.width() * fx, ruutu.height() * fy};
}

void Olemusalue::Piirrä_kontrollin_tila(QPainter& piirtäjä, const QRectF& kohde, const QRect& ruutu, Napin_tila tila)
{
    const QRectF lähde = Lähde(ruutu, tila);
    if (lähde.isEmpty())
        return;
    if (!m_vihreä_läpinäkyvä && !Kuva(tila).isNull()) {
        piirtäjä.drawImage(kohde, Kuva(tila), lähde);
        return;
    }
    // Only the part under the button is keyed, not the whole picture.
    const QRect osa = lähde.toAlignedRect();
    // The part was widened to whole pixels, so the source keeps its fraction inside it: a source
    // at x 10.5 has its part at 10 and is drawn from 0.5.
    if (const QImage kuva = Näkyvä_osa(tila, osa); !kuva.isNull())
        piirtäjä.drawImage(kohde, kuva, lähde.translated(-osa.topLeft()));
}

void Olemusalue::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    if (m_kuvat[0].isNull()) {
        piirtäjä.fillRect(rect(), palette().window());
        return;
    }
    // A picture of the area's own size is painted as it is; another is scaled once, and a repaint only copies.
    if (!m_vihreä_läpinäkyvä && m_kuvat[0].size() == size() * devicePixelRatio()) {
        m_näkyvä = QPixmap();
        piirtäjä.drawImage(rect(), m_kuvat[0]);
        return;
    }
    // Made again when the area's size has changed; new pictures have already cleared it in
    // Aseta_kuvat.
    if (m_näkyvä.isNull() || m_näkyvä.deviceIndependentSize().toSize() != size())
        m_näkyvä = stretched(Näkyvänä(m_kuvat[0]), size());
    piirtäjä.drawPixmap(0, 0, m_näkyvä);
}

Olemusnappi::Olemusnappi(Olemusalue* alue, const QString& nimi) : QAbstractButton(alue), m_alue(alue)
{
    setObjectName(nimi);
    // A click on the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void Olemusnappi::Aseta_valittu(bool valittu)
{
    if (std::exchange(m_valittu, valittu) != valittu)
        update();
}

// Not available wins over the rest, and a selected button looks pressed even after the mouse is
// released.
Napin_tila Olemusnappi::Tila() const
{
    if (!isEnabled())
        return Napin_tila::Pois_käytöstä;
    return isDown() || m_valittu ? Napin_tila::Painettu : Napin_tila::Normaali;
}

void Olemusnappi::paintEvent(QPaintEvent*)
{
    const Napin_tila tila = Tila();
    // The area's own picture under the button already shows the normal look.
    if (tila == Napin_tila::Normaali)
        return;
    QPainter piirtäjä(this);
    piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
    m_alue->Piirrä_kontrollin_tila(piirtäjä, QRectF(rect()), QRect(mapTo(m_alue, QPoint()), size()), tila);
}

bool Olemusnappi::Sisällä(QPoint kohta) const
{
    // The right and bottom edges count as inside: a button 20 wide takes x from 0 to 20, one more
    // than its rect holds.
    return kohta.x() >= 0 && kohta.y() >= 0 && kohta.x() <= width() && kohta.y() <= height();
}

bool Olemusnappi::hitButton(const QPoint& kohta) const
{
    return Sisällä(kohta);
}

void Olemusnappi::mousePressEvent(QMouseEvent* event)
{
    // QAbstractButton reacts to the left button only, so other buttons are followed here, and the
    // flag tells the release which way the press went.
    if (m_kaikki_painikkeet && event->button() != Qt::LeftButton) {
        m_muu_painike = true;
        setDown(true);
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void Olemusnappi::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared before click runs the connected actions; a release outside the button
    // only lifts it.
    if (std::exchange(m_muu_painike, false)) {
        setDown(false);
        if (hitButton(event->position().toPoint()))
            click();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

Otsikkoteksti::Otsikkoteksti(QWidget* parent, const QString& nimi) : QLabel(parent)
{
    setObjectName(nimi);
    setCursor(Qt::SizeAllCursor);
    setAlignment(Qt::AlignCenter);
    QFont fontti = font();
    fontti.setBold(true);
    fontti.setPointSizeF(9.75);
    setFont(fontti);
}

void Otsikkoteksti::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Without a function set, moving is allowed.
    if (Saa_siirtää && !Saa_siirtää())
        return;
    // When the system takes over the drag, m_raahataan stays false and the move events do nothing.
    if (letSystemDrag(*window()))
        return;
    m_raahataan = true;
    m_alku = event->globalPosition().toPoint() - window()->pos();
}

void Otsikkoteksti::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_raahataan)
        return;
    // The window moves with the pointer but never over an edge of the screen.
    QWidget& ikkuna = *window();
    // m_alku is the pointer's offset from the window's corner. Pressed at x 500 with the window at
    // 420 it is 80, and a pointer at 510 gives a shift of 10.
    const QPoint siirto = event->globalPosition().toPoint() - m_alku - ikkuna.pos();
    ikkuna.move(Tutki_formin_sijainti(ikkuna.frameGeometry(), siirto, ikkuna.screen()->geometry()));
}

void Otsikkoteksti::mouseReleaseEvent(QMouseEvent*)
{
    m_raahataan = false;
}

void Otsikkoteksti::mouseDoubleClickEvent(QMouseEvent*)
{
    // Ends a drag before the action runs, so that later moves of the pointer do not pull the
    // window along.
    m_raahataan = false;
    if (Kaksoisnapsautus)
        Kaksoisnapsautus();
}

} // namespace orvi

namespace orvi {

Olemuskuva::Olemuskuva(QWidget* parent, const QString& nimi) : QWidget(parent)
{
    setObjectName(nimi);
}

void Olemuskuva::Aseta_kuva(QImage kuva)
{
    m_kuva = std::move(kuva);
    update();
}

void Olemuskuva::paintEvent(QPaintEvent*)
{
    QPainter piirtäjä(this);
    if (!m_kuva.isNull()) {
        piirtäjä.setRenderHint(QPainter::SmoothPixmapTransform);
        piirtäjä.drawImage(QRectF(rect()), m_kuva);
    } else if (testAttribute(Qt::WA_SetPalette)) {
        piirtäjä.fillRect(rect(), palette().window());
    }
}

} // namespace orvi
