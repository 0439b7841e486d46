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
    explicit Liikuteltava_paneeli(QWidget* isä) : QWidget(isä) {}

protected:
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
};

} // namespace orvi
