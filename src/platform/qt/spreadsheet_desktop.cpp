#include "platform/qt/spreadsheet_desktop.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace qw {

std::unique_ptr<Spreadsheet> MakeDesktopSpreadsheet() {
  QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (docs.isEmpty()) docs = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  auto opener = [](const std::string& path) -> std::string {
    // xdg-open starts even when no program takes the file, and then fails where the user does
    // not look (on the terminal): ask the desktop first which program opens workbooks.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    const bool answered = query.waitForFinished(5000) && query.exitCode() == 0;
    if (!answered || query.readAllStandardOutput().trimmed().isEmpty())
      return "no program for spreadsheets is set up on this desktop";
    // An argument list and no shell: the path is never interpreted.
    if (QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(path)}))
      return {};
    return "the desktop's program for spreadsheets (xdg-open) could not be started";
  };
  return std::make_unique<XlsxSpreadsheet>(docs.toStdString(), opener);
}

}  // namespace qw
