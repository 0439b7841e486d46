#pragma once

#include "platform/base/signal.h"
#include "platform/ui/fonts.h"
#include "programs/mettiset/controls/mouse_event.h"
#include "programs/mettiset/controls/properties.h"

#include <QImage>
#include <QWidget>

namespace orvi {

/// The close square of a caption bar: 80 % of the bar's height, a tenth of it from the top and the right end.
QRectF Sulkimen_lepopaikka(QSizeF palkki);

/// The bar's stripes from dark blue at the left to light blue at the right, on a picture of the bar's pixel size.
void Piirrä_otsikkoliukuväri(QImage& kuva);

/// The largest caption size from 40 points down, one at a time, at which "ÅyjÄ" fits 90 % of the bar's height and
/// the caption ends `väli` pixels left of the close square. Stops at 1 point; a longer caption is clipped.
int Otsikon_fonttikoko(const QString& otsikko, int palkin_korkeus, int sulkimen_vasen, double väli,
                       const TextMeasurer& mittaa);

/// The caption bar of the word-test picker: a gradient strip, a white caption fitted to it and a close square
/// that sinks while held.
class CaptionBar : public QWidget {
public:
    explicit CaptionBar(QWidget* parent = nullptr, TextMeasurer mittaa = measureText);

    bool ButtonVisible() const { return m_näkyy; }
    void setButtonVisible(bool näkyy);
    int BrushDirection() const { return m_suunta; }
    /// Stored only: the gradient always runs from left to right.
    void setBrushDirection(int suunta);
    const QString& CaptionText() const { return m_otsikko; }
    void setCaptionText(const QString& teksti);
    const QString& ToolTippi() const { return m_vihje; }
    void setToolTippi(const QString& teksti) { m_vihje = teksti; }

    void Lataa(const Ominaisuusvarasto& varasto);
    void Tallenna(Ominaisuusvarasto& varasto) const;

    /// Where the close square stands now, in the bar's pixels.
    QRect Sulkija() const;
    /// The caption's size after the last layout.
    int Otsikon_koko() const { return m_koko; }

    Signal<const Hiiren_tila&> ButtonMouseUp;
    Signal<const Hiiren_tila&> ButtonMouseDown;
    Signal<const Hiiren_tila&> ButtonMouseMove;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void Asettele();
    bool Sulkimella(QPoint kohta) const;

    TextMeasurer m_mittaa;
    bool m_näkyy = true;
    int m_suunta = 0;
    QString m_otsikko;
    QString m_vihje;
    QImage m_tausta;
    QRectF m_lepopaikka; // the square at rest, in twips
    QRect m_lepo;        // and in pixels
    QPointF m_painuma;   // how far the square has sunk, in twips
    int m_koko = 0;
    bool m_sisällä = false;
    bool m_edellinen = false;
    bool m_painettu = false;
};

} // namespace orvi
