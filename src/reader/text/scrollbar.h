#pragma once

#include "platform/base/signal.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

namespace orvi {

class Pykälänäkymä;

/// How the skin draws the bar: its parts' places in the bar's own pixels and their pictures. A part without a
/// picture is drawn flat in the reader's colours.
struct Vierityspalkin_ulkoasu {
    std::optional<QRect> Raide, Ylös, Alas; ///< by default the arrows are squares at the ends
    QImage Raidan_kuva;
    bool Raide_läpinäkyvä = false; ///< the skin paints the track under the bar
    /// The thumb's picture composed at the thumb's size, as its caps keep their height however long it is.
    std::function<QImage(QSize)> Palkin_kokoaja;
    std::array<QImage, 2> Ylös_kuvat; ///< normal, pressed
    std::array<QImage, 2> Alas_kuvat;
};

/// The section text's own scroll bar: arrows and the track repeat while held, the thumb drags, and the thumb
/// follows the text however it scrolls. It serves the active tab's text.
class Vierityspalkki : public QWidget {
public:
    explicit Vierityspalkki(QWidget* isä = nullptr);

    void Aseta_ulkoasu(Vierityspalkin_ulkoasu ulkoasu);
    /// The text to serve; none hides the thumb.
    void Palvele(Pykälänäkymä* teksti);

    QRect Raide() const;
    QRect Ylös() const;
    QRect Alas() const;
    /// The thumb's rectangle in the bar.
    QRect Palkki() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* tapahtuma) override;
    void mouseMoveEvent(QMouseEvent* tapahtuma) override;
    void mouseReleaseEvent(QMouseEvent* tapahtuma) override;

private:
    enum class Osa { Ei_mitään, Ylös, Alas, Raide, Palkki };
    double Twipeiksi(int y) const;
    void Mittaa_raide();

    Vierityspalkin_ulkoasu m_ulkoasu;
    QImage m_palkin_kuva; ///< the thumb as last composed, kept while its size stays
    Pykälänäkymä* m_teksti = nullptr;
    Osa m_painettu = Osa::Ei_mitään;
    double m_osoitin = 0;  ///< over the held track, in twips from the track's top
    double m_tartunta = 0; ///< where the thumb was grabbed, in twips from its top
    Connection m_vieritetty;
    Connection m_aseteltu;
};

} // namespace orvi
