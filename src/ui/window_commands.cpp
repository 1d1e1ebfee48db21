#include "ui/window_commands.h"

#include "settings/construction_params.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::ui {

bool WindowCommands::Register(const std::string& key, WindowCommand c) {
  if (key.empty() || (accept_ && !accept_(key)) || (!c.open && !c.regenerate)) return false;
  entries_.Set(key, std::move(c));
  return true;
}

bool WindowCommands::Open(const std::string& key) const {
  // A copy: the window's load may register or unregister.
  const WindowCommand c = Find(key);
  if (!c.open) return false;
  c.open();
  return true;
}

bool WindowCommands::Close(const std::string& key) const {
  const WindowCommand c = Find(key);
  if (c.close) return c.close();
  const std::string name = WindowName(key);
  if (!name.empty() && TheApp().windows) TheApp().windows->Unload(QString::fromStdString(name));
  return true;
}

bool WindowCommands::SetFilePattern(const std::string& key, const QString& pattern) const {
  const WindowCommand c = Find(key);
  if (!c.filePattern) return false;
  c.filePattern(pattern);
  return true;
}

bool WindowCommands::Regenerate(const std::string& key) const {
  const WindowCommand c = Find(key);
  if (!c.regenerate) return false;
  c.regenerate();
  return true;
}

namespace {
std::string TypeCodeWindow(const std::string& code) {
  for (const auto& t : TypeCodeWindows())
    if (code == t.code) return t.window;
  return {};
}
bool IsTypeCode(const std::string& code) { return !TypeCodeWindow(code).empty(); }
}  // namespace

WindowCommands FamilyWindowCommands() { return WindowCommands(IsTypeCode, TypeCodeWindow); }

WindowCommands ToolWindowCommands() {
  return WindowCommands(nullptr, [](const std::string& name) { return name; });
}

WindowCommands AirfoilRegenerations() { return WindowCommands(IsTypeCode, TypeCodeWindow); }

}  // namespace qw::ui
