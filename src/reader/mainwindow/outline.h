#pragma once

#include <QRect>
#include <QWidget>

namespace orvi {

/// The size an outline takes when its owner is dragged to `ehdotus`, by the rules in order: no larger than the screen
/// (else the screen's size), no smaller than 640 x 480 when both sides are smaller, and the owner's ratio of height to
/// width kept, by height when the pointer lies on or above the diagonal through the top left corner, else by width.
/// A change made by a rule runs the rules again. A ratio of 0 keeps the size the other rules give.
QRect Ääriviivan_koko(QRect ehdotus, QSize näyttö, double korkeus_leveydestä, QPoint osoitin);

/// The 5-pixel frame that shows where a window being resized will lie. It stays above its owner.
class Ääriviiva : public QWidget {
public:
    explicit Ääriviiva(QWidget* omistaja);

    /// Starts from the owner's place and ratio.
    void Aloita();
    /// The pointer dragged the owner's corner by `siirto` from where it was pressed.
    void Siirrä(QPoint siirto, QPoint osoitin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_omistaja;
    QRect m_alku;
    double m_suhde = 0;
};

} // namespace orvi
