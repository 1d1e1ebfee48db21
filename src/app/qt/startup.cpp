#include "app/qt/startup.h"

#include <QCoreApplication>
#include <QLocale>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/workspace.h"
#include "app/qt/fMainForm.h"
#include "app/qt/shell_windows.h"
#include "settings/settings_file.h"
#include "settings/slot_checks.h"
#include "common/numtext.h"
#include "common/qwerror.h"
#include "ui/app.h"

namespace qw {

namespace fs = std::filesystem;
using platform::Buttons;
using platform::Icon;

void UseLocaleDecimalSeparator() {
  QString sep = QLocale().decimalPoint();
  char c = sep.isEmpty() ? '.' : sep.at(0).toLatin1();
  App& app = TheApp();
  // The old scope ends first, so the new one brings back the format from before either.
  app.numberFormat.reset();
  app.numberFormat = std::make_shared<num::NumberFormatScope>(num::NumberFormat{c == ',' ? ',' : '.'});
}

bool CheckDecimalSeparator(bool atStart) {
  App& app = TheApp();
  UseLocaleDecimalSeparator();
  std::string text = num::General(3.14 / 2.67);
  bool point = text.find(',') == std::string::npos;
  auto& flag = app.ws->GeneralSettings()[gs::DecimalPointFlag];
  if (point) {
    flag = 1;
    return true;
  }
  flag = 0;
  if (!atStart) {
    app.beeper->Beep();
    return false;
  }
  for (int i = 0; i < 3; ++i) app.beeper->Beep();
  app.dialogs->MsgBox(
      "Your computer uses COMMAS for a decimal separator.  Although Quillworth tries to work "
      "with this, you may experience occasional problems.",
      Buttons::OK);
  return false;
}

fMainForm* Main(const std::string& dataBase, const std::string& home) {
  App& app = TheApp();
  Workspace& ws = *app.ws;
  SettingsStore& st = ws.settings;
  std::unique_ptr<fMainForm> main;
  auto fail = [&](const std::string& why) -> fMainForm* {
    if (auto* s = frmSplash::Current()) s->Unload();
    if (main) {
      main->windows().UnloadAll();
      app.mainForm = nullptr;
      app.windows = nullptr;
      main.reset();
    }
    app.dialogs->MsgBox("Quillworth could not start.  " + why, Buttons::OK,
                        platform::kMessageTitle, Icon::Critical);
    return nullptr;
  };
  try {
    // Every number text is in the user's locale from the first file written on: the
    // first-start settings file and sample list included.
    UseLocaleDecimalSeparator();
    SetStorePaths(st, dataBase, home);
    std::error_code ec;
    fs::create_directories(st.DataFolder, ec);
    if (!fs::is_directory(st.DataFolder, ec)) {
      app.dialogs->MsgBox("Quillworth cannot create its data folder:\n" + st.DataFolder,
                          Buttons::OK, platform::kMessageTitle, Icon::Critical);
      return nullptr;
    }

    SettingsReadResult read = ReadSettingsFile(st);
    if (!read.outcome.ok() || read.missing) {
      if (read.outcome.failed()) {
        std::string where = read.keptAs.empty()
                                ? "It could not be moved aside either."
                                : "It has been kept as\n" + read.keptAs;
        app.dialogs->MsgBox("The settings file could not be read (" + read.outcome.message +
                                ")  The default settings are used.  " + where,
                            Buttons::OK, platform::kMessageTitle, Icon::Exclamation);
      }
      SetDefaultSettings(st);
      if (const Outcome w = WriteSettingsFile(st); !w)
        app.dialogs->MsgBox("The settings file could not be written:\n" + w.message, Buttons::OK,
                            platform::kMessageTitle, Icon::Exclamation);
      if (read.missing)
        if (const Outcome w = WriteSampleXList(st.DataFolder); !w)
          app.dialogs->MsgBox("The sample chord-station list could not be written:\n" + w.message,
                              Buttons::OK, platform::kMessageTitle, Icon::Exclamation);
    }

    // A text that is no number, or a number out of range, in a slot a computation reads would
    // fail every run and be written back at every exit: the default takes its place.
    if (const auto reset = ResetUnusableNumericSlots(st); !reset.empty()) {
      std::string names;
      for (const auto& n : reset) names += "\n" + n;
      app.dialogs->MsgBox("These settings held values that cannot be used and have been reset to "
                          "their defaults:" + names,
                          Buttons::OK, platform::kMessageTitle, Icon::Exclamation);
    }

    ws.GeneralSettings()[gs::ProgramVersion] = kProgramVersion;
    ws.GeneralSettings()[gs::ProgramTitle] = kProgramTitle;

    QCoreApplication::processEvents();
    auto* splash = new frmSplash();
    splash->Form_Load();

    CheckDecimalSeparator(true);

    main = std::make_unique<fMainForm>();
    app.mainForm = main.get();
    app.windows = &main->windows();
    main->MDIForm_Load();

    splash->show();
    splash->repaint();

    auto& vw = ws.view.ViewWindow;
    for (int r = 1; r <= 25; ++r) {
      vw(r, 2) = kDefaultViewLeft;
      vw(r, 3) = kDefaultViewTop;
      vw(r, 4) = kDefaultViewRight;
      vw(r, 5) = kDefaultViewBottom;
    }
    // Only now: the splash sequence shows the main window and the agreement, and must not
    // run while start-up is still waiting (for instance on the comma message).
    splash->StartTimers();
    return main.release();
  } catch (const QwError& e) {
    return fail(ErrorText(e));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace qw
