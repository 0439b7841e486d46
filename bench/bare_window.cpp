#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

/// A window of the screen's size, as an exercise's: Return opens it over the bare window and Escape closes it.
class NewWindow : public QDialog {
public:
    explicit NewWindow(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    {
        setWindowTitle("New window");
        setAttribute(Qt::WA_DeleteOnClose);
        (new QVBoxLayout(this))->addWidget(new QLabel("Orvi"));
        setWindowState(Qt::WindowFullScreen);
    }
};

/// A click changes its text, so that the display's share of a click's answer can be timed; a move of the pointer
/// lights a button-sized patch under it, as a hover does, for the display's share of a hover's answer; Return opens a
/// new window, for the display's share of an opening.
class BareWindow : public QLabel {
public:
    BareWindow() : QLabel("Orvi") { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent*) override { setText(text().size() == 4 ? "Orvi!" : "Orvi"); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return)
            (new NewWindow(this))->open();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QRect patch(event->position().toPoint() - QPoint(60, 20), QSize(120, 40));
        update(m_patch);
        m_patch = patch;
        update(m_patch);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter(this).fillRect(m_patch, QColor(0x3E8E4F));
    }

private:
    QRect m_patch;
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    BareWindow window;
    window.setWindowTitle("Bare window");
    window.showFullScreen();
    return QApplication::exec();
}
