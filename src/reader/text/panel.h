#pragma once

#include "platform/base/clock.h"
#include "reader/text/panel_motion.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace orvi {

/// A button of a skinned panel: its place and its three pictures (normal, pressed, disabled). A button without
/// pictures is drawn flat with its sign.
struct Paneelin_nappi {
    QRect Paikka;
    QImage Normaali, Painettu, Estetty;
    QString Vihje; ///< the skin's tooltip; none without one
};

/// A small skinned panel over the window, dragged by its background and kept inside its parent. It opens and closes
/// with the motion the skin gives it, paced by the clock; while it moves it takes no mouse input.
class Liikuteltava_paneeli : public QWidget {
public:
    Liikuteltava_paneeli(QWidget* isä, Clock& kello);

    /// Open as the pupil left it. A view without a section hides the panel for a while and leaves it open, so
    /// that it shows again with the next section.
    bool Auki() const { return m_auki; }
    void Piilota_hetkeksi(bool piilossa);

    /// The skin's motion for this panel, read at each opening and closing.
    std::function<Paneelin_liike()> Liike;
    /// The panel began or ended its motion.
    std::function<void(bool liikkeessä)> Liikkeessä_muuttui;
    bool Liikkeessä() const { return m_kehystin.isActive(); }
    /// Milliseconds between two frames of the motion; a roll or a slide of many frames skips some, so that
    /// neither lasts more than `Pisin_vaihe`.
    static constexpr int Kehysväli = 4;
    static constexpr int Pisin_vaihe = 300;

protected:
    /// Opens or closes the panel: an opening unrolls it out of its slid-out place and slides it home, a closing
    /// slides it out and rolls it up, in `askeleet` steps of the roll; it comes back to its place, hidden.
    void Aseta_auki(bool auki, int askeleet = 0);
    /// The panel's full size; the pictures keep it while a roll shows only part of the panel.
    void Aseta_koko(QSize koko);
    bool event(QEvent* tapahtuma) override;
    /// Starts a drag when the press is on no button of the panel.
    void Aloita_veto(QPoint kohta) { m_tartunta = kohta, m_vedetään = true; }
    void Lopeta_veto() { m_vedetään = false; }
    /// Once a drag has met the bottom or the right edge, the panel's top or left edge follows the pointer for the
    /// rest of the drag rather than the point where it was grabbed.
    void Reuna_tarttuu() { m_reuna_tarttuu = true; }
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;

    void Piirrä_tausta(QPainter& maalari, const QImage& tausta) const;
    void Piirrä_nappi(QPainter& maalari, const Paneelin_nappi& nappi, bool painettu, bool estetty,
                      const QString& merkki) const;

private:
    void Näytä_kehys(const Paneelin_kehys& kehys);
    void Seuraava_kehys();
    /// A motion still running jumps to its end.
    void Päätä_liike();

    Clock& m_kello;
    QSize m_koko;
    std::vector<Paneelin_kehys> m_kehykset;
    std::vector<qint64> m_ajat; ///< when each frame is due, from the start of the motion
    qint64 m_alku = 0;
    std::size_t m_kehys = 0;
    Timer m_kehystin;
    QPoint m_tartunta;
    bool m_vedetään = false;
    bool m_reuna_tarttuu = false;
    bool m_auki = false;
    bool m_piilossa = false;
};

} // namespace orvi
