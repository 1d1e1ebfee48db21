/*
 * Tests the in-memory Workbook and Worksheet model, cell naming, and XlsxSpreadsheet.
 * XlsxSpreadsheet writes a workbook as "<title>.xlsx" in its folder and passes the path to an
 * opener callback, whose non-empty return is an error. Written files are read back with
 * test::ReadXlsx to check text, numbers, number formats, column widths and sheet names. The
 * failure cases are a folder that cannot be made, a failing opener, a refused sheet name and a
 * folder without write rights. RecordingSpreadsheet keeps each workbook it is shown.
 */
#include "platform/spreadsheet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/qwerror.h"
#include "doubles/recording_spreadsheet.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "support/xlsx_readback.h"

namespace fs = std::filesystem;
using namespace qw;

TEST(Workbook, NewWorkbookHasOneSheetAndCellsReadBack) {
  Workbook book("T");
  ASSERT_EQ(book.SheetCount(), 1);
  // Sheets are numbered from 1.
  Worksheet& s = book.Sheet(1);
  EXPECT_EQ(s.Name(), "Sheet1");
  s.SetName("AIRFOIL");
  s.SetText(1, 1, "NAME = ");
  s.SetNumber(2, 2, 4.5);
  s.SetNumberFormat(2, 2, 10, 7, "#0.000000");
  s.SetNumberFormat(5, 3, 5, 3, "0.0");
  s.SetColumnWidth(2, 7, 20);
  EXPECT_EQ(book.SheetByName("AIRFOIL"), &s);
  // A renamed sheet is found only under its new name.
  EXPECT_EQ(book.SheetByName("Sheet1"), nullptr);
  EXPECT_EQ(s.Text(1, 1), "NAME = ");
  EXPECT_DOUBLE_EQ(s.Number(2, 2), 4.5);
  EXPECT_TRUE(s.IsEmpty(3, 3));
  EXPECT_EQ(s.FormatAt(10, 7), "#0.000000");
  // Format ranges are given as first row, first column, last row, last column. Cell (5,3) lies
  // inside both ranges.
  EXPECT_EQ(s.FormatAt(5, 3), "0.0");  // the later range wins
  EXPECT_EQ(s.FormatAt(1, 1), "");
  EXPECT_EQ(s.ColumnWidth(4), 20);
  // The width applies to columns 2 through 7, so column 8 has none and reads 0.
  EXPECT_EQ(s.ColumnWidth(8), 0);
  // Only cells with values count: rows 1 and 2 hold values, and the format range reaching row 10
  // does not extend the last row.
  EXPECT_EQ(s.LastRow(), 2);
  EXPECT_EQ(book.AddSheet().Name(), "Sheet2");
  EXPECT_THROW(book.Sheet(3), QwError);
  EXPECT_THROW(s.SetNumber(0, 1, 1), QwError);
  // Rows and columns start at 1, and column 16385 is one past the 16384 columns an xlsx sheet
  // allows.
  EXPECT_THROW(s.SetText(1, 16385, "x"), QwError);
}

TEST(Workbook, CellNames) {
  const struct { int r, c; const char* name; } cases[] = {
      {1, 1, "A1"}, {6, 10, "J6"}, {7, 26, "Z7"}, {3, 27, "AA3"}, {1, 702, "ZZ1"}, {2, 703, "AAA2"}};
  // Columns are named in base 26 with no zero digit. 27 = 1·26 + 1 gives "AA", 702 = 26·26 + 26
  // gives "ZZ", and 703 is the first three-letter name.
  for (auto& k : cases) EXPECT_EQ(CellName(k.r, k.c), k.name);
}

