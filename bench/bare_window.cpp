#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("Orvi");
    window.setWindowTitle("Bare window");
    window.showFullScreen();
    return QApplication::exec();
}
