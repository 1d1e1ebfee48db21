#pragma once
// The registry of what the main window's commands open, by key, one type for the three uses:
// the airfoil-family windows by type code, the tool windows by window name (ToolWindowCommands),
// and how a family window regenerates the current airfoil by type code. The shell context (App)
// owns one of each; the shell sets which keys the family and regeneration registries take (the
// airfoils' type codes, which only the shell knows) and registers every window once the main
// window is made (app/qt/program_windows.cpp), with the templates of ui/register_windows.h:
//   RegisterFamilyWindow<NACA4>("N4");     // the family command opens it
//   RegisterAirfoilWindow<NACA4>("N4");    // a changed construction parameter regenerates it
//   RegisterToolWindow<BLOptions>();       // the tool command opens it
// A command whose key is not registered does nothing. Registering a key again replaces its
// entry; lookups hand back copies, so an entry may register or unregister while it runs.
#include <QString>

#include <functional>
#include <string>

#include "common/keyed_entries.h"

namespace qw::ui {

struct WindowCommand {
  std::function<void()> open;                       // loads and shows the window
  // Closes the window when it is loaded. Empty: the window the key names is unloaded. False:
  // it stays open (a computation of its own is under way) and the command that asked stops.
  std::function<bool()> close;
  std::function<void(const QString&)> filePattern;  // the import window's file-list pattern
  std::function<void()> regenerate;                 // regenerates the current airfoil
};

class WindowCommands {
 public:
  using Accept = std::function<bool(const std::string& key)>;
  using NameOf = std::function<std::string(const std::string& key)>;
  // Without rules, any key is taken and names no window.
  WindowCommands() = default;
  WindowCommands(Accept accept, NameOf windowName)
      : accept_(std::move(accept)), windowName_(std::move(windowName)) {}
  // New rules for the keys; the entries they refuse go.
  void SetKeys(Accept accept, NameOf windowName);

  // False for a key this registry does not take, or an entry that neither opens nor
  // regenerates anything.
  bool Register(const std::string& key, WindowCommand c);
  void Unregister(const std::string& key) { entries_.Remove(key); }
  bool IsRegistered(const std::string& key) const { return entries_.Has(key); }
  WindowCommand Find(const std::string& key) const { return entries_.Get(key); }
  // The registered keys, in the order they were first registered.
  std::vector<std::string> Keys() const { return entries_.Keys(); }

  // Loads and shows the window; false when none is registered.
  bool Open(const std::string& key) const;
  // Closes the window of the key if it is loaded; false when it refused to close.
  bool Close(const std::string& key) const;
  // Applies a file-list pattern; false when the entry has no such hook.
  bool SetFilePattern(const std::string& key, const QString& pattern) const;
  // Runs the regeneration; false when none is registered.
  bool Regenerate(const std::string& key) const;
  // The window the key names ("" for a key that names none).
  std::string WindowName(const std::string& key) const { return windowName_ ? windowName_(key) : std::string(); }

 private:
  Accept accept_;
  NameOf windowName_;
  KeyedEntries<WindowCommand> entries_;
};

// Tool windows by window name.
WindowCommands ToolWindowCommands();

}  // namespace qw::ui
