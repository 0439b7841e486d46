/*
 * Opens each exercise of a comma-separated list, from the environment or the default, and takes a
 * screenshot before and after a typed answer. It expects nothing, so the pictures have to be
 * looked at.
 */
#include "support/board_journey.h"

#include <gtest/gtest.h>

namespace orvi {
namespace {

TEST(ZzScratch, Screens)
{
    BoardJourney journey;
    journey.signIn();
    const QString list = qEnvironmentVariable("SCRATCH", "3,5,21,28,45,61,64,68,85,101,187");
    for (const QString& item : list.split(',')) {
        const int n = item.toInt();
        const int grade = n <= 60 ? 1 : 2;
        // Sections hold 20 numbers: 45 gives 44 / 20 + 1 = 3 in grade 1, and 101 gives 40 / 20 + 1
        // = 3 in grade 2.
        const int section = n <= 60 ? (n - 1) / 20 + 1 : (n - 61) / 20 + 1;
        journey.openNumbered(grade, section, n);
        journey.wait(1000);
        if (journey.window()->windowTitle().contains("ohje"))
            journey.key(Qt::Key_Escape);
        journey.screenshot(QString("zz-%1-open").arg(n));
        journey.type("x\n");
        journey.wait(200);
        journey.screenshot(QString("zz-%1-typed").arg(n));
        journey.returnToBoard();
        journey.clickBar(Palkkiosa::Palaa);
    }
}

} // namespace
} // namespace orvi
