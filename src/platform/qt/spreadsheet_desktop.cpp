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
    // An argument list and no shell: the path is never interpreted.
    if (QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(path)}))
      return {};
    return "the desktop's program for spreadsheets (xdg-open) could not be started";
  };
  return std::make_unique<XlsxSpreadsheet>(docs.toStdString(), opener);
}

}  // namespace qw
