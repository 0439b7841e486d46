/*
 * Opens, closes, drags and draws a skinned panel. Aseta_auki turns a change of visibility into
 * frames with due times, and Seuraava_kehys, run by the repeating timer, shows the frame the clock
 * has reached until the list ends. The panel's home is held only in the widget's own position, so
 * a running motion is brought to its end before a new size, opening or hiding is handled.
 */
#include "reader/text/panel.h"

#include "platform/ui/colours.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orvi {
namespace {

const QColor Paperi(0xFA, 0xF7, 0xF0);

/// Where a dragged panel stands on one axis, and whether the drag met the bottom or right edge.
struct Akselin_veto {
    int paikka;
    bool kaukaisella_reunalla;
};

// Clamps the far edge first, then the near one. With paikka 90, siirto 20, koko 100 and tila 200
// the far edge would reach 210, so the panel stands at 100 and the flag is set. With koko 300 the
// first clamp gives -100 and the second 0, the flag staying set.
Akselin_veto Vedä_akselilla(int paikka, int siirto, int koko, int tila)
{
    Akselin_veto veto{paikka + siirto, false};
    if (veto.paikka + koko > tila)
        veto = {tila - koko, true};
    if (veto.paikka < 0)
        veto.paikka = 0;
    return veto;
}
const QColor Korostus(0xC0, 0x76, 0x2B);

} // namespace

Liikuteltava_paneeli::Liikuteltava_paneeli(QWidget* isä, Clock& kello)
    : QWidget(isä), m_kello(kello), m_kehystin(kello, [this] { Seuraava_kehys(); })
{
    // An explicitly hidden child stays hidden when its parent is shown.
    hide();
}

void Liikuteltava_paneeli::Aseta_koko(QSize koko)
{
    // Frames still to come would set the old size again.
    Päätä_liike();
    m_koko = koko;
    resize(koko);
    update();
}

void Liikuteltava_paneeli::Aseta_auki(bool auki, int askeleet)
{
    // Must come before pos() is read below: in mid-motion that would be a frame's place, not home.
    Päätä_liike();
    m_auki = auki;
    const bool näkyvä = m_auki && !m_piilossa;
    if (näkyvä == isVisible()) {
        if (näkyvä)
            raise();
        return;
    }
    const Paneelin_liike liike = Liike ? Liike() : Paneelin_liike{};
    const QRect koti(pos(), m_koko.isValid() ? m_koko : size());
    const QRect ulkona = koti.translated(liike.Siirtymä);
    m_kehykset.clear();
    m_ajat.clear();
    const auto lisää = [this](std::vector<Paneelin_kehys> kehykset) {
        // Each batch starts where the last one ended and spreads its frames evenly over its capped
        // time: 100 frames would need 400 ms, get 300, and so fall due 3 ms apart.
        const qint64 alku = m_ajat.empty() ? 0 : m_ajat.back();
        const qint64 kesto = std::min<qint64>(qint64(kehykset.size()) * Kehysväli, Pisin_vaihe);
        for (std::size_t i = 0; i < kehykset.size(); ++i)
            m_ajat.push_back(alku + kesto * qint64(i + 1) / qint64(kehykset.size()));
        m_kehykset.insert(m_kehykset.end(), kehykset.begin(), kehykset.end());
    };
    if (näkyvä) {
        // Unrolled where it slid out to, then home: the horizontal axis first.
        lisää(Rullauksen_kehykset(ulkona, liike.Suunta, askeleet, true));
        lisää(Liukumisen_kehykset(ulkona, koti.topLeft(), false));
    } else {
        // Out the vertical axis first, rolled up there, and back home unseen.
        lisää(Liukumisen_kehykset(koti, ulkona.topLeft(), true));
        lisää(Rullauksen_kehykset(ulkona, liike.Suunta, askeleet, false));
    }
    // Closing ends hidden but back home, so that the next opening finds the right place in pos().
    lisää({{koti, näkyvä}});
    if (näkyvä)
        raise();
    // Without a roll or a slide there are just two frames, the roll's end and home, so the panel
    // changes at once and no motion is announced.
    if (m_kehykset.size() <= 2) {
        Näytä_kehys(m_kehykset.back());
        return;
    }
    // Makes the first frame due now; otherwise the call below would return without showing it.
    m_ajat.front() = 0;
    m_kehys = 0;
    m_alku = m_kello.elapsedMs();
    Seuraava_kehys();
    m_kehystin.startRepeating(Kehysväli);
    if (Liikkeessä_muuttui)
        Liikkeessä_muuttui(true);
}

