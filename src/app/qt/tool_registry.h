#pragma once
// The tool windows the main window's tool commands open, by window name ("frmWindTunnel",
// "BLOptions", "frmAtmosphere", ...). A tool window is registered in RegisterProgramWindows
// (program_windows.cpp):
//   RegisterToolWindow<BLOptions>();
// or, with its own opening and closing steps:
//   ToolWindows::Instance().Register(
//       frmWindTunnel::kName, {.open = [] { ... }, .close = [] { ...; return true; }});
// A command whose window is not registered does nothing after its refusal test.

#include <functional>
#include <string>
#include <utility>

#include <QString>

#include "settings/keyed_entries.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw {

class ToolWindows {
 public:
  using Opener = std::function<void()>;
  // Closes the window when it is loaded. False when it must stay open (a computation of its
  // own is under way); the command that asked then stops.
  using Closer = std::function<bool()>;

  struct Entry {
    Opener open;
    Closer close;  // empty: unload by name
  };

  static ToolWindows& Instance();

  // False for an empty name or opener. A second registration of a name replaces the first.
  bool Register(const std::string& window, Entry entry);
  void Unregister(const std::string& window);
  bool IsRegistered(const std::string& window) const;
  Entry Find(const std::string& window) const;

  // Loads and shows the window; false when none is registered.
  bool Open(const std::string& window) const;
  // Closes the window if it is loaded; false when it refused to close.
  bool Close(const std::string& window) const;

 private:
  KeyedEntries<Entry> entries_;
};

// Load and Show, the opening most tools need; closing unloads the window.
template <class W>
bool RegisterToolWindow() {
  ToolWindows::Entry e;
  e.open = [] {
    if (TheApp().windows) TheApp().windows->Load<W>()->Show();
  };
  e.close = [] {
    if (TheApp().windows) TheApp().windows->Unload<W>();
    return true;
  };
  return ToolWindows::Instance().Register(W::kName, std::move(e));
}

}  // namespace qw
