/*
 * Checks airfoil printing from the dialog's text boxes to finished pages: validation messages, the
 * sheet-count question, how the outline is tiled over sheets, the corner marks and title, and
 * failure handling. PrintTest::Print works in the same order as the window. It reads the boxes
 * into a PrintRequest first, and it calls PrintAirfoil only if that read succeeds. The answer to
 * the sheet question is scripted beforehand. A RecordingPrinter keeps each printed document, and
 * Sheets turns each page origin back into its column and row.
 */
#include "output/print_airfoil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad_test_support.h"
#include "doubles/print_recorder.h"
#include "doubles/scripted_dialogs.h"

using namespace qw;
using platform::Answer;
using platform::RecordingPrinter;
using Item = draw::RecordingCanvas::Item;
using Kind = draw::RecordingCanvas::Kind;

namespace {

// The fixture prints a 71-point symmetric section and uses a printable area of 19.6 × 26.2 cm,
// given to the printer in inches.
struct PrintTest : ::testing::Test {
  // Printable 19.6 x 26.2 cm.
  RecordingPrinter printer{"Recorder", 19.6 / 2.54, 26.2 / 2.54};
  platform::ScriptedDialogs dialogs;
  qwtest::Contour contour = qwtest::Section(71);  // 12 % thick, open trailing edge

  // As the window prints: the boxes read, then the request printed.
  Outcome Print(const PrintBoxes& boxes, Answer answer = Answer::Yes) {
    // Only one answer is scripted, so each Print can answer at most one question.
    dialogs.answers = {answer};
    PrintRequest r;
    const Outcome read = ReadPrintBoxes(boxes, r, dialogs);
    if (!read) return read;
    return PrintAirfoil(printer, dialogs, r, contour.x, contour.y, "NACA 0012");
  }
  // Fills only the root chord box; the other boxes keep their defaults.
  static PrintBoxes Cm(const char* chord) {
    PrintBoxes r;
    r.rootChord = chord;
    return r;
  }
  // Column 4 has originLeft = -0.5 × 19.6 = -9.8, so the chord line at x = 0 runs down the middle
  // of column 4. Row 1 starts at originTop 0, and each further row is 26.2 lower.
  std::vector<std::pair<int, int>> Sheets() const {
    std::vector<std::pair<int, int>> v;
    for (const auto* d : printer.Printed()) {
      // The origin is the sheet's upper-left corner: W (i - 4.5), H (j - 1).
      v.push_back({static_cast<int>(std::lround(d->originLeft / 19.6 + 4.5)),
                   static_cast<int>(std::lround(d->originTop / 26.2 + 1))});
    }
    return v;
  }
};

std::vector<const Item*> Of(const RecordingPrinter::Document& d, Kind k) { return d.page.Of(k); }

}  // namespace

