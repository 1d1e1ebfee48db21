#include <QApplication>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

// Window tests need one QApplication for the whole run.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return qw::test::RunTestsInTempFolder();
}
