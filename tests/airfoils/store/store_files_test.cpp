/*
 * Checks the airfoil store: the text files that hold each slot's title, point count, decimal shift
 * and coordinate pairs. The tests cover how the defaults are written and how LoadStoredAirfoils
 * reads every slot, recreates missing files, sets damaged ones aside and reports each case in a
 * StoreLoadResult. The fixture points both store paths at a temporary folder, writes files with
 * CRLF endings and reads them back in binary, so every line read back keeps its trailing carriage
 * return. ReadStoreFile is also called on its own to check single-file parse faults.
 */
#include "airfoils/store/store_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/settings_file.h"
#include "app/workspace.h"
#include "support/temp_folder.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

class StoreFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    // Both store paths are the same temporary folder. DataFolder is then created because the
    // loader writes into it; the writer-failure test removes it to make every write fail.
    SetStorePaths(ws.settings, dir.string(), dir.string());
    fs::create_directories(ws.settings.DataFolder);
  }
  // Slot k's file. The messages show that the file name uses k as is (slot 3 is MyAirfoil3.qw),
  // while the label shown to the user is 1-based (MyAirfoil_4).
  std::string Path(int k) { return StoreFilePath(ws.settings.DataFolder, k); }
  // std::getline splits only on the newline, so CRLF lines come back ending in '\r'. A missing
  // file gives an empty vector, because the first read already fails.
  std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
  }
  // Ends each line with CRLF, like the files the store writes. The vector is written whole, so a
  // test can cut a file short by resizing it first.
  void Write(int k, const std::vector<std::string>& lines) {
    std::ofstream out(Path(k), std::ios::binary);
    for (auto& l : lines) out << l << "\r\n";
  }

  test::TempFolder folder{"store"};

  fs::path dir;
  Workspace ws;
};

}  // namespace

// QwPointField scales by 10^6, rounds, and pads the magnitude to seven digits after any sign. For
// example, -0.0175 gives -17500, padded to -0017500, while 12.5 gives 12500000, which already has
// eight digits and is left unpadded.
TEST(QwStoreLayout, PointFields) {
  struct { double v; const char* text; } cases[] = {
      {0.5, "0500000"},   {1.0, "1000000"},      {-0.0175, "-0017500"}, {-0.03049, "-0030490"},
      {0.0, "0000000"},   {12.5, "12500000"},    {0.030321, "0030321"}};
  for (auto c : cases) EXPECT_EQ(QwPointField(c.v), c.text) << c.v;
  // Single-precision inputs round to the intended digits.
  EXPECT_EQ(QwPointField(0.99983f), "0999830");
  EXPECT_EQ(QwPointField(-0.00126f), "-0001260");
}

// The default store is six files, slots 0 to 5, each 29 lines long: seven header lines, the list
// marker at index 7, then 21 points from index 8. Point i therefore sits at index 7 + i, so the
// leading edge, point 11, is at index 18.
TEST_F(StoreFilesTest, DefaultStoreFiles) {
  ASSERT_TRUE(WriteDefaultStoreFiles(ws.airfoil, ws.settings.DataFolder));
  for (int k = 0; k <= 5; ++k) {
    auto lines = Lines(Path(k));
    ASSERT_EQ(lines.size(), 29u) << k;
    EXPECT_EQ(lines[0], "qw_format\r");
    EXPECT_EQ(lines[2], "NACA 2412\r");
    EXPECT_EQ(lines[4], " 21 \r");
    EXPECT_EQ(lines[6], " 6 \r");
    EXPECT_EQ(lines[7], "//LIST OF X AND Y COORDINATES\r");
    EXPECT_EQ(lines[8], "1000000    0001260\r");
    EXPECT_EQ(lines[18], "0000000    0000000\r");
    // Point 13 is 0.05202, -0.03049; the pair is split by four spaces whatever the sign.
    EXPECT_EQ(lines[20], "0052020    -0030490\r");
    EXPECT_EQ(lines[28], "0999830    -0001260\r");
  }
  // Element 0 of the active arrays holds the point count, and points are 1-based. The default
  // became current because no contour was set; the test below shows that a three-point contour is
  // kept instead.
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 21.0f);
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[21], 0.99983f);
  EXPECT_EQ(ws.airfoil.ActiveAirfoilY[12], -0.0175f);
  EXPECT_EQ(ws.airfoil.GeneratedX[0], 0.0f);  // untouched
}

