/*
 * Runs the Google Test suite under one QApplication, with the display chosen before Qt starts.
 */
#include "support/screen.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    orvi::useOffscreenDisplay();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
