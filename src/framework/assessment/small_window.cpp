/*
 * Gives the small windows their common frame: a transparent text view over a background picture,
 * with the button strip below. Each resize places the strip, drops the scaled background and lets
 * the derived class place the text through Asettele. The next paint scales the background again.
 */
#include "framework/assessment/small_window.h"

#include "platform/ui/dialogs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace orvi {

Pienikkuna::Pienikkuna(const QString& otsikko, const Palkkikuvat& kuvat, QWidget* parent)
    : QDialog(parent, closeOnlyDialog), m_teksti(new TextView(this)), m_nauha(new Painikenauha(kuvat, this))
{
    setWindowTitle(otsikko);
    m_teksti->setPaper(Qt::transparent);
    m_teksti->setFocus();
    // The text view has the focus and would get the keys first, so they are caught here before it
    // acts on them.
    m_teksti->installEventFilter(this);
    m_nauha->Lisää(Kuvake::Palaa, "Sulje", [this] { accept(); });
}

void Pienikkuna::Aseta_tausta(const QImage& kuva)
{
    m_tausta = kuva;
    m_sovitettu_tausta = {};
    update();
}

void Pienikkuna::Aseta_linkin_käsittelijä(Linkin_käsittelijä käsittelijä)
{
    m_linkit = m_teksti->fieldClicked.connect(std::move(käsittelijä));
}

QSize Pienikkuna::Näytön_koko() const
{
    return screen()->size();
}

QRect Pienikkuna::Tekstialue() const
{
    return rect().adjusted(0, 0, 0, -m_nauha->height());
}

void Pienikkuna::resizeEvent(QResizeEvent*)
{
    // The text area starts at 0, so its height is also the strip's top edge.
    m_nauha->setGeometry(0, Tekstialue().height(), width(), m_nauha->height());
    m_sovitettu_tausta = {};
    Asettele(Tekstialue());
}

/// Nothing can be typed into the text, so Enter and Space close the window as its one button does.
bool Pienikkuna::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* näppäily = static_cast<QKeyEvent*>(event);
        const int näppäin = näppäily->key();
        // The keypad's Enter carries the keypad modifier, which is therefore ignored; with Shift
        // or Ctrl held the key passes on.
        if ((näppäin == Qt::Key_Return || näppäin == Qt::Key_Enter || näppäin == Qt::Key_Space) &&
            (näppäily->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Pienikkuna::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_tausta.isNull())
        return painter.fillRect(rect(), Qt::white);
    // Smooth scaling is slow, so the result is kept until the size or the picture changes.
    if (m_sovitettu_tausta.isNull()) {
        const QSize pisteinä = Tekstialue().size() * devicePixelRatio();
        m_sovitettu_tausta =
            QPixmap::fromImage(m_tausta.scaled(pisteinä, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.drawPixmap(Tekstialue(), m_sovitettu_tausta);
}

} // namespace orvi
