#pragma once
// Registers an entry in one of the main window's window registries (FamilyWindows,
// ToolWindows) for the life of the object, or takes it out when the entry has no opener, and
// puts back what was registered before.
#include <string>
#include <utility>

namespace qw::test {

template <class Registry>
class RegistrationGuard {
 public:
  RegistrationGuard(std::string key, typename Registry::Entry e) : key_(std::move(key)) {
    Registry& r = Registry::Instance();
    had_ = r.IsRegistered(key_);
    saved_ = r.Find(key_);
    if (e.open) r.Register(key_, std::move(e));
    else r.Unregister(key_);
  }
  ~RegistrationGuard() {
    if (had_) Registry::Instance().Register(key_, saved_);
    else Registry::Instance().Unregister(key_);
  }
  RegistrationGuard(const RegistrationGuard&) = delete;
  RegistrationGuard& operator=(const RegistrationGuard&) = delete;

 private:
  std::string key_;
  typename Registry::Entry saved_;
  bool had_ = false;
};

}  // namespace qw::test
