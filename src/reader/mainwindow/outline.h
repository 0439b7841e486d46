#pragma once

#include "platform/ui/resize_outline.h"

#include <QRect>

namespace orvi {

/// The size an outline takes when its owner is dragged to `ehdotus`, by the rules in order: no larger than the screen
/// (else the screen's size), no smaller than 640 x 480 when both sides are smaller, and the owner's ratio of height to
/// width kept, by height when the pointer lies on or above the diagonal through the top left corner, else by width.
/// A change made by a rule runs the rules again. A ratio of 0 keeps the size the other rules give.
QRect Ääriviivan_koko(QRect ehdotus, QSize näyttö, double korkeus_leveydestä, QPoint osoitin);

/// The frame that shows where the book window being resized by its corner will lie, by the rules above.
class Ääriviiva : public ResizeOutline {
public:
    explicit Ääriviiva(QWidget* omistaja);

    /// Starts from the owner's place and ratio.
    void Aloita();
    /// The pointer dragged the owner's corner by `siirto` from where it was pressed.
    void Siirrä(QPoint siirto, QPoint osoitin);

private:
    QWidget* m_omistaja;
    QRect m_alku;
    double m_suhde = 0;
};

} // namespace orvi
