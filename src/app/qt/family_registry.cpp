/*
 * Keeps a single table of family windows, keyed by type code. Each entry holds open, close and
 * file-pattern callbacks. A code is accepted only when TypeCodeWindows lists it and the entry has
 * an open callback. Open, Close and SetFilePattern work on a copy of the entry, so a callback can
 * change the table while it runs.
 */
#include "app/qt/family_registry.h"

namespace qw {

FamilyWindows& FamilyWindows::Instance() {
  static FamilyWindows r;
  return r;
}

// This is a linear scan that returns the first match. An unknown code gives an empty name, and
// Register treats that as a refusal.
std::string FamilyWindows::WindowName(const std::string& typeCode) {
  for (const auto& t : TypeCodeWindows())
    if (typeCode == t.code) return t.window;
  return {};
}

bool FamilyWindows::Register(const std::string& typeCode, Entry entry) {
  if (WindowName(typeCode).empty() || !entry.open) return false;
  entries_.Set(typeCode, std::move(entry));
  return true;
}

void FamilyWindows::Unregister(const std::string& typeCode) {
  entries_.Remove(typeCode);
}

bool FamilyWindows::IsRegistered(const std::string& typeCode) const {
  return entries_.Has(typeCode);
}

FamilyWindows::Entry FamilyWindows::Find(const std::string& typeCode) const {
  return entries_.Get(typeCode);
}

bool FamilyWindows::Open(const std::string& typeCode) const {
  // A copy: the window's load may register or unregister.
  const Entry e = Find(typeCode);
  if (!e.open) return false;
  e.open();
  return true;
}

void FamilyWindows::Close(const std::string& typeCode) const {
  // Like Open, it takes a copy.
  const Entry e = Find(typeCode);
  if (e.close) {
    e.close();
    return;
  }
  // Without a close callback, the window named in the table is unloaded instead. Nothing happens
  // when the code is unlisted or there is no registry.
  const std::string name = WindowName(typeCode);
  if (!name.empty() && TheApp().windows) TheApp().windows->Unload(QString::fromStdString(name));
}

bool FamilyWindows::SetFilePattern(const std::string& typeCode, const QString& pattern) const {
  const Entry e = Find(typeCode);
  if (!e.pattern) return false;
  e.pattern(pattern);
  return true;
}

}  // namespace qw
