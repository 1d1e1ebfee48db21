#pragma once
// Registering a window class with the shell context's command registries (window_commands.h).
// The class needs kName; a family window also a public Update_AirfoilName().
#include <string>

#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::ui {

// Loads, shows and repaints the window of the type code as the family commands do: the import
// and mix-and-match windows are repainted before they are shown, the mix-and-match window twice.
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

// The family command of the type code opens the window; closing the family unloads it.
template <class W>
bool RegisterFamilyWindow(const char* typeCode,
                          std::function<void(const QString&)> filePattern = {}) {
  const std::string code = typeCode;
  WindowCommand c;
  c.open = [code] { OpenFamilyWindow<W>(code); };
  c.close = [] {
    if (TheApp().windows) TheApp().windows->Unload<W>();
    return true;
  };
  c.filePattern = std::move(filePattern);
  return TheApp().familyWindows.Register(code, std::move(c));
}

// A changed construction parameter regenerates the current airfoil of the type code: the
// window is loaded (hidden, its load generating once) when it is not loaded, then its
// Update_AirfoilName runs.
template <class W>
bool RegisterAirfoilWindow(const char* typeCode) {
  WindowCommand c;
  c.regenerate = [] {
    if (!TheApp().windows) return;
    TheApp().windows->Load<W>()->Update_AirfoilName();
  };
  return TheApp().regenerations.Register(typeCode, std::move(c));
}

// Load and Show, the opening most tools need; closing unloads the window.
template <class W>
bool RegisterToolWindow() {
  WindowCommand c;
  c.open = [] {
    if (TheApp().windows) TheApp().windows->Load<W>()->Show();
  };
  c.close = [] {
    if (TheApp().windows) TheApp().windows->Unload<W>();
    return true;
  };
  return TheApp().toolWindows.Register(W::kName, std::move(c));
}

}  // namespace qw::ui