// A 100 cm chord runs down the page: 100 / 26.2 = 3.82, so it covers rows 1 to 4 of column 4,
// giving four sheets.
TEST_F(PrintTest, HundredCentimetreChordTakesFourSheetsWithMarksAndOneTitle) {
  EXPECT_TRUE(Print(Cm("100")).ok());
  ASSERT_EQ(dialogs.MessageCount(), 1);
  EXPECT_EQ(dialogs.asked[0].text, "Printing this airfoil will require 4 sheets of paper. Okay?");
  EXPECT_EQ(dialogs.asked[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(dialogs.asked[0].title, "Message From Quillworth");
  EXPECT_EQ(Sheets(), (std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
  for (const auto* d : printer.Printed()) {
    SCOPED_TRACE(d->name);
    EXPECT_EQ(d->unit, platform::PrintUnit::Centimetre);
    auto circles = Of(*d, Kind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    // Top left, top right, bottom left, bottom right; radius 0.25, hatched black, 3 wide.
    const double l = d->originLeft, t = d->originTop;
    // The marks sit on the four corners of each sheet's printable area, so neighbouring sheets can
    // be lined up on them.
    const double corners[4][2] = {{l, t}, {l + 19.6, t}, {l, t + 26.2}, {l + 19.6, t + 26.2}};
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(circles[c]->x1, corners[c][0], 1e-9);
      EXPECT_NEAR(circles[c]->y1, corners[c][1], 1e-9);
      EXPECT_EQ(circles[c]->r, 0.25);
      EXPECT_EQ(circles[c]->fill, draw::FillStyle::DiagonalCross);
      EXPECT_EQ(circles[c]->fillColor, draw::color::kBlack);
      EXPECT_EQ(circles[c]->width, 3);
    }
    // Outline (70 segments) and chord line, back in the width before the marks.
    auto lines = Of(*d, Kind::Line);
    // 71 points give 70 outline segments, and the chord line adds one more. The chord line is
    // drawn last, from the top of the chord to y = 100.
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0]->width, 1);
    EXPECT_EQ(lines.back()->x1, 0);
    EXPECT_EQ(lines.back()->y2, 100);
    // Only the first sheet carries the name, chord and credit texts.
    EXPECT_EQ(d->page.Texts().size(), d == printer.Printed()[0] ? 3u : 0u);
  }
  const auto& first = *printer.Printed()[0];
  auto texts = first.page.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, "NACA 0012");
  EXPECT_EQ(texts[1]->text, "Chord = 100 centimeters.");
  EXPECT_EQ(texts[2]->text, "Printed By Quillworth");
  // The title is placed relative to the sheet size, 0.45 of a sheet width left of the chord line.
  EXPECT_NEAR(texts[0]->x1, -0.45 * 19.6, 1e-9);
  EXPECT_NEAR(texts[2]->y1, 0.15 * 26.2, 1e-9);
  EXPECT_EQ(texts[0]->fontSize, 10);
  EXPECT_EQ(first.name, "NACA 0012 (column 4, row 1)");
}

TEST_F(PrintTest, APointAheadOfTheLeadingEdgeAddsTheSheetAbove) {
  // Point 36 is the leading edge of Section(71). Moving it 0.001 × 100 = 0.1 cm above the top of
  // row 1 adds a sheet in row 0.
  contour.x[36] = -0.001f;  // the leading-edge point
  EXPECT_TRUE(Print(Cm("100")).ok());
  EXPECT_EQ(dialogs.asked[0].text, "Printing this airfoil will require 5 sheets of paper. Okay?");
  EXPECT_EQ(Sheets(), (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
}

TEST_F(PrintTest, OneSheetHasNoMarks) {
  // The question keeps its wording ("1 sheets") even for a single sheet. A single sheet gets no
  // alignment marks.
  EXPECT_TRUE(Print(Cm("10")).ok());
  EXPECT_EQ(dialogs.asked[0].text, "Printing this airfoil will require 1 sheets of paper. Okay?");
  ASSERT_EQ(printer.Printed().size(), 1u);
  EXPECT_TRUE(Of(*printer.Printed()[0], Kind::Circle).empty());
  EXPECT_EQ(printer.Printed()[0]->page.Texts().size(), 3u);
}

TEST_F(PrintTest, TheLastInchOfALongChordIsPrinted) {
  // An 8 × 10.67 inch area is used with the inches box set, so sheet sizes and the chord are both
  // in inches.
  printer = RecordingPrinter("Recorder", 8.0, 10.67);
  PrintBoxes r = Cm("65");
  r.inches = true;
  EXPECT_TRUE(Print(r).ok());
  // Rows 1..7: 65 / 10.67 = 6.09, so the trailing edge lies on row 7.
  ASSERT_EQ(printer.Printed().size(), 7u);
  const auto& last = *printer.Printed().back();
  // Row 7 starts at 6 × 10.67 = 64.02. The test checks that the outline reaches y = 65 there, so
  // the trailing edge is not cut off.
  EXPECT_NEAR(last.originTop, 6 * 10.67, 1e-9);
  double lowest = 0;
  for (const Item* l : Of(last, Kind::Line)) lowest = std::max({lowest, l->y1, l->y2});
  EXPECT_NEAR(lowest, 65.0, 1e-4);
  EXPECT_EQ(printer.Printed()[0]->page.Texts()[1]->text, "Chord = 65 inches.");
}

TEST_F(PrintTest, NoPrintsNothing) {
  // Answering No cancels the job before any document is started.
  EXPECT_TRUE(Print(Cm("100"), Answer::No).cancelled());
  EXPECT_TRUE(printer.documents.empty());
}

TEST_F(PrintTest, BoxesAreCheckedBeforeAnythingIsAsked) {
  struct Case {
    const char *root, *tip, *ribs;
    bool multiple;
    const char* message;
    const char* box;
  } cases[] = {
      {"abc", "1", "5", false, "The root chord must be a number greater than zero.", "txtChordRoot"},
      {"0", "1", "5", false, "The root chord must be a number greater than zero.", "txtChordRoot"},
      {"-3", "1", "5", false, "The root chord must be a number greater than zero.", "txtChordRoot"},
      {"1e39", "1", "5", false, "The root chord is too large to print. Please choose a smaller chord.", "txtChordRoot"},
      {"1e308", "1", "5", false, "The root chord is too large to print. Please choose a smaller chord.", "txtChordRoot"},
      {"1e-50", "1", "5", false, "The root chord must be a number greater than zero.", "txtChordRoot"},
      {"10", "x", "5", true, "The tip chord must be a number greater than zero.", "txtChordTip"},
      {"10", "0", "5", true, "The tip chord must be a number greater than zero.", "txtChordTip"},
      {"10", "1e39", "5", true, "The tip chord is too large to print. Please choose a smaller chord.", "txtChordTip"},
      {"10", "1e-50", "5", true, "The tip chord must be a number greater than zero.", "txtChordTip"},
      {"10", "5", "many", true, "The number of ribs must be a number no larger than 1000.", "txtNumberOfRibs"},
      {"10", "5", "1e9", true, "The number of ribs must be a number no larger than 1000.", "txtNumberOfRibs"},
  };
  // Each case must fail on the named box with one critical message and print nothing. Tip and rib
  // boxes are checked only when the multiple-rib option is set. Too-large chords get their own
  // message, while 1e-50 gets the greater-than-zero message.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.root) + " " + c.tip + " " + c.ribs);
    dialogs.asked.clear();
    PrintBoxes r{c.root, c.tip, c.ribs, c.multiple, false};
    const Outcome o = Print(r);
    EXPECT_TRUE(o.failed());
    // The Outcome's routine field carries the name of the refused box.
    EXPECT_EQ(o.routine, c.box);  // the refused box
    EXPECT_EQ(o.message, c.message);
    ASSERT_EQ(dialogs.MessageCount(), 1);
    EXPECT_EQ(dialogs.asked[0].text, c.message);
    EXPECT_EQ(dialogs.asked[0].icon, platform::Icon::Critical);
  }
  EXPECT_TRUE(printer.documents.empty());
  // Unticked, the rib boxes are not read.
  dialogs.asked.clear();
  // With the option unticked, an unreadable tip chord and rib count do not stop the print.
  EXPECT_TRUE(Print({"10", "x", "many", false, false}).ok());
}

TEST_F(PrintTest, RibSeriesNestOnTheMidChord) {
  // Root 10, tip 6 and 3 ribs give chords 10, 8 and 6. Each rib is shifted by (10 - c) / 2, so
  // every rib shares the root's mid-chord at 5.
  PrintBoxes r{"10", "6", "3", true, false};
  EXPECT_TRUE(Print(r).ok());
  ASSERT_EQ(printer.Printed().size(), 1u);
  auto lines = Of(*printer.Printed()[0], Kind::Line);
  // Each of the three outlines has 70 segments, plus one chord line.
  ASSERT_EQ(lines.size(), 3u * 70 + 1);
  // Rib 2: chord 8 from v = 1; rib 3: chord 6 from v = 2; all end at the mid-chord + c/2.
  const Item* rib3First = lines[140];
  EXPECT_NEAR(rib3First->y1, 2 + 6 * contour.x[2], 1e-5);
  EXPECT_NEAR(lines[70]->y2, 1 + 8 * contour.x[1], 1e-5);
  // Each of these counts prints only the root outline.
  for (const char* count : {"1", "1.9", "0"}) {
    printer.documents.clear();
    EXPECT_TRUE(Print({"10", "6", count, true, false}).ok());
    EXPECT_EQ(Of(*printer.Printed()[0], Kind::Line).size(), 71u) << count;
  }
}

TEST_F(PrintTest, RibsLargerThanTheRootAreNotClipped) {
  // A tip chord of 40 is shifted by (20 - 40) / 2 = -10, so the outline spans -10 to 30 and needs
  // rows 0 to 2.
  PrintBoxes r{"20", "40", "2", true, false};  // the tip rib from v = -10 to 30
  EXPECT_TRUE(Print(r).ok());
  EXPECT_EQ(Sheets(), (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}}));
}

