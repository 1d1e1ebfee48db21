/*
 * Starts the Qt application, points the shared App at the workspace and the Qt platform services,
 * builds the main form and runs the event loop until something asks it to exit.
 */
#include <QApplication>
#include <memory>

#include "app/qt/fMainForm.h"
#include "app/qt/startup.h"
#include "app/workspace.h"
#include "platform/qt/qt_platform.h"
#include "tunnel/plots/qt/tunnel_plot_hooks.h"
#include "ui/app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Quillworth");
  QCoreApplication::setApplicationName("Quillworth");
  // Closing the last window does not quit; the program ends through endProgram, which leaves the
  // event loop with code 0.
  app.setQuitOnLastWindowClosed(false);

  qw::Workspace ws;
  qw::platform::QtDialogs dialogs;
  qw::platform::QtRegistry registry;
  qw::platform::QtBeeper beeper;
  qw::platform::QtLauncher launcher;
  qw::platform::QtClipboard clipboard;
  qw::App& a = qw::TheApp();
  a.ws = &ws;
  a.dialogs = &dialogs;
  a.registry = &registry;
  a.beeper = &beeper;
  a.launcher = &launcher;
  a.clipboard = &clipboard;
  a.shareFolder = qw::platform::ProgramShareFolder();
  a.endProgram = [] { QCoreApplication::exit(0); };
  qw::plots::InstallTunnelPlotHooks();

  std::unique_ptr<qw::fMainForm> mainForm(
      qw::Main(qw::platform::UserDataBase(), qw::platform::UserHomeFolder()));
  if (!mainForm) return 1;
  int rc = app.exec();
  // The form goes first, while the workspace and the services that App points at still exist.
  mainForm.reset();
  return rc;
}
