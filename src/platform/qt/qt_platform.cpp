/*
 * Implements the Qt side of the platform services: modal dialogs built on QMessageBox,
 * QInputDialog and QFileDialog, settings kept through QSettings, the beep, detached program
 * launches, the clipboard, and the folders the program reads and writes. Each dialog is parented
 * to whatever window is active when it opens. Texts cross between std::string and QString through
 * ToQ and FromQ at every call. The file dialogs take a classic "description|patterns" filter
 * string, which QtFilter turns into Qt's form, and StartPath joins the requested folder and file
 * into the place the dialog opens at.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace qw::platform {

QString DisplayLines(const std::string& text) {
  QString t = ToQ(text);
  // CR LF has to be replaced before bare CRs, else "a\r\nb" would become "a\n\nb" with an empty
  // line between.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

QWidget* QtDialogs::parent() { return QApplication::activeWindow(); }

namespace {
// Room in a desktop's title bar beside the title: the window icon, the title-bar buttons and
// the bar's margins.
constexpr int kTitleBarRoom = 160;

// A message box sizes itself to its text; a short text under a long title ("Message From
// Quillworth") would leave the title elided in the desktop's title bar. Titles are commonly
// drawn bold.
void WidenForTitle(QMessageBox& box) {
  QFont f = box.font();
  f.setBold(true);
  // The title's width in a bold copy of the box's font plus the bar's room: a title 240 pixels
  // wide asks for a box 400 pixels wide.
  const int need = QFontMetrics(f).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  // The spacer takes a new row spanning every column, so it widens the box without moving the
  // icon, text or buttons; a box whose layout is not a grid keeps its own width.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
}  // namespace

Answer QtDialogs::MsgBox(const std::string& text, Buttons buttons, const std::string& title,
                         Icon icon) {
  QMessageBox box(parent());
  box.setWindowTitle(ToQ(title));
  // Message texts break their lines with CR LF or a bare CR; show them as plain text lines.
  box.setTextFormat(Qt::PlainText);
  box.setText(DisplayLines(text));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
  }
  QMessageBox::StandardButtons sb;
  switch (buttons) {
    case Buttons::OK: sb = QMessageBox::Ok; break;
    case Buttons::OKCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::AbortRetryIgnore: sb = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::RetryCancel: sb = QMessageBox::Retry | QMessageBox::Cancel; break;
  }
  box.setStandardButtons(sb);
  WidenForTitle(box);
  // exec returns the standard button pressed; any other value, as when the box is closed, falls
  // through to the answers below.
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
  }
  // Closing the box without a button is its cancel (or only) answer.
  if (buttons == Buttons::OK) return Answer::OK;
  // A Yes/No box has no cancel button, so a close counts as No; Abort/Retry/Ignore likewise counts
  // as Abort.
  if (buttons == Buttons::YesNo) return Answer::No;
  if (buttons == Buttons::AbortRetryIgnore) return Answer::Abort;
  return Answer::Cancel;
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(parent(), ToQ(title), ToQ(prompt), QLineEdit::Normal,
                                    ToQ(defaultText), &ok);
  // ok is false only when the user cancels, so a cancel gives nullopt while an accepted empty
  // entry gives "".
  if (!ok) return std::nullopt;
  return FromQ(s);
}

QString QtDialogs::QtFilter(const std::string& classic, int index, QString* selected) {
  QStringList parts = ToQ(classic).split('|');
  QStringList filters;
  // Parts come in pairs, description then patterns; an unpaired last part is dropped.
  // "Text|*.txt;*.log" becomes "Text (*.txt *.log)", since Qt separates patterns with spaces.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  // The index counts from 1; 0 or one past the list leaves selected empty, so no filter is
  // preselected.
  if (selected) *selected = (index >= 1 && index <= filters.size()) ? filters[index - 1] : QString();
  return filters.join(";;");
}

// No file gives the folder alone (possibly empty); an absolute file, or a file with no folder, is
// used as given; a relative file is joined to the folder.
static QString StartPath(const FileRequest& r) {
  if (r.initialFile.empty()) return ToQ(r.initialFolder);
  QFileInfo f(ToQ(r.initialFile));
  if (f.isAbsolute() || r.initialFolder.empty()) return f.filePath();
  return QDir(ToQ(r.initialFolder)).filePath(f.filePath());
}

std::optional<std::string> QtDialogs::OpenFile(const FileRequest& r) {
  QString selected;
  QString filter = QtFilter(r.filter, r.filterIndex, &selected);
  // selected both preselects a filter and receives the one chosen; an empty path means the user
  // cancelled.
  QString path = QFileDialog::getOpenFileName(parent(), ToQ(r.title), StartPath(r), filter, &selected);
  if (path.isEmpty()) return std::nullopt;
  return FromQ(path);
}

std::optional<std::string> QtDialogs::SaveFile(const FileRequest& r) {
  QString selected;
  QString filter = QtFilter(r.filter, r.filterIndex, &selected);
  // A dialog object rather than the static call, so that a default suffix can be set: a name typed
  // without an extension gets defaultExtension added.
  QFileDialog dlg(parent(), ToQ(r.title), StartPath(r), filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  if (!selected.isEmpty()) dlg.selectNameFilter(selected);
  if (!r.defaultExtension.empty()) dlg.setDefaultSuffix(ToQ(r.defaultExtension));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return FromQ(dlg.selectedFiles().first());
}

std::string QtRegistry::GetSetting(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) {
  // Each call builds its own QSettings on the same organisation and application names, so what
  // SaveSetting stores is read back here.
  QSettings s("Quillworth", "Quillworth");
  s.beginGroup(ToQ(section));
  QVariant v = s.value(ToQ(key));
  // An absent key gives an invalid QVariant; a key saved with an empty text is valid and returns
  // "".
  if (!v.isValid()) return defaultValue;
  return FromQ(v.toString());
}

void QtRegistry::SaveSetting(const std::string& section, const std::string& key,
                             const std::string& value) {
  QSettings s("Quillworth", "Quillworth");
  s.beginGroup(ToQ(section));
  s.setValue(ToQ(key), ToQ(value));
}

void QtBeeper::Beep() { QApplication::beep(); }

bool QtLauncher::StartProgram(const std::string& program, const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << ToQ(a);
  // The arguments go over as a list with no shell; false when the program cannot be started, and
  // the child is never waited for.
  return QProcess::startDetached(ToQ(program), list);
}

bool QtLauncher::OpenDocument(const std::string& pathOrUrl) {
  QString s = ToQ(pathOrUrl);
  // Only a text containing "://" is taken as a URL; anything else is a local path, so a name with
  // spaces or '#' is not split into URL parts.
  QUrl url = s.contains("://") ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

void QtClipboard::SetImage(const QImage& image) { QApplication::clipboard()->setImage(image); }
void QtClipboard::SetText(const std::string& text) { QApplication::clipboard()->setText(ToQ(text)); }

std::string UserDataBase() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // With no data location reported, the home folder serves as the base.
  if (base.isEmpty()) base = QDir::homePath();
  return FromQ(base);
}

std::string UserHomeFolder() { return FromQ(QDir::homePath()); }

std::string UserDocumentsFolder() {
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return docs.isEmpty() ? UserHomeFolder() : FromQ(docs);
}

std::string ProgramShareFolder() {
  // In an installed layout the program sits in <prefix>/bin: /usr/bin gives /usr/share/quillworth
  // once cleanPath drops the "..". The fallback "share" folder is not checked for existence.
  QDir bin(QCoreApplication::applicationDirPath());
  QString installed = bin.absoluteFilePath("../share/quillworth");
  if (QFileInfo(installed).isDir()) return FromQ(QDir::cleanPath(installed));
  return FromQ(bin.absoluteFilePath("share"));
}

}  // namespace qw::platform
