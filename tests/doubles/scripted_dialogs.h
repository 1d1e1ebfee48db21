#pragma once
// Test double of Dialogs: answers from queues filled by the test and records every request.
// An unscripted message box gets its safe answer (OK, Cancel, No or Abort) and an unscripted
// input or file dialog counts as cancelled; `unscripted` counts both so tests can insist on
// a complete script.
#include <deque>
#include <functional>
#include <vector>

#include "platform/dialogs.h"

namespace qw::platform {

class ScriptedDialogs : public Dialogs {
 public:
  enum class Kind { Message, Input, Open, Save };
  struct Asked {
    Kind kind;
    std::string text;    // message or prompt; the dialog title for file dialogs
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    std::string defaultText;  // input default
    FileRequest file;         // file dialogs
  };

  std::deque<Answer> answers;                     // message boxes, in order
  std::deque<std::optional<std::string>> inputs;  // input boxes
  std::deque<std::optional<std::string>> files;   // open and save dialogs
  std::vector<Asked> asked;
  int unscripted = 0;
  // Called with each request as it is made (to look at the program's state at that moment).
  std::function<void(const Asked&)> onAsk;

  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title,
                Icon icon) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileRequest& request) override;
  std::optional<std::string> SaveFile(const FileRequest& request) override;

  // Message texts asked so far, in order.
  std::vector<std::string> Messages() const;
  int MessageCount() const;
  // Whether any message box so far carried exactly this text.
  bool WasAsked(const std::string& text) const;

  static Answer SafeAnswer(Buttons b);

 private:
  // Records a request and shows it to onAsk.
  void Ask(Asked request);
  // The next scripted answer of the queue; an empty queue counts as unscripted and cancels.
  std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue);
  std::optional<std::string> FileAnswer(Kind kind, const FileRequest& request);
};

}  // namespace qw::platform
