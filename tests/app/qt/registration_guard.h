#pragma once
// Registers an entry in one of the shell context's command registries (its family or tool
// windows) for the life of the object, or takes it out when the entry has no opener, and puts
// back what was registered before.
#include <string>
#include <utility>

#include "ui/app.h"
#include "ui/window_commands.h"

namespace qw::test {

template <ui::WindowCommands App::*Registry>
class RegistrationGuard {
 public:
  RegistrationGuard(std::string key, ui::WindowCommand e) : key_(std::move(key)) {
    ui::WindowCommands& r = TheApp().*Registry;
    had_ = r.IsRegistered(key_);
    saved_ = r.Find(key_);
    if (e.open) r.Register(key_, std::move(e));
    else r.Unregister(key_);
  }
  ~RegistrationGuard() {
    ui::WindowCommands& r = TheApp().*Registry;
    if (had_) r.Register(key_, saved_);
    else r.Unregister(key_);
  }
  RegistrationGuard(const RegistrationGuard&) = delete;
  RegistrationGuard& operator=(const RegistrationGuard&) = delete;

 private:
  std::string key_;
  ui::WindowCommand saved_;
  bool had_ = false;
};

}  // namespace qw::test
