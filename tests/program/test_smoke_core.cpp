/*
 * Starts the program and checks that the main window shows.
 */
#include <gtest/gtest.h>

#include "support/scripted.h"

TEST(ProgramStart, ShowsMainWindow)
{
    testing_support::ProgramFixture f;
    EXPECT_TRUE(f.program.isVisible(ui::WindowId::Main));
}
