#pragma once
// The airfoil-family windows the main window's family commands open, by type code. A family
// window is registered in RegisterProgramWindows (program_windows.cpp):
//   RegisterFamilyWindow<NACA4>("N4");
// (the window class needs kName), the import window with its file-list pattern hook:
//   RegisterFamilyWindow<frmIMPORT>("IMP", [](const QString& p) { ... });
// A family command whose window is not registered does nothing at all: no type code is set and
// no window is closed, so the current airfoil and the windows showing it stay as they are.
//
// Opening loads the window (its load places it and generates the airfoil), shows it and
// repaints it; the import and mix-and-match windows are repainted before they are shown, the
// mix-and-match window twice. Closing unloads the window by the name TypeCodeWindows() gives
// the code, also when nothing is registered for it (the stored-airfoils window of "MYARF").
#include <functional>
#include <string>

#include <QString>

#include "settings/construction_params.h"
#include "settings/keyed_entries.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw {

class FamilyWindows {
 public:
  using Opener = std::function<void()>;
  using Closer = std::function<void()>;
  // Sets the import window's file-list pattern (the DXF preset of "Import DXF Coordinate File").
  using FilePattern = std::function<void(const QString&)>;

  struct Entry {
    Opener open;
    Closer close;           // empty: unload by the code's window name
    FilePattern pattern;   // import window only; empty elsewhere
  };

  static FamilyWindows& Instance();

  // Registers the window of one of the codes of TypeCodeWindows(); false for another code or
  // an empty opener. A second registration of a code replaces the first.
  bool Register(const std::string& typeCode, Entry entry);
  void Unregister(const std::string& typeCode);
  bool IsRegistered(const std::string& typeCode) const;
  // The entry of the code (empty functions when none), e.g. to put it back later.
  Entry Find(const std::string& typeCode) const;

  // Loads and shows the family window; false when none is registered.
  bool Open(const std::string& typeCode) const;
  // Closes the window of the code when it is loaded; nothing for "0" or an unknown code.
  void Close(const std::string& typeCode) const;
  // Applies a file-list pattern to the import window; false when it has no such hook.
  bool SetFilePattern(const std::string& typeCode, const QString& pattern) const;

  // The window name of a code ("" for "0" and unknown codes).
  static std::string WindowName(const std::string& typeCode);

 private:
  KeyedEntries<Entry> entries_;
};

// Loads, shows and repaints the window of the type code as the family commands do.
template <class W>
void OpenFamilyWindow(const std::string& typeCode) {
  if (!TheApp().windows) return;
  W* w = TheApp().windows->Load<W>();
  if (typeCode == "IMP" || typeCode == "MNM") {
    w->Refresh();
    if (typeCode == "MNM") w->Refresh();
    w->Show();
  } else {
    w->Show();
    w->Refresh();
  }
}

template <class W>
bool RegisterFamilyWindow(const char* typeCode, FamilyWindows::FilePattern pattern = {}) {
  const std::string code = typeCode;
  FamilyWindows::Entry e;
  e.open = [code] { OpenFamilyWindow<W>(code); };
  e.close = [] {
    if (TheApp().windows) TheApp().windows->Unload<W>();
  };
  e.pattern = std::move(pattern);
  return FamilyWindows::Instance().Register(code, std::move(e));
}

}  // namespace qw
