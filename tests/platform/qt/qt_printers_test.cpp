/*
 * Tests the PDF printer and the printer list, reading written PDFs back through popen with
 * pdfinfo, pdftotext and pdftocairo. A full-size airfoil print is checked for its page count,
 * paper size, text, and the length and place of its chord line. Other tests check three things: a
 * cancelled document leaves no file, a document name cannot lead out of the print folder, and a
 * rewrite through a symbolic link keeps the link and the target's mode. The printer list must end
 * with the PDF printer.
 */
#include "platform/qt/qt_printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "doubles/scripted_dialogs.h"
#include "output/print_airfoil.h"
#include "support/temp_folder.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

// Returns everything the command writes to standard output, read in 4096-byte blocks; if popen
// fails the result is empty.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Single quotes keep names with spaces, such as the printed file's, as one shell argument.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

struct Segment {
  double x1, y1, x2, y2;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
};

// The straight two-point paths of a PDF page in points, read back by poppler (pdftocairo
// writes the page as SVG; a path's transform, if any, is applied).
std::vector<Segment> Segments(const fs::path& pdf, const fs::path& svg) {
  Shell("pdftocairo -svg " + Quoted(pdf) + " " + Quoted(svg) + " 2>&1");
  std::ifstream in(svg);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  std::vector<Segment> out;
  const std::regex path("<path([^>]*)/>");
  // Only paths whose d attribute is a single move and line are taken; curves and longer paths are
  // skipped.
  const std::regex d("\\bd=\"M ([-0-9.e]+) ([-0-9.e]+) L ([-0-9.e]+) ([-0-9.e]+) ?\"");
  const std::regex matrix("transform=\"matrix\\(([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\\)\"");
  for (std::sregex_iterator it(s.begin(), s.end(), path), end; it != end; ++it) {
    const std::string attrs = (*it)[1];
    std::smatch m, t;
    if (!std::regex_search(attrs, m, d)) continue;
    // These defaults are the identity, used when the path has no transform.
    double a = 1, b = 0, c = 0, e = 1, f = 0, g = 0;
    if (std::regex_search(attrs, t, matrix)) {
      a = std::stod(t[1]);
      b = std::stod(t[2]);
      c = std::stod(t[3]);
      e = std::stod(t[4]);
      f = std::stod(t[5]);
      g = std::stod(t[6]);
    }
    // The six matrix values map (x, y) to (a·x + c·y + f, b·x + e·y + g). For example,
    // matrix(1,0,0,-1,0,842) sends (10, 20) to (10, 822).
    auto X = [&](double x, double y) { return a * x + c * y + f; };
    auto Y = [&](double x, double y) { return b * x + e * y + g; };
    const double x1 = std::stod(m[1]), y1 = std::stod(m[2]), x2 = std::stod(m[3]), y2 = std::stod(m[4]);
    out.push_back({X(x1, y1), Y(x1, y1), X(x2, y2), Y(x2, y2)});
  }
  return out;
}

}  // namespace

