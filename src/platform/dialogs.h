#pragma once
// Message and input boxes and the open/save file dialogs. Windows ask through this interface
// so tests can answer from a script (tests/doubles) and check what was asked.
#include <optional>
#include <string>

namespace qw::platform {

// The title most messages carry.
inline constexpr const char* kMessageTitle = "Message From Quillworth";

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// The classic answer codes, so code that compares them reads as it always has.
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct FileRequest {
  std::string title;
  // Classic filter form: "Description|pattern;pattern|Description|pattern".
  std::string filter;
  int filterIndex = 1;           // 1-based, as the classic dialog counts
  std::string initialFolder;
  std::string initialFile;
  std::string defaultExtension;  // without the dot
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box; returns the button chosen.
  virtual Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK,
                        const std::string& title = kMessageTitle, Icon icon = Icon::None) = 0;
  // A modal input box; nullopt when cancelled (the classic box then gives "").
  virtual std::optional<std::string> InputBox(const std::string& prompt,
                                              const std::string& title = kMessageTitle,
                                              const std::string& defaultText = "") = 0;
  // The chosen path, or nullopt when the user cancelled.
  virtual std::optional<std::string> OpenFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileRequest& request) = 0;
};

}  // namespace qw::platform