TEST_F(PrintTest, SegmentsCrossingASheetFlagItWithoutAVertexInside) {
  qwtest::Contour c;
  c.Set({{0.0f, 0.0f}, {1.0f, 0.0f}});  // one segment along the chord line
  // The single rib spans 0 to 100, a length of 100. Rows 2 and 3 are counted only because the
  // segment passes through them.
  std::vector<PrintSheet> s = PrintSheets({{100.0, 0.0}}, c.x, c.y, 19.6, 26.2);
  ASSERT_EQ(s.size(), 4u);  // rows 1..4, though only rows 1 and 4 hold a vertex
  EXPECT_EQ(s[1].row, 2);
  // A segment along a sheet's border flags neither side.
  c.Set({{0.0f, 10.0f}, {1.0f, 10.0f}});
  EXPECT_TRUE(PrintSheets({{1.0, 0.0}}, c.x, c.y, 20.0, 26.2).empty());
}

TEST_F(PrintTest, APrinterFailureIsReportedOnceAndTheDocumentCancelled) {
  // The recorder fails on its first Circle call, which happens while the first corner marks are
  // drawn.
  printer.failing = "Circle";
  Outcome o = Print(Cm("100"));
  EXPECT_TRUE(o.failed());
  // The first message is the sheet question, and the second is the printer error.
  ASSERT_EQ(dialogs.MessageCount(), 2);
  EXPECT_EQ(dialogs.asked[1].text,
            "There was a problem printing. Make sure the printer is turned on and there is enough paper.");
  EXPECT_EQ(dialogs.asked[1].title, "Message from Quillworth");
  // A failed job leaves no printed document behind.
  EXPECT_TRUE(printer.Printed().empty());
}

TEST_F(PrintTest, TooManySheetsAreRefused) {
  // A 100000 cm chord would need so many sheets that printing is refused after the count is shown.
  Outcome o = Print(Cm("100000"));
  EXPECT_TRUE(o.failed());
  ASSERT_EQ(dialogs.MessageCount(), 1);
  EXPECT_NE(dialogs.asked[0].text.find("more than 357 sheets"), std::string::npos);
  EXPECT_TRUE(printer.documents.empty());
}
