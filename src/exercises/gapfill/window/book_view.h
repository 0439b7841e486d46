#pragma once

#include "exercises/gapfill/engine/passages.h"
#include "platform/richtext/text_view.h"

#include <memory>

namespace orvi {

/// The book text beside a literature exercise. It shows the active gap's source, and what is selected in it answers a
/// passage gap.
class Kirjanäkymä : public TextView {
public:
    Kirjanäkymä(const QByteArray& rtf, Lähdekatkelmat& katkelmat, const Aukkoajo& ajo, QWidget* parent);

    /// Paints the active gap's source, and lets text be selected when that gap takes passages.
    void aseta_aukkokohdan_maalaukset();
    /// Scrolls to the start of that source.
    void Näytä_lähde();
    /// The book for paper, at the size it was written in (the panel's shrunken page needs larger letters, paper not),
    /// in a column narrower than the exercise's.
    std::unique_ptr<QTextDocument> Muodosta_tuloste() const;

    Signal<> Poimittiin;
    /// The right button: the text position, and the point on the screen.
    Signal<int, QPoint> Valikkoa_pyydetty;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QByteArray m_rtf;
    Lähdekatkelmat& m_katkelmat;
    QColor m_lähteen_väri;
};

} // namespace orvi
