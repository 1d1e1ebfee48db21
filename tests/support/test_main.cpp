/*
 * Initialises GoogleTest, then runs every test inside a temporary working folder.
 */
#include <gtest/gtest.h>

#include "support/temp_folder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return qw::test::RunTestsInTempFolder();
}