// An empty data folder is a first start: every slot is written and read back, and the result
// reports defaults written with no fault.
TEST_F(StoreFilesTest, FirstLoadWritesTheDefaultStore) {
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_TRUE(r.outcome.ok());
  EXPECT_TRUE(r.defaultsWritten);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ws.stored.MyAirfoilNames[k], "NACA 2412");
    EXPECT_EQ(ws.stored.MyAirfoilCounts[k], 21);
    EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(k, 1), 1.0f);
    EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(k, 21), 0.99983f);
    EXPECT_FLOAT_EQ(ws.stored.MyAirfoilY(k, 13), -0.03049f);
  }
  // The sixth file, slot 5, is written as well as the five slots checked above.
  EXPECT_TRUE(fs::exists(Path(5)));
  // The camber file written with the defaults is a title, a count of 36, then 36 pairs with six
  // decimals split by six spaces: 38 lines in all.
  auto camber = Lines((fs::path(ws.settings.DataFolder) / "MyNewCamberLine.cam").string());
  ASSERT_EQ(camber.size(), 38u);
  EXPECT_EQ(camber[0], "Quillworth Basic Camber\r");
  EXPECT_EQ(camber[1], "36\r");
  EXPECT_EQ(camber[2], "0.000000      0.000000\r");
  EXPECT_EQ(camber[13], "0.224552      0.019981\r");
  EXPECT_EQ(camber[37], "1.000000      0.000000\r");
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 21.0f);

  // A second load finds the files and writes nothing.
  StoreLoadResult r2 = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_TRUE(r2.outcome.ok());
  EXPECT_FALSE(r2.defaultsWritten);
}

// A shift of 3 divides each field by 10^3, so 1000 reads as 1.0 and 0012 as 0.012. A comma also
// separates a pair, the commas inside the title are kept, and a count of 0 is a valid empty slot.
TEST_F(StoreFilesTest, ReadsShiftTitleWithCommasAndEmptySlot) {
  ASSERT_TRUE(WriteDefaultStoreFiles(ws.airfoil, ws.settings.DataFolder));
  Write(1, {"qw_format", "//TITLE", "My wing, root, v2", "//NUMBER OF COORDINATE SETS", " 2 ",
            "//NUMBER OF DECIMAL PLACE SHIFTS", " 3 ", "//LIST OF X AND Y COORDINATES",
            "1000    0012", "0500,-0030"});
  Write(2, {"qw_format", "//TITLE", "Nothing", "//NUMBER OF COORDINATE SETS", "0",
            "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 ", "//LIST OF X AND Y COORDINATES"});
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_FALSE(r.defaultsWritten);
  EXPECT_EQ(ws.stored.MyAirfoilNames[1], "My wing, root, v2");
  EXPECT_EQ(ws.stored.MyAirfoilCounts[1], 2);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilY(1, 1), 0.012f);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilY(1, 2), -0.03f);
  EXPECT_EQ(ws.stored.MyAirfoilNames[2], "Nothing");
  EXPECT_EQ(ws.stored.MyAirfoilCounts[2], 0);
}

// Slot 3 has a letter inside its y field. Only that slot is reset: its file is renamed with a
// .unreadable suffix and replaced by the default, and the existing camber file is not overwritten.
TEST_F(StoreFilesTest, ADamagedFileIsKeptAndOnlyItsSlotReset) {
  ASSERT_TRUE(WriteDefaultStoreFiles(ws.airfoil, ws.settings.DataFolder));
  const std::vector<std::string> mine = {"qw_format", "//TITLE", "Keep me", "//NUMBER OF COORDINATE SETS",
                                         " 1 ", "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 ",
                                         "//LIST OF X AND Y COORDINATES", "0500000    0010000"};
  for (int k : {0, 1, 2, 4}) Write(k, mine);
  auto damaged = mine;
  damaged[8] = "0290000    00x8000";
  Write(3, damaged);
  const auto cam = fs::path(ws.settings.DataFolder) / "MyNewCamberLine.cam";
  { std::ofstream(cam, std::ios::binary) << "my camber\r\n"; }
  // With the count cleared, the default of the reset slot becomes the current contour, as checked
  // after the load.
  ws.airfoil.ActiveAirfoilX[0] = 0;

  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  ASSERT_FALSE(r.outcome.ok());
  EXPECT_EQ(r.damagedSlots, std::vector<int>{3});
  // The message names the slot by its 1-based label (MyAirfoil_4 is slot 3) and gives the name of
  // the kept file.
  EXPECT_NE(r.outcome.message.find("MyAirfoil_4"), std::string::npos) << r.outcome.message;
  EXPECT_NE(r.outcome.message.find("MyAirfoil3.qw.unreadable"), std::string::npos);
  for (int k : {0, 1, 2, 4}) {
    EXPECT_EQ(ws.stored.MyAirfoilNames[k], "Keep me") << k;
    EXPECT_EQ(ws.stored.MyAirfoilCounts[k], 1);
    EXPECT_EQ(Lines(Path(k)).size(), 9u) << "a readable slot is never rewritten";
  }
  EXPECT_EQ(ws.stored.MyAirfoilNames[3], "NACA 2412");
  EXPECT_EQ(ws.stored.MyAirfoilCounts[3], 21);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(3, 21), 0.99983f);
  // The damaged file is kept as it was, and the slot's file holds the default.
  auto kept = Lines(Path(3) + ".unreadable");
  ASSERT_EQ(kept.size(), 9u);
  EXPECT_EQ(kept[8], "0290000    00x8000\r");
  EXPECT_EQ(Lines(Path(3)).size(), 29u);
  EXPECT_EQ(Lines(cam.string()), std::vector<std::string>{"my camber\r"});
  EXPECT_EQ(ws.airfoil.ActiveAirfoilX[0], 21.0f);

  // Read again: everything is readable now, and nothing is written.
  StoreLoadResult r2 = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_TRUE(r2.outcome.ok());
  // The set-aside copy neither makes the second load fail nor causes anything to be written.
  EXPECT_FALSE(r2.defaultsWritten);
}

