#pragma once
// Test support for window tests (header only): a complete application context with scripted
// dialogs, an in-memory registry, a counting beep, a recording launcher and clipboard, a fresh
// workspace and a temporary folder, installed into TheApp() for the life of the object.
//
//   qw::ui::TestApp t;                 // defaults in the settings, data folder in t.folder
//   auto* main = t.MakeMainForm();     // optional: a main window with its MDI area and menus
//   t.dialogs.answers = {qw::platform::Answer::OK};
//   auto* w = qw::Windows().Load<SomeWindow>();
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "app/workspace.h"
#include "common/numtext.h"
#include "doubles/counting_beeper.h"
#include "doubles/memory_registry.h"
#include "doubles/qt/memory_clipboard.h"
#include "doubles/recording_launcher.h"
#include "doubles/scripted_dialogs.h"
#include "platform/qt/qt_platform.h"
#include "support/test_settings.h"
#include "ui/app.h"

namespace qw::ui {

class TestApp {
 public:
  explicit TestApp(const std::string& tag = "test") : temp_(tag), folder(temp_.path()) {
    std::filesystem::create_directories(folder / "share");
    saved = TheApp();
    App& a = TheApp();
    a.ws = &ws;
    a.dialogs = &dialogs;
    a.registry = &registry;
    a.beeper = &beeper;
    a.launcher = &launcher;
    a.clipboard = &clipboard;
    a.mainForm = nullptr;
    a.windows = nullptr;
    a.shareFolder = (folder / "share").string();
    a.endProgram = [this] { ++endCalls; };
    QLocale::setDefault(QLocale::c());
    test::DefaultSettingsIn(ws.settings, temp_, false);
  }
  ~TestApp() {
    if (auto* s = frmSplash::Current()) s->Unload();
    if (auto* m = static_cast<fMainForm*>(TheApp().mainForm)) {
      m->windows().UnloadAll();
      delete m;
    }
    Flush();
    TheApp() = saved;
  }
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  // A main window without start-up: menus as designed, the data folder created.
  fMainForm* MakeMainForm() {
    std::filesystem::create_directories(ws.settings.DataFolder);
    auto* m = new fMainForm();
    TheApp().mainForm = m;
    TheApp().windows = &m->windows();
    return m;
  }
  // Chooses an item of the main window's menus as a click does, then lets its deferred work run.
  static void Trigger(const char* item) {
    QAction* a = static_cast<fMainForm*>(TheApp().mainForm)->Menu(QString::fromUtf8(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    Flush();
  }
  // Destroys what was unloaded (deferred deletions).
  static void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

 private:
  test::TempFolder temp_;

 public:
  std::filesystem::path folder;
  Workspace ws;
  platform::ScriptedDialogs dialogs;
  platform::MemoryRegistry registry;
  platform::CountingBeeper beeper;
  platform::RecordingLauncher launcher;
  platform::MemoryClipboard clipboard;
  int endCalls = 0;

 private:
  App saved;
};

}  // namespace qw::ui
