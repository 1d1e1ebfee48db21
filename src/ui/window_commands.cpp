/*
 * Keeps window commands by key and runs them. Each command looks up a copy of the key's entry and
 * calls one of its hooks, returning false when that hook is empty. Register and SetKeys both apply
 * the accept rule. Close falls back to unloading the window that the name rule gives, through the
 * app's window registry.
 */
#include "ui/window_commands.h"

#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::ui {

bool WindowCommands::Register(const std::string& key, WindowCommand c) {
  // An entry is refused for an empty key, for a key the accept rule rejects, or when it has
  // neither open nor regenerate; a close or filePattern hook alone is not enough.
  if (key.empty() || (accept_ && !accept_(key)) || (!c.open && !c.regenerate)) return false;
  entries_.Set(key, std::move(c));
  return true;
}

void WindowCommands::SetKeys(Accept accept, NameOf windowName) {
  accept_ = std::move(accept);
  windowName_ = std::move(windowName);
  for (const std::string& key : entries_.Keys())
    if (accept_ && !accept_(key)) entries_.Remove(key);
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
  // Without a close hook the result is true even when no window is named or loaded.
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

WindowCommands ToolWindowCommands() {
  return WindowCommands(nullptr, [](const std::string& name) { return name; });
}

}  // namespace qw::ui