void Liikuteltava_paneeli::Näytä_kehys(const Paneelin_kehys& kehys)
{
    setGeometry(kehys.Paikka);
    setVisible(kehys.Näkyvä);
    if (kehys.Näkyvä)
        repaint();
}

void Liikuteltava_paneeli::Seuraava_kehys()
{
    // The latest frame that is due; those before it are passed over.
    const qint64 kulunut = m_kello.elapsedMs() - m_alku;
    if (m_ajat[m_kehys] > kulunut)
        return;
    // m_kehys is the next frame to show. With frames due at 0, 4, 8 and 12 ms and 9 ms gone, it
    // moves from 1 to 2 and the frame of 4 ms is skipped.
    while (m_kehys + 1 < m_kehykset.size() && m_ajat[m_kehys + 1] <= kulunut)
        ++m_kehys;
    Näytä_kehys(m_kehykset.at(m_kehys));
    if (++m_kehys < m_kehykset.size())
        return;
    m_kehystin.stop();
    m_kehykset.clear();
    if (Liikkeessä_muuttui)
        Liikkeessä_muuttui(false);
}

void Liikuteltava_paneeli::Päätä_liike()
{
    if (!Liikkeessä())
        return;
    // Moves the start back until the last frame is due, so the normal step shows it, stops the
    // timer and reports the end.
    m_alku = m_kello.elapsedMs() - m_ajat.back();
    Seuraava_kehys();
}

void Liikuteltava_paneeli::Piilota_hetkeksi(bool piilossa)
{
    Päätä_liike();
    // m_auki is left alone, so the panel comes back without motion.
    m_piilossa = piilossa;
    setVisible(m_auki && !m_piilossa);
}

bool Liikuteltava_paneeli::event(QEvent* tapahtuma)
{
    // A panel half open or half closed takes no press: it acts once it has come to rest.
    switch (tapahtuma->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (Liikkeessä()) {
            tapahtuma->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(tapahtuma);
}

void Liikuteltava_paneeli::mouseMoveEvent(QMouseEvent* tapahtuma)
{
    if (!m_vedetään || !tapahtuma->buttons().testFlag(Qt::LeftButton) || !parentWidget())
        return;
    // The panel keeps inside the window, whichever edge it meets; the bottom and right edges are tried first, so a
    // panel larger than the window stands at its top left.
    const QSize alue = parentWidget()->size();
    // The position is relative to the panel, which moves along, so the distance from the grabbed
    // point is the step still to make.
    const QPoint siirto = tapahtuma->pos() - m_tartunta;
    const Akselin_veto pysty = Vedä_akselilla(y(), siirto.y(), height(), alue.height());
    const Akselin_veto vaaka = Vedä_akselilla(x(), siirto.x(), width(), alue.width());
    // From the next move on, the top edge is put at the pointer.
    if (m_reuna_tarttuu && pysty.kaukaisella_reunalla)
        m_tartunta.setY(0);
    if (m_reuna_tarttuu && vaaka.kaukaisella_reunalla)
        m_tartunta.setX(0);
    move(vaaka.paikka, pysty.paikka);
}

void Liikuteltava_paneeli::Piirrä_tausta(QPainter& maalari, const QImage& tausta) const
{
    if (!tausta.isNull()) {
        // Drawn at full size even while a roll has made the widget smaller, so the picture is cut
        // off rather than squeezed.
        maalari.drawImage(QRect(QPoint(), m_koko.isValid() ? m_koko : size()), tausta);
        return;
    }
    maalari.setPen(QPen(inkColour, 1));
    maalari.setBrush(Paperi.darker(106));
    maalari.drawRoundedRect(QRectF(QPoint(), m_koko.isValid() ? m_koko : size()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void Liikuteltava_paneeli::Piirrä_nappi(QPainter& maalari, const Paneelin_nappi& nappi, bool painettu, bool estetty,
                                        const QString& merkki) const
{
    // Disabled wins over pressed; a null picture falls through to the flat drawing.
    const QImage& kuva = estetty ? nappi.Estetty : painettu ? nappi.Painettu : nappi.Normaali;
    if (!kuva.isNull()) {
        maalari.drawImage(nappi.Paikka, kuva);
        return;
    }
    maalari.setPen(Qt::NoPen);
    maalari.setBrush(painettu && !estetty ? Korostus : Paperi);
    maalari.drawRoundedRect(nappi.Paikka, 4, 4);
    maalari.setPen(estetty ? inkColour.lighter(400) : painettu ? Paperi : inkColour);
    QFont fontti = font();
    fontti.setPixelSize(15);
    fontti.setBold(true);
    maalari.setFont(fontti);
    maalari.drawText(nappi.Paikka, Qt::AlignCenter, merkki);
}

} // namespace orvi
