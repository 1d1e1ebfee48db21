/*
 * Keeps the tool-window registry, one static instance that maps window names to open and close
 * functions. Open and Close call copies of the entries.
 */
#include "app/qt/tool_registry.h"

namespace qw {

ToolWindows& ToolWindows::Instance() {
  static ToolWindows r;
  return r;
}

bool ToolWindows::Register(const std::string& window, Entry entry) {
  if (window.empty() || !entry.open) return false;
  entries_.Set(window, std::move(entry));
  return true;
}

void ToolWindows::Unregister(const std::string& window) {
  entries_.Remove(window);
}

bool ToolWindows::IsRegistered(const std::string& window) const {
  return entries_.Has(window);
}

ToolWindows::Entry ToolWindows::Find(const std::string& window) const {
  return entries_.Get(window);
}

bool ToolWindows::Open(const std::string& window) const {
  // A copy: the window's load may register or unregister.
  const Entry e = Find(window);
  if (!e.open) return false;
  e.open();
  return true;
}

bool ToolWindows::Close(const std::string& window) const {
  const Entry e = Find(window);
  // A registered closer's answer is passed back as is, so its refusal stops the asking command;
  // without a closer the window is unloaded by name and the close counts as done, registered or
  // not.
  if (e.close) return e.close();
  if (TheApp().windows) TheApp().windows->Unload(QString::fromStdString(window));
  return true;
}

}  // namespace qw
