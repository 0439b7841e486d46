#pragma once

#include <QImage>
#include <QWidget>

namespace orvi {

/// A button of a skinned panel: its place and its three pictures (normal, pressed, disabled). A button without
/// pictures is drawn flat with its sign.
struct Paneelin_nappi {
    QRect Paikka;
    QImage Normaali, Painettu, Estetty;
};

/// A small skinned panel over the window, dragged by its background and kept inside its parent.
class Liikuteltava_paneeli : public QWidget {
public:
    explicit Liikuteltava_paneeli(QWidget* isä) : QWidget(isä) { hide(); }

    /// Open as the pupil left it. A view without a section hides the panel for a while and leaves it open, so
    /// that it shows again with the next section.
    bool Auki() const { return m_auki; }
    void Piilota_hetkeksi(bool piilossa);

protected:
    void Aseta_auki(bool auki);
    /// Starts a drag when the press is on no button of the panel.
    void Aloita_veto(QPoint kohta) { m_tartunta = kohta, m_vedetään = true; }
    void Lopeta_veto() { m_vedetään = false; }
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;

    void Piirrä_tausta(QPainter& maalari, const QImage& tausta) const;
    void Piirrä_nappi(QPainter& maalari, const Paneelin_nappi& nappi, bool painettu, bool estetty,
                      const QString& merkki) const;

private:
    QPoint m_tartunta;
    bool m_vedetään = false;
    bool m_auki = false;
    bool m_piilossa = false;
};

} // namespace orvi
