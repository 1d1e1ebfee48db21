#pragma once
// What a long computation (tunnel run, polar sweep, wing analysis) needs of the progress
// window. The window implements it; tests and batch callers use NullProgress.
#include <string>

namespace qw {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void SetStatus(const std::string& text) = 0;      // the status label
  virtual void SetCaption(const std::string& text) = 0;     // the window caption
  virtual void SetMax(int max) = 0;                         // progress bar maximum
  virtual void SetValue(int value) = 0;                     // progress bar value
  virtual void DoEvents() = 0;                              // let pending events through
  virtual bool Cancelled() const = 0;                       // the hidden Cancel flag
  virtual void ResetCancel() = 0;
};

class NullProgress : public Progress {
 public:
  void SetStatus(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetMax(int) override {}
  void SetValue(int) override {}
  void DoEvents() override {}
  bool Cancelled() const override { return cancelled; }
  void ResetCancel() override { cancelled = false; }
  bool cancelled = false;
};

}  // namespace qw
