#pragma once
// The per-user settings section (the main window's placement lives here). Values are texts.
#include <string>

namespace qw::platform {

class Registry {
 public:
  virtual ~Registry() = default;
  // The value of key in section, or defaultValue when it is absent.
  virtual std::string GetSetting(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) = 0;
  virtual void SaveSetting(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
};

}  // namespace qw::platform