TEST(PdfPrinter, PrintsTheChordAtFullScaleOnTheChosenPaper) {
  test::TempFolder temp("pdf");
  const fs::path folder = temp / "prints";
  platform::PdfPrinter printer(folder.string(), QPageSize(QPageSize::A4));
  // A4 is 8.27 inches wide, and the expected width is half an inch less, matching a quarter inch
  // off each side.
  EXPECT_NEAR(printer.PageWidth(), 8.27 - 0.5, 0.01);  // inches until a unit is set

  // A 10 cm symmetric section, 21 points.
  Array<float> x(0, 1005), y(0, 1005);
  // Element 0 holds the point count, and the points fill elements 1 through 21.
  x[0] = y[0] = 21;
  for (int j = 1; j <= 21; ++j) {
    // Angles run from 0 to 2π in 20 steps, so point 21 repeats point 1 at (1, 0) and closes the
    // section. x spans 0 to 1 and y spans ±0.06.
    const double th = 2.0 * 3.14159265358979 * (j - 1) / 20;
    x[j] = static_cast<float>(0.5 + 0.5 * std::cos(th));
    y[j] = static_cast<float>(0.06 * std::sin(th));
  }
  platform::ScriptedDialogs dialogs;
  // A question asked while printing gets Yes rather than the unscripted No.
  dialogs.answers = {platform::Answer::Yes};
  PrintRequest r;
  r.rootChord = 10;
  ASSERT_TRUE(PrintAirfoil(printer, dialogs, r, x, y, "NACA 0012").ok());
  ASSERT_EQ(printer.written.size(), 1u);
  const fs::path pdf = printer.written[0];
  EXPECT_EQ(pdf.filename(), "NACA 0012 (column 4, row 1).pdf");
  // The finished file leaves no ".part" file beside it.
  EXPECT_FALSE(fs::exists(pdf.string() + ".part"));

  const std::string info = Shell("pdfinfo " + Quoted(pdf));
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\n"))) << info;
  // At 72 points per inch, A4 is 595 x 842 points.
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+595 x 842 pts \\(A4\\)"))) << info;
  const std::string words = Shell("pdftotext " + Quoted(pdf) + " -");
  EXPECT_NE(words.find("Chord = 10 centimeters."), std::string::npos) << words;
  EXPECT_NE(words.find("Printed By Quillworth"), std::string::npos) << words;

  // The chord line: vertical, 10 cm = 283.46 points long, a quarter inch plus half the
  // printable width from the left edge, a quarter inch from the top.
  std::vector<Segment> segs = Segments(pdf, folder / "page.svg");
  ASSERT_FALSE(segs.empty());
  const Segment* chord = nullptr;
  // The longest straight segment is taken as the chord line.
  for (const Segment& s : segs)
    if (!chord || s.Length() > chord->Length()) chord = &s;
  EXPECT_NEAR(chord->Length(), 283.46, 0.5);
  EXPECT_NEAR(chord->x1, chord->x2, 0.01);
  // On 595-point paper, a quarter inch (18 points) plus half of the 595 − 36 printable points is
  // 18 + 279.5 = 297.5, the middle of the page.
  EXPECT_NEAR(chord->x1, 595.0 / 2, 0.5);
  EXPECT_NEAR(std::min(chord->y1, chord->y2), 18.0, 0.5);
}

TEST(PdfPrinter, ACancelledDocumentLeavesNoFile) {
  test::TempFolder temp("pdfkill");
  const fs::path folder = temp / "prints";
  {
    platform::PdfPrinter printer(folder.string(), QPageSize(QPageSize::Letter));
    // The "../" in the name must not move the file out of the print folder; PathFor is checked to
    // stay inside it.
    printer.SetDocumentName("a/../b");
    printer.SetUnit(platform::PrintUnit::Inch);
    printer.Line(0, 0, 1, 1);
    printer.KillDoc();
    EXPECT_TRUE(printer.written.empty());
    EXPECT_EQ(fs::path(printer.PathFor("a/../b")).parent_path(), folder);
  }
  // Once the printer is destroyed, the folder must exist and be empty, since fs::is_empty throws
  // on a missing folder.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(PdfPrinter, AReprintThroughALinkKeepsTheLinkAndTheMode) {
  test::TempFolder temp("pdflink");
  const fs::path folder = temp / "prints";
  fs::create_directories(folder);
  const fs::path real = temp / "kept.pdf";
  { std::ofstream(real) << "old"; }
  // The target gets owner read and write only, and the checks afterwards require that mode to
  // survive the rewrite.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  platform::PdfPrinter printer(folder.string(), QPageSize(QPageSize::A4));
  const fs::path link = printer.PathFor("rib");
  fs::create_symlink(real, link);
  printer.SetDocumentName("rib");
  printer.SetUnit(platform::PrintUnit::Inch);
  printer.Line(0, 0, 1, 1);
  printer.EndDoc();
  ASSERT_EQ(printer.written.size(), 1u);
  EXPECT_TRUE(fs::is_symlink(link));
  // The target grew past the 3 bytes of "old", so the PDF went through the link into the real
  // file.
  EXPECT_GT(fs::file_size(real), 3u);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // No ".part" file is left beside the link's target either.
  EXPECT_FALSE(fs::exists(real.string() + ".part"));
}

TEST(QtPrinters, ThePdfPrinterIsAlwaysListedLast) {
  test::TempFolder temp("printers");
  platform::QtPrinters printers(temp.str());
  std::vector<std::string> names = printers.Names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), platform::PdfPrinter::kName);
  // Select takes a zero-based index, so the count itself is refused and count − 1 selects the last
  // entry, the PDF printer.
  EXPECT_FALSE(printers.Select(static_cast<int>(names.size())));
  EXPECT_TRUE(printers.Select(static_cast<int>(names.size()) - 1));
  EXPECT_EQ(printers.Current().DeviceName(), platform::PdfPrinter::kName);
}
