/*
 * Checks the importer's file list and its pan gesture. Names are matched against patterns, and a
 * folder is listed into a sorted vector. A press, move and release sequence reports a rubber line
 * to draw and erase, and on release it shifts the Generators view.
 */
#include "import/import_view.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "import_test_support.h"

using namespace qw;
using qw::test::ImportFolder;

namespace {

TEST(ImportFiles, PatternsMatchWithoutRegardToCase) {
  // Matching ignores case and must cover the whole name, so a.dat.bak and a.data fail, while .dat
  // passes with nothing before the dot.
  for (const char* yes : {"a.dat", "WING.DAT", "wing.Qw", "rib.dxf", "x.y.dat", ".dat"})
    EXPECT_TRUE(MatchesFilePattern(yes, kImportFilePattern)) << yes;
  for (const char* no : {"a.data", "a.dat.bak", "qw", "rib.dx", "a.txt", ""})
    EXPECT_FALSE(MatchesFilePattern(no, kImportFilePattern)) << no;
  EXPECT_TRUE(MatchesFilePattern("rib.dxf", kDxfFilePattern));
  EXPECT_FALSE(MatchesFilePattern("rib.dat", kDxfFilePattern));
  // A ? stands for exactly one character: a1b matches, ab does not.
  EXPECT_TRUE(MatchesFilePattern("a1b.dat", "a?b.*"));
  EXPECT_FALSE(MatchesFilePattern("ab.dat", "a?b.*"));
}

TEST(ImportFiles, TheListHoldsMatchingFilesSortedAsTheDesktopSortsThem) {
  ImportFolder dir;
  // Only files are listed: the folder named folder.dat matches the pattern yet is left out, as is
  // notes.txt.
  for (const char* f : {"b.DAT", "a.dat", "C.qw", "notes.txt", "rib.DXF"}) dir.Write(f, {"x"});
  std::filesystem::create_directory(dir.Path("folder.dat"));
  std::vector<std::string> names;
  ASSERT_TRUE(ListImportFiles(dir.dir(), kImportFilePattern, names));
  EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "b.DAT", "C.qw", "rib.DXF"}));
  ASSERT_TRUE(ListImportFiles(dir.dir(), kDxfFilePattern, names));
  EXPECT_EQ(names, (std::vector<std::string>{"rib.DXF"}));
  // A missing folder returns false and leaves the vector empty, though it held rib.DXF from the
  // call before.
  EXPECT_FALSE(ListImportFiles(dir.Path("missing"), kImportFilePattern, names));
  EXPECT_TRUE(names.empty());
}

TEST(ImportPan, TheViewFollowsTheDrag) {
  PlotViewTable t;
  ImportPan pan(t);
  pan.Press(0.5f, 0.0f);
  EXPECT_EQ(t.Get(viewrow::ImportPan), kStandardDefaultView);
  // The first move after a press reports a line to draw; the next move also reports the previous
  // line to erase, and its new line starts at the press point.
  ImportPan::Drag d = pan.Move(0.55f, 0.02f);
  EXPECT_TRUE(d.draw);
  d = pan.Move(0.6f, 0.05f);
  EXPECT_FLOAT_EQ(d.erase.x2, 0.55f);  // the previous line is drawn again to erase it
  EXPECT_FLOAT_EQ(d.line.x1, 0.5f);
  EXPECT_FLOAT_EQ(d.line.y2, 0.05f);
  EXPECT_TRUE(pan.Release());
  // The drag went right by 0.1 and up by 0.05, and the view moves the opposite way: left -0.05
  // becomes -0.15 and top 0.34 becomes 0.29.
  const ViewRect v = t.Get(viewrow::Generators);
  EXPECT_FLOAT_EQ(v.left, -0.05f - 0.1f);
  EXPECT_FLOAT_EQ(v.right, 1.05f - 0.1f);
  EXPECT_FLOAT_EQ(v.top, 0.34f - 0.05f);
  EXPECT_FLOAT_EQ(v.bottom, -0.34f - 0.05f);
}

TEST(ImportPan, AClickWithoutAMoveLeavesTheView) {
  PlotViewTable t;
  ImportPan pan(t);
  pan.Press(0.3f, 0.1f);
  // Release returns false when no move came between it and the press, and the view keeps its
  // default.
  EXPECT_FALSE(pan.Release());
  EXPECT_EQ(t.Get(viewrow::Generators), kStandardDefaultView);
  EXPECT_FALSE(pan.Move(0.4f, 0.1f).draw);  // no press: nothing to drag
  EXPECT_FALSE(pan.Release());
}

}  // namespace
