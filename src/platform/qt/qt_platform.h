#pragma once
// The Qt-backed platform services: real dialogs, QSettings, the beep, detached processes and
// the desktop's default programs, the clipboard, and the folders the program uses.
#include <QImage>
#include <QString>

#include "platform/beeper.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/registry.h"

class QWidget;

namespace qw::platform {

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
// Message text with its CR LF or bare CR line breaks turned into display lines.
QString DisplayLines(const std::string& text);
inline std::string FromQ(const QString& s) { return s.toStdString(); }

class QtDialogs : public Dialogs {
 public:
  // Boxes are parented to the widget parent() returns (the main window when there is one).
  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title,
                Icon icon) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFile(const FileRequest& request) override;
  std::optional<std::string> SaveFile(const FileRequest& request) override;

  // "Text (*.txt)|*.txt|All (*.*)|*.*" -> "Text (*.txt) (*.txt);;All (*.*) (*.*)"; the
  // selected one of the list by the 1-based index.
  static QString QtFilter(const std::string& classic, int index, QString* selected);

 private:
  static QWidget* parent();
};

// QSettings with organisation and application "Quillworth"; a section is a group.
class QtRegistry : public Registry {
 public:
  std::string GetSetting(const std::string& section, const std::string& key,
                         const std::string& defaultValue) override;
  void SaveSetting(const std::string& section, const std::string& key,
                   const std::string& value) override;
};

class QtBeeper : public Beeper {
 public:
  void Beep() override;
};

// QProcess::startDetached with an argument list; QDesktopServices for documents and pages.
class QtLauncher : public Launcher {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool OpenDocument(const std::string& pathOrUrl) override;
};

// The clipboard (pictures of plots, text tables).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetImage(const QImage& image) = 0;
  virtual void SetText(const std::string& text) = 0;
};

class QtClipboard : public Clipboard {
 public:
  void SetImage(const QImage& image) override;
  void SetText(const std::string& text) override;
};

// The user's XDG data folder (where the program's data folder is made).
std::string UserDataBase();
// The user's home folder: the base of the default paths of user files.
std::string UserHomeFolder();
// The user's documents folder (the home folder when the desktop names none).
std::string UserDocumentsFolder();
// The program's share folder (help pages, images): <prefix>/share/quillworth beside the
// program's bin folder, else a "share" folder next to the program file.
std::string ProgramShareFolder();

}  // namespace qw::platform
