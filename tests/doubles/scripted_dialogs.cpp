/*
 * Answers dialogs from queues a test fills. Each request is first logged in `asked` and passed to
 * `onAsk`. Message boxes then take the next queued Answer, input boxes the next queued input, and
 * open and save dialogs share the `files` queue. When a queue runs dry, the reply is the cautious
 * choice for a message box or no value otherwise, and `unscripted` counts the question. Messages,
 * MessageCount and WasAsked look only at message boxes.
 */
#include "doubles/scripted_dialogs.h"

#include <algorithm>
#include <utility>

namespace qw::platform {

Answer ScriptedDialogs::SafeAnswer(Buttons b) {
  // Picks the choice that goes no further: Cancel, No or Abort whenever the buttons offer one, and
  // OK only when it is the only button.
  switch (b) {
    case Buttons::OK: return Answer::OK;
    case Buttons::OKCancel: return Answer::Cancel;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::YesNo: return Answer::No;
    case Buttons::RetryCancel: return Answer::Cancel;
  }
  // Reached only by a Buttons value outside the listed ones.
  return Answer::Cancel;
}

void ScriptedDialogs::Ask(Asked request) {
  asked.push_back(std::move(request));
  // `onAsk` runs after the request is logged, so it can inspect the log or queue an answer that
  // this very call then takes.
  if (onAsk) onAsk(asked.back());
}

std::optional<std::string> ScriptedDialogs::Next(std::deque<std::optional<std::string>>& queue) {
  if (queue.empty()) {
    ++unscripted;
    return std::nullopt;
  }
  // A queued nullopt is returned like any value and is not counted as unscripted, so a test can
  // script a dialog that gives no string.
  auto v = queue.front();
  queue.pop_front();
  return v;
}

Answer ScriptedDialogs::MsgBox(const std::string& text, Buttons buttons, const std::string& title,
                               Icon icon) {
  Ask({Kind::Message, text, title, buttons, icon, "", {}});
  if (answers.empty()) {
    // A plain OK box needs no script, so running dry there is not counted; with any other buttons
    // it is.
    if (buttons != Buttons::OK) ++unscripted;
    return SafeAnswer(buttons);
  }
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& defaultText) {
  // Logged as an OK/Cancel question with the default text, and answered from `inputs`.
  Ask({Kind::Input, prompt, title, Buttons::OKCancel, Icon::None, defaultText, {}});
  return Next(inputs);
}

std::optional<std::string> ScriptedDialogs::FileAnswer(Kind kind, const FileRequest& request) {
  // The request's title fills both the text and the title of the log entry, and the whole request
  // is kept with it.
  Ask({kind, request.title, request.title, Buttons::OKCancel, Icon::None, "", request});
  // Open and Save draw from the one `files` queue, in the order they are asked.
  return Next(files);
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileRequest& request) {
  return FileAnswer(Kind::Open, request);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileRequest& request) {
  return FileAnswer(Kind::Save, request);
}

std::vector<std::string> ScriptedDialogs::Messages() const {
  std::vector<std::string> out;
  for (const auto& a : asked)
    if (a.kind == Kind::Message) out.push_back(a.text);
  return out;
}

int ScriptedDialogs::MessageCount() const {
  return static_cast<int>(std::count_if(asked.begin(), asked.end(),
                                        [](const Asked& a) { return a.kind == Kind::Message; }));
}

bool ScriptedDialogs::WasAsked(const std::string& text) const {
  return std::any_of(asked.begin(), asked.end(), [&](const Asked& a) {
    return a.kind == Kind::Message && a.text == text;
  });
}

}  // namespace qw::platform