// Slot 0 is valid but empty. Only the removed slot 2 is rewritten, and a missing file counts as
// defaults written but not as damage.
TEST_F(StoreFilesTest, OneMissingFileIsRepairedAndReported) {
  ASSERT_TRUE(WriteDefaultStoreFiles(ws.airfoil, ws.settings.DataFolder));
  Write(0, {"qw_format", "//TITLE", "Mine", "//NUMBER OF COORDINATE SETS", " 0 ",
            "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 ", "//LIST OF X AND Y COORDINATES"});
  fs::remove(Path(2));
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_FALSE(r.outcome.ok());
  EXPECT_NE(r.outcome.message.find("MyAirfoil_3"), std::string::npos) << r.outcome.message;
  EXPECT_NE(r.outcome.message.find("missing"), std::string::npos) << r.outcome.message;
  EXPECT_EQ(r.missingSlots, std::vector<int>{2});
  EXPECT_TRUE(r.damagedSlots.empty());
  EXPECT_TRUE(r.defaultsWritten);
  EXPECT_EQ(ws.stored.MyAirfoilNames[0], "Mine");
  EXPECT_EQ(ws.stored.MyAirfoilNames[2], "NACA 2412");
  EXPECT_EQ(Lines(Path(2)).size(), 29u);
}

TEST_F(StoreFilesTest, ARepairOrAResetNeverReplacesTheCurrentAirfoil) {
  // A current airfoil of 3 points, none of them the default's.
  auto& a = ws.airfoil;
  const float x[] = {1.0f, 0.0f, 1.0f}, y[] = {0.01f, 0.0f, -0.01f};
  // Element 0 is the count in both arrays.
  a.ActiveAirfoilX[0] = a.ActiveAirfoilY[0] = 3.0f;
  for (int i = 1; i <= 3; ++i) a.ActiveAirfoilX[i] = x[i - 1], a.ActiveAirfoilY[i] = y[i - 1];
  auto unchanged = [&] {
    EXPECT_EQ(a.ActiveAirfoilX[0], 3.0f);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(a.ActiveAirfoilX[i], x[i - 1]) << i;
      EXPECT_EQ(a.ActiveAirfoilY[i], y[i - 1]) << i;
    }
  };
  ASSERT_TRUE(WriteDefaultStoreFiles(a, ws.settings.DataFolder));  // the reset of the store
  unchanged();
  fs::remove(Path(1));  // a missing slot
  // A file that stops after a count of " x " is damaged, not missing, so it goes to damagedSlots
  // while the removed slot goes to missingSlots.
  Write(3, {"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS", " x "});  // a damaged one
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, a, ws.settings.DataFolder);
  EXPECT_TRUE(r.defaultsWritten);
  EXPECT_EQ(r.missingSlots, std::vector<int>{1});
  EXPECT_EQ(r.damagedSlots, std::vector<int>{3});
  unchanged();
  // With no store file at all and no airfoil yet (a first start) the default is the current
  // contour, and nothing is reported.
  for (int k = 0; k <= 5; ++k) fs::remove(Path(k));
  a.ActiveAirfoilX[0] = a.ActiveAirfoilY[0] = 0.0f;
  StoreLoadResult first = LoadStoredAirfoils(ws.stored, a, ws.settings.DataFolder);
  EXPECT_TRUE(first.outcome.ok()) << first.outcome.message;
  EXPECT_EQ(a.ActiveAirfoilX[0], 21.0f);
  EXPECT_EQ(a.ActiveAirfoilY[13], -0.03049f);
}

