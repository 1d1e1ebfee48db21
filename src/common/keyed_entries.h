#pragma once
// A small list of entries by name, for the registries by type code or window name (the airfoil
// regenerations, the family and tool windows of the main window's commands): registering a
// name again replaces its entry, and lookups hand back copies so that the caller may run an
// entry that registers or unregisters.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qw {

template <class Entry>
class KeyedEntries {
 public:
  void Set(const std::string& key, Entry entry) {
    for (auto& e : entries_)
      if (e.first == key) {
        e.second = std::move(entry);
        return;
      }
    entries_.emplace_back(key, std::move(entry));
  }
  void Remove(const std::string& key) {
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
  }
  bool Has(const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e.first == key; });
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }
  // The entry of the key, or an empty one.
  Entry Get(const std::string& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return e.second;
    return {};
  }

 private:
  std::vector<std::pair<std::string, Entry>> entries_;
};

}  // namespace qw
