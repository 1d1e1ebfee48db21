#pragma once
// Test double of Registry: keeps the settings in memory and counts the writes.
#include <map>
#include <string>

#include "platform/registry.h"

namespace qw::platform {

class MemoryRegistry : public Registry {
 public:
  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue) override {
    auto it = values.find(section + "/" + key);
    return it == values.end() ? defaultValue : it->second;
  }
  void SaveSetting(const std::string& section, const std::string& key,
                   const std::string& value) override {
    values[section + "/" + key] = value;
    ++writes;
  }
  std::map<std::string, std::string> values;  // "section/key" -> value
  int writes = 0;
};

}  // namespace qw::platform
