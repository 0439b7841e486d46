#pragma once

#include "framework/toolbar/button_strip.h"
#include "platform/richtext/text_view.h"

#include <QDialog>
#include <QPixmap>

namespace orvi {

/// What the feedback, help and report windows share: a read-only text on a background picture, and below them a strip
/// of buttons that starts with the close button.
class Pienikkuna : public QDialog {
public:
    using Linkin_käsittelijä = std::function<void(const Field&)>;

    TextView& Teksti() { return *m_teksti; }
    void Aseta_tausta(const QImage& kuva);
    void Aseta_linkin_käsittelijä(Linkin_käsittelijä käsittelijä);

protected:
    Pienikkuna(const QString& otsikko, const Palkkikuvat& kuvat, QWidget* parent);

    Painikenauha& Nauha() { return *m_nauha; }
    QSize Näytön_koko() const;
    /// Places the text in the area above the strip.
    virtual void Asettele(QRect alue) = 0;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect Tekstialue() const;

    TextView* m_teksti;
    Painikenauha* m_nauha;
    QImage m_tausta;
    QPixmap m_sovitettu_tausta;
    Connection m_linkit;
};

} // namespace orvi