// A point is its field divided by 10^shift, so the shift must leave that factor finite and
// nonzero. A shift of 1e300 is refused along with the two cases named below.
TEST_F(StoreFilesTest, ShiftAndPointsOutOfRangeAreDamage) {
  // A shift of -400 makes 10^s zero and every point infinite; +400 makes it infinite.
  for (const char* shift : {" -400 ", " 400 ", " 1e300 "}) {
    Write(0, {"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS", " 1 ",
              "//NUMBER OF DECIMAL PLACE SHIFTS", shift, "//LIST OF X AND Y COORDINATES",
              "1000000    0000000"});
    const Outcome r = ReadStoreFile(Path(0), ws.stored, 0);
    EXPECT_FALSE(r) << shift;
    EXPECT_NE(r.message.find("shift"), std::string::npos) << r.message;
  }
  // A point beyond the single-precision range.
  Write(0, {"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS", " 1 ",
            "//NUMBER OF DECIMAL PLACE SHIFTS", " -30 ", "//LIST OF X AND Y COORDINATES",
            "1000000000    0"});
  // 1000000000 with a shift of -30 is 1e39, which is above the largest float, about 3.4e38.
  EXPECT_FALSE(ReadStoreFile(Path(0), ws.stored, 0));
  // A large shift that stays finite is honoured.
  Write(0, {"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS", " 1 ",
            "//NUMBER OF DECIMAL PLACE SHIFTS", " 300 ", "//LIST OF X AND Y COORDINATES",
            "1E300    -5E299"});
  // Point fields accept exponent notation: 1E300 / 10^300 = 1.0 and -5E299 / 10^300 = -0.5.
  ASSERT_TRUE(ReadStoreFile(Path(0), ws.stored, 0));
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilX(0, 1), 1.0f);
  EXPECT_FLOAT_EQ(ws.stored.MyAirfoilY(0, 1), -0.5f);
}

// Each case breaks one line of a good two-point file, and every fault must fail with a non-empty
// message.
TEST_F(StoreFilesTest, ReadFaults) {
  std::vector<std::string> good = {"qw_format", "//TITLE", "T", "//NUMBER OF COORDINATE SETS", " 2 ",
                                   "//NUMBER OF DECIMAL PLACE SHIFTS", " 6 ",
                                   "//LIST OF X AND Y COORDINATES", "1000000    0000000",
                                   "0000000    0000000"};
  struct { int line; const char* text; bool drop; } cases[] = {
      {4, " 1006 ", false},  // more points than a slot holds
      {4, " -1 ", false},
      {4, " two ", false},
      {6, "six", false},
      {9, "0000000", false},  // one number only
      {9, "", true},          // ends one point early
  };
  for (auto c : cases) {
    // A drop case resizes the file to 9 lines, keeping only the first point, so the file ends one
    // point early.
    auto lines = good;
    if (c.drop) lines.resize(c.line);
    else lines[c.line] = c.text;
    Write(0, lines);
    const Outcome r = ReadStoreFile(Path(0), ws.stored, 0);
    EXPECT_FALSE(r) << c.line << " " << c.text;
    EXPECT_FALSE(r.message.empty());
  }
  Write(0, good);
  EXPECT_TRUE(ReadStoreFile(Path(0), ws.stored, 0));
  // A count with a half rounds to the even neighbour: 2.5 reads as 2 points.
  auto half = good;
  half[4] = " 2.5 ";
  Write(0, half);
  EXPECT_TRUE(ReadStoreFile(Path(0), ws.stored, 0));
  EXPECT_EQ(ws.stored.MyAirfoilCounts[0], 2);
  // Nothing wrote slot 4's file in this test, so the read fails because the file is missing.
  EXPECT_FALSE(ReadStoreFile(Path(4), ws.stored, 4));  // missing
}

// With the data folder gone, every write fails. The result still counts as defaults written, sets
// writeFailed and names MyAirfoil_5, the label of slot 4.
TEST_F(StoreFilesTest, DefaultWriterFailureIsReportedAndEverySlotStillLoads) {
  fs::remove_all(ws.settings.DataFolder);  // nothing to read, nowhere to write
  StoreLoadResult r = LoadStoredAirfoils(ws.stored, ws.airfoil, ws.settings.DataFolder);
  EXPECT_FALSE(r.outcome.ok());
  EXPECT_TRUE(r.defaultsWritten);
  EXPECT_TRUE(r.writeFailed);
  EXPECT_NE(r.outcome.message.find("MyAirfoil_5"), std::string::npos) << r.outcome.message;
  // No slot is left empty behind the first failure.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(ws.stored.MyAirfoilCounts[k], 21) << k;
}
