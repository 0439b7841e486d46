/*
 * Packs one program's course from its sources into the program and cache folders. Wrong arguments
 * end with code 2, a runtime error during packing with code 1.
 */
#include "pack/steps.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QDir>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace orvi;
    // Qt picks its platform when QApplication is constructed, so this must come first; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareApplication();
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments();
    const std::map<QString, Ohjelma> programs{
        {"kielivo", Ohjelma::Kielivo}, {"tarinvo", Ohjelma::Tarinvo}, {"mettiset", Ohjelma::Mettiset}};
    if (arguments.size() != 5 || !programs.contains(arguments[1])) {
        std::cerr << "usage: orvi-pack kielivo|tarinvo|mettiset <sources> <program folder> <cache folder>\n";
        return 2;
    }
    try {
        Course course(Aseta_tuotetiedot(programs.at(arguments[1])), arguments[2], QDir(arguments[3]).absolutePath(),
                      arguments[4]);
        compileCourse(course);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
