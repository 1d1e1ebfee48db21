#pragma once
// The spreadsheet stand-in. Exports fill a Workbook in memory (sheets by name, cell values,
// number formats of ranges, column widths) and hand it to a Spreadsheet, which writes it as
// an .xlsx file and opens it in the desktop's spreadsheet program. Cells are addressed
// (row, column) from 1, column 1 being A, as the exports describe them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/outcome.h"

namespace qw {

// Empty, a number or a text.
using CellValue = std::variant<std::monostate, double, std::string>;

class Worksheet {
 public:
  explicit Worksheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);

  void SetNumber(int row, int col, double v);
  void SetText(int row, int col, const std::string& s);
  // The number format of the range between the two corners; a later range wins where
  // ranges overlap.
  void SetNumberFormat(int row1, int col1, int row2, int col2, const std::string& format);
  // Width in characters of the columns col1..col2.
  void SetColumnWidth(int col1, int col2, double width);

  // Reading back (tests, the writer).
  CellValue Cell(int row, int col) const;
  double Number(int row, int col) const;      // 0 when not a number
  std::string Text(int row, int col) const;   // "" when not a text
  bool IsEmpty(int row, int col) const;
  // The number format that applies to a cell ("" for the general format).
  std::string FormatAt(int row, int col) const;
  double ColumnWidth(int col) const;          // 0 when never set
  int LastRow() const;                        // 0 when no cell is set
  int LastColumn() const;

  struct FormatRange {
    int row1, col1, row2, col2;
    std::string format;
  };
  const std::map<std::pair<int, int>, CellValue>& Cells() const { return cells_; }
  const std::vector<FormatRange>& Formats() const { return formats_; }
  const std::map<int, double>& Widths() const { return widths_; }

 private:
  std::string name_;
  std::map<std::pair<int, int>, CellValue> cells_;
  std::vector<FormatRange> formats_;
  std::map<int, double> widths_;
};

class Workbook {
 public:
  // A new workbook holds one sheet, "Sheet1". `title` names the file it is written to.
  explicit Workbook(std::string title = "Book");

  const std::string& Title() const { return title_; }
  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  Worksheet& Sheet(int index);  // 1..SheetCount; error 9 otherwise
  const Worksheet& Sheet(int index) const;
  Worksheet& AddSheet();        // appended, named "Sheet" & its number
  Worksheet* SheetByName(const std::string& name);
  const Worksheet* SheetByName(const std::string& name) const;

 private:
  std::string title_;
  std::vector<Worksheet> sheets_;
};

// What became of a workbook handed to the spreadsheet program.
struct SpreadsheetResult {
  Outcome outcome;   // a failure's message says why
  std::string path;  // the file written ("" when none)
  bool ok() const { return outcome.ok(); }
};

class Spreadsheet {
 public:
  virtual ~Spreadsheet() = default;
  // Writes the workbook and makes it visible to the user.
  virtual SpreadsheetResult Show(const Workbook& book) = 0;
};

// Writes .xlsx files with libxlsxwriter into a folder and opens each with `opener`
// (which returns "" when the program started, else the reason).
class XlsxSpreadsheet : public Spreadsheet {
 public:
  using Opener = std::function<std::string(const std::string& path)>;
  XlsxSpreadsheet(std::string folder, Opener opener);
  SpreadsheetResult Show(const Workbook& book) override;

  // Writes one workbook to `path`; a failure's message gives the reason.
  static Outcome WriteXlsx(const Workbook& book, const std::string& path);
  // A file name in `folder` from the title that names no existing file.
  static std::string FreePath(const std::string& folder, const std::string& title);

 private:
  std::string folder_;
  Opener opener_;
};

// "A1"-style name of a cell (column 1 = A).
std::string CellName(int row, int col);

}  // namespace qw
