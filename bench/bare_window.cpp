#include <QApplication>
#include <QLabel>

namespace {

/// A click changes its text, so that the display's share of a click's answer can be timed.
class BareWindow : public QLabel {
public:
    BareWindow() : QLabel("Orvi") {}

protected:
    void mousePressEvent(QMouseEvent*) override { setText(text().size() == 4 ? "Orvi!" : "Orvi"); }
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
