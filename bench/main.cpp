/*
 * Runs the bench: main sets up an offscreen application, prints the head of a Markdown table and
 * calls the measures chosen on the command line, which add their rows through report.
 */
#include "measures.h"
#include "support/screen.h"

#include <QApplication>

#include <iostream>

void orvi::report(const QString& measure, double figure, double budget, const QString& unit, const QString& remark)
{
    // The last arg call fills %4, %5 and %6 in one pass, so a unit of "%" is not taken for a
    // placeholder; %4 stands twice and puts the unit after both numbers. The verdict uses the
    // unrounded figure: 30.4 against a budget of 30 prints as 30 but counts as missed.
    const QString row = QString("| %1 | %2 %4 | %3 %4 | %5 | %6 |")
                            .arg(measure)
                            .arg(budget)
                            .arg(figure, 0, 'f', figure < 10 ? 2 : 0)
                            .arg(unit, figure <= budget ? "met" : "**missed**", remark);
    // endl flushes each row, so the finished rows are already out if a later measure throws.
    std::cout << row.toStdString() << std::endl;
}

int main(int argc, char** argv)
{
    using namespace orvi;
    // The same size as the desktops of the real-display measures, which click at positions
    // rehearsed offscreen. It is set before QApplication is constructed, when Qt chooses its
    // platform.
    qputenv("ORVI_SCREEN", "1280x1024");
    useOffscreenDisplay();
    const QApplication application(argc, argv);

    std::cout << "| Measure | Budget | Measured | | Remarks |\n|---|---|---|---|---|\n";
    // Measures run in this order, whatever the order of the names given: "lesson start" runs start
    // first, and a name given twice runs once.
    const std::pair<QString, void (*)()> measures[] = {{"start", measureStart},
                                                       {"memory", measureMemoryAndIdling},
                                                       {"lesson", measureLesson},
                                                       {"growth", measureGrowth},
                                                       {"signin", measureSignIn},
                                                       {"opening", measureOpening},
                                                       {"typing", measureTyping},
                                                       {"frames", measureFrames},
                                                       {"long-menus", measureLongMenus},
                                                       {"crossword", measureCrosswordGenerator},
                                                       {"reader-memory", measureReaderMemoryAndIdling},
                                                       {"reader-opening", measureReaderOpening},
                                                       {"reader-search", measureReaderSearch},
                                                       {"reader-rescale", measureReaderRescale},
                                                       {"reader-growth", measureReaderGrowth},
                                                       {"reader-display", measureReaderOnDisplay},
                                                       {"boards", measureBoards},
                                                       {"mettiset-idle", measureMettisetIdling},
                                                       {"display", measureWorkbookOnDisplay},
                                                       {"mettiset-display", measureMettisetOnDisplay},
                                                       {"sound", measureSound}};
    QStringList chosen = QApplication::arguments().mid(1);
    // Left in, the flag would count as a name that matches nothing, and "--once" alone would run
    // no measure. runOnce reads it from the application's own arguments.
    chosen.removeAll("--once");
    for (const auto& [name, measure] : measures)
        if (chosen.isEmpty() || chosen.contains(name))
            measure();
}