TEST(XlsxSpreadsheet, WritesCellsFormatsWidthsAndSheetsThenOpens) {
  test::TempFolder tmp("sheet");
  fs::path folder = tmp / "write";
  std::string opened;
  // The opener records the path it was given and returns an empty string for success.
  XlsxSpreadsheet sheet(folder.string(), [&](const std::string& p) { opened = p; return std::string(); });
  Workbook book("Tunnel Pressure");
  Worksheet& s = book.Sheet(1);
  s.SetName("AIRFOIL");
  s.SetText(2, 1, "AOA  = ");
  // Markup characters in text must be escaped on writing to read back unchanged.
  s.SetText(3, 1, "a < b & \"c\"");
  s.SetNumber(7, 2, 0.123456789);
  s.SetNumber(7, 1, 1);
  s.SetNumberFormat(7, 2, 9, 3, "#0.000000");
  s.SetColumnWidth(2, 3, 20);
  book.AddSheet().SetName("DragPolar_2");
  book.Sheet(2).SetNumber(1, 1, -5);

  SpreadsheetResult r = sheet.Show(book);
  ASSERT_TRUE(r.ok()) << r.outcome.message;
  EXPECT_EQ(opened, r.path);
  EXPECT_EQ(fs::path(r.path).parent_path(), folder);
  EXPECT_EQ(fs::path(r.path).filename(), "Tunnel Pressure.xlsx");

  auto back = test::ReadXlsx(r.path);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, "AIRFOIL");
  EXPECT_EQ(back[1].name, "DragPolar_2");
  EXPECT_EQ(back[0].Text(2, 1), "AOA  = ");
  EXPECT_EQ(back[0].Text(3, 1), "a < b & \"c\"");
  EXPECT_DOUBLE_EQ(back[0].Number(7, 2), 0.123456789);
  EXPECT_DOUBLE_EQ(back[0].Number(7, 1), 1);
  EXPECT_EQ(back[0].Format(7, 2), "#0.000000");
  // A blank cell inside a format range still carries the format in the file.
  EXPECT_EQ(back[0].Format(9, 3), "#0.000000");  // formatted blank
  EXPECT_EQ(back[0].Format(7, 1), "");
  EXPECT_NEAR(back[0].widths[2], 20, 1.0);
  EXPECT_NEAR(back[0].widths[3], 20, 1.0);
  EXPECT_EQ(back[0].widths.count(4), 0u);
  EXPECT_DOUBLE_EQ(back[1].Number(1, 1), -5);

  // A second workbook of the same title does not overwrite the first.
  SpreadsheetResult r2 = sheet.Show(book);
  ASSERT_TRUE(r2.ok());
  // The repeated title gets " (2)" before the extension.
  EXPECT_EQ(fs::path(r2.path).filename(), "Tunnel Pressure (2).xlsx");
}

TEST(XlsxSpreadsheet, FailuresSaySo) {
  test::TempFolder tmp("sheet");
  const fs::path& base = tmp.path();
  // A folder that cannot be made: a file stands in its way.
  std::ofstream(base / "blocker") << "x";
  XlsxSpreadsheet blocked((base / "blocker" / "sub").string(), [](const std::string&) { return std::string(); });
  // Making a folder below a plain file fails, and Show reports this in its result rather than
  // throwing.
  SpreadsheetResult r = blocked.Show(Workbook("X"));
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.outcome.message.empty());

  // The program cannot be started: the file is written, the failure reported.
  XlsxSpreadsheet noProgram(base.string(), [](const std::string&) { return std::string("no program"); });
  r = noProgram.Show(Workbook("Y"));
  EXPECT_FALSE(r.ok());
  // When only the opener fails, the workbook is still written and the opener's text appears in the
  // message.
  EXPECT_TRUE(fs::exists(r.path));
  EXPECT_NE(r.outcome.message.find("no program"), std::string::npos);

  // A sheet name the program would refuse.
  Workbook bad("Z");
  bad.Sheet(1).SetName("a/b");
  r = noProgram.Show(bad);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.outcome.message.find("a/b"), std::string::npos);
  // The sheet name is refused before anything is written, so no Z.xlsx appears in the folder.
  EXPECT_FALSE(fs::exists(base / "Z.xlsx"));
}

// Root writes into any folder: the workbook is written by a user without root's rights.
TEST(XlsxSpreadsheet, AReadOnlyFolderSaysWhyAndNamesTheWorkbook) {
  test::TempFolder tmp("sheet");
  const fs::path folder = tmp.path() / "readonly";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  XlsxSpreadsheet sheet(folder.string(), [](const std::string&) { return std::string(); });
  // RunUnprivileged returns no value when it cannot run the call without root's rights.
  const auto message = test::RunUnprivileged([&] { return sheet.Show(Workbook("Polar")).outcome.message; });
  // Write rights are restored before the skip or the checks, so the folder is writable again
  // whichever way the test ends.
  fs::permissions(folder, fs::perms::owner_all);
  if (!message) GTEST_SKIP() << "no process without root's rights could run";
  EXPECT_NE(message->find((folder / "Polar.xlsx").string()), std::string::npos) << *message;
  // The message must name the workbook's full path and the system's text for a permission error.
  EXPECT_NE(message->find(std::strerror(EACCES)), std::string::npos) << *message;
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(RecordingSpreadsheet, KeepsWhatWasShown) {
  RecordingSpreadsheet rec;
  Workbook b("R");
  b.Sheet(1).SetNumber(1, 1, 3);
  EXPECT_TRUE(rec.Show(b).ok());
  ASSERT_EQ(rec.shown.size(), 1u);
  // The recorded workbook still holds its cell values after Show returns.
  EXPECT_DOUBLE_EQ(rec.shown[0].Sheet(1).Number(1, 1), 3);
}
