// The wing file: its lines as the format lays them out, a round trip to 6 decimals, whole-line
// text items, and reading that refuses a damaged file before anything is used.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "airfoils/store/store_files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "wing/wing_file.h"

using namespace qw;
using namespace qw::wing;

namespace {

WingFile Sample() {
  WingFile f;
  f.name = "  Wing, \"B\" 2";
  f.pitch = -35;
  f.yaw = 40;
  f.altitude = 5.33;
  f.reynolds = 7044403;
  f.velocity = 207.8;
  f.dihedral = -1.5;
  f.teThickness = 0.25;
  f.offset = {0, 0.4, 0.123456, 0, 0, 0};
  f.incidence = {0, -2.5, -3, 0, 0, 0};
  f.chord = {5.33, 4.6, 3.75, 3, 2, 1};
  f.buttline = {0, 8.33, 18, 24, 30, 36};
  f.checkState = {1, 1, 1, 0, 2, 0};
  for (int i = 0; i < 5; ++i) f.chooserEntries[i] = "MyAirfoil_" + std::to_string(i + 1) + ": NACA 24" + std::to_string(i);
  f.selection = {0, 1, 4, -1, 2, 3};
  f.flow3d = 0;
  f.oswald = 0.8;
  f.aoa = -2.5;
  f.momentReference = 2;
  f.vehicleWeight = 2200;
  f.clMax = 1.6;
  f.plot3dPath = "/home/u/wings, old/WingFile.p3d";
  f.cmarcPath = "/home/u/\"x\".in";
  f.slicePath = " /tmp/slice.dat";
  f.sliceButtline = 3;
  f.sliceCount = 10;
  f.pointTotal = 71;
  for (int s = 0; s < 5; ++s) {
    f.airfoils[s].name = "Stored, " + std::to_string(s);
    f.airfoils[s].x = {1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    f.airfoils[s].y = {0.0013f, 0.0601234f, 0.0f, -0.0175f, -0.0013f * s};
  }
  return f;
}

}  // namespace

TEST(WingFile, LinesAsTheFormatLaysThemOut) {
  const std::vector<std::string> l = WingFileLines(Sample());
  ASSERT_EQ(l.size(), 61u + 5 * (2 + 5));
  EXPECT_EQ(l[0], "  Wing, \"B\" 2");
  EXPECT_EQ(l[1], "-35 ");
  EXPECT_EQ(l[2], " 40 ");
  EXPECT_EQ(l[3], " 5330000 ");            // 5.33 ft times 1000000
  EXPECT_EQ(l[5], " 207800000 ");
  EXPECT_EQ(l[9], " 400000 ");             // offset of station 1
  EXPECT_EQ(l[15], "-2500000 ");           // incidence of station 1
  EXPECT_EQ(l[36], " 2 ");                 // check state of station 4
  EXPECT_EQ(l[38], "MyAirfoil_1: NACA 240");
  EXPECT_EQ(l[46], "-1 ");                 // selection of station 3
  EXPECT_EQ(l[52], " 2 ");                 // moment reference
  EXPECT_EQ(l[55], "/home/u/wings, old/WingFile.p3d");
  EXPECT_EQ(l[58], " 3000000 ");
  EXPECT_EQ(l[59], "10");
  EXPECT_EQ(l[61], "Stored, 0");
  EXPECT_EQ(l[62], " 5 ");
  // x, blanks to column 15, y; ten digits and a minus sign before them.
  EXPECT_EQ(l[63], "0001000000    0000001300");
  EXPECT_EQ(l[66], "0000500000    -0000017500");
  EXPECT_EQ(l[65], "0000000000    0000000000");
}

TEST(WingFile, RoundTripToSixDecimals) {
  const WingFile a = Sample();
  WingFile b;
  ASSERT_TRUE(ParseWingFile(WingFileLines(a), b).ok());
  EXPECT_EQ(b.name, a.name);
  EXPECT_EQ(b.pitch, a.pitch);
  EXPECT_EQ(b.yaw, a.yaw);
  for (auto [x, y] : {std::pair{a.altitude, b.altitude}, {a.reynolds, b.reynolds}, {a.velocity, b.velocity},
                      {a.dihedral, b.dihedral}, {a.teThickness, b.teThickness}, {a.oswald, b.oswald},
                      {a.aoa, b.aoa}, {a.vehicleWeight, b.vehicleWeight}, {a.clMax, b.clMax},
                      {a.sliceButtline, b.sliceButtline}})
    EXPECT_NEAR(x, y, 5e-7);
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(b.offset[k], a.offset[k], 5e-7);
    EXPECT_NEAR(b.incidence[k], a.incidence[k], 5e-7);
    EXPECT_NEAR(b.chord[k], a.chord[k], 5e-7);
    EXPECT_NEAR(b.buttline[k], a.buttline[k], 5e-7);
  }
  EXPECT_EQ(b.checkState, a.checkState);
  EXPECT_EQ(b.chooserEntries, a.chooserEntries);
  EXPECT_EQ(b.selection, a.selection);
  EXPECT_EQ(b.flow3d, 0);
  EXPECT_EQ(b.momentReference, 2);
  EXPECT_EQ(b.plot3dPath, a.plot3dPath);
  EXPECT_EQ(b.cmarcPath, a.cmarcPath);
  EXPECT_EQ(b.slicePath, a.slicePath);
  EXPECT_EQ(b.sliceCount, 10);
  EXPECT_EQ(b.pointTotal, 71);
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(b.airfoils[s].name, a.airfoils[s].name);
    ASSERT_EQ(b.airfoils[s].x.size(), 5u);
    for (int j = 0; j < 5; ++j) {
      EXPECT_NEAR(b.airfoils[s].x[j], a.airfoils[s].x[j], 6e-7);
      EXPECT_NEAR(b.airfoils[s].y[j], a.airfoils[s].y[j], 6e-7);
    }
  }
}

TEST(WingFile, DamagedFilesAreRefusedWithTheirLine) {
  const std::vector<std::string> good = WingFileLines(Sample());
  struct Case {
    int line;  // 0-based line to replace, or -1 to cut the file at `cut` lines
    std::string text;
    int error;
    std::size_t cut = 0;
  } cases[] = {
      {3, "5.33 ft", 13},            // a text where a number is expected
      {3, "", 13},
      {1, "-120", 9},                // pitch slider beyond its range
      {44, " 5 ", 9},                // a chooser has five entries
      {62, " 1006 ", 9},             // more points than a stored airfoil holds
      {59, "ten", 13},
      {64, "0000500000", 13},        // one coordinate of two
      {-1, "", 62, 40},              // the file ends early
      {-1, "", 62, good.size() - 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    if (c.line >= 0) lines[c.line] = c.text;
    else lines.resize(c.cut);
    WingFile f;
    const Outcome o = ParseWingFile(lines, f);
    EXPECT_TRUE(o.failed()) << c.line << " " << c.text;
    EXPECT_EQ(o.errorNumber, c.error) << c.line << " " << c.text;
  }
  WingFile f;
  EXPECT_EQ(ReadWingFile("no such file.qwf", f).errorNumber, 53);
}

TEST(WingFile, StoreFilesAreWrittenTogetherOrNotAtAll) {
  test::TempFolder dir("wingstore");
  const std::string folder = dir.path().string();
  const WingFile f = Sample();
  ASSERT_TRUE(WriteWingFileStore(f, folder).ok());
  StoredAirfoils st;
  for (int s = 0; s < 5; ++s) {
    ASSERT_TRUE(ReadStoreFile(StoreFilePath(folder, s), st, s).ok());
    EXPECT_EQ(st.MyAirfoilNames(s), f.airfoils[s].name);
    EXPECT_EQ(st.MyAirfoilCounts(s), 5);
    EXPECT_NEAR(st.MyAirfoilY(s, 2), 0.060123f, 1e-7);
  }
  // A slot whose file cannot be replaced: none of the five changes.
  WingFile g = Sample();
  for (auto& a : g.airfoils) a.name = "changed";
  std::filesystem::create_directory(StoreFilePath(folder, 3) + ".import");
  EXPECT_TRUE(WriteWingFileStore(g, folder).failed());
  for (int s = 0; s < 5; ++s) {
    ASSERT_TRUE(ReadStoreFile(StoreFilePath(folder, s), st, s).ok());
    EXPECT_EQ(st.MyAirfoilNames(s), f.airfoils[s].name);
    EXPECT_FALSE(std::filesystem::exists(StoreFilePath(folder, s) + ".import") && s != 3);
  }
}

// A failure names the store file, not the one written beside it, with the system's reason; a
// store file that is a link stays one, and each keeps its permissions.
TEST(WingFile, StoreFailuresNameTheFileAndLinksStayLinks) {
  namespace fs = std::filesystem;
  test::TempFolder dir("wingstore");
  const std::string folder = dir.path().string();
  ASSERT_TRUE(WriteWingFileStore(Sample(), folder).ok());
  WingFile g = Sample();
  for (auto& a : g.airfoils) a.name = "changed";
  StoredAirfoils st;
  auto unchanged = [&] {
    for (int s = 0; s < 5; ++s) {
      if (!fs::is_regular_file(StoreFilePath(folder, s))) continue;
      ASSERT_TRUE(ReadStoreFile(StoreFilePath(folder, s), st, s).ok());
      EXPECT_NE(st.MyAirfoilNames(s), "changed") << s;
    }
  };

  fs::rename(StoreFilePath(folder, 2), StoreFilePath(folder, 2) + ".kept");
  fs::create_directory(StoreFilePath(folder, 2));
  Outcome o = WriteWingFileStore(g, folder);
  EXPECT_EQ(o.message, "Cannot write " + StoreFilePath(folder, 2) + ": " + std::strerror(EISDIR));
  unchanged();
  fs::remove(StoreFilePath(folder, 2));
  fs::rename(StoreFilePath(folder, 2) + ".kept", StoreFilePath(folder, 2));

  // Root writes into any folder: the import runs as a user without root's rights.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
  const auto message = test::RunUnprivileged([&] { return WriteWingFileStore(g, folder).message; });
  fs::permissions(dir.path(), fs::perms::owner_all);
  if (message) EXPECT_EQ(*message, "Cannot write " + StoreFilePath(folder, 0) + ": " + std::strerror(EACCES));
  unchanged();

  fs::create_directory(dir / "elsewhere");
  fs::rename(StoreFilePath(folder, 4), dir / "elsewhere" / "slot5.qw");
  fs::permissions(dir / "elsewhere" / "slot5.qw", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(dir / "elsewhere" / "slot5.qw", StoreFilePath(folder, 4));
  ASSERT_TRUE(WriteWingFileStore(g, folder).ok());
  EXPECT_TRUE(fs::is_symlink(StoreFilePath(folder, 4)));
  ASSERT_TRUE(ReadStoreFile(StoreFilePath(folder, 4), st, 4).ok());
  EXPECT_EQ(st.MyAirfoilNames(4), "changed");
  EXPECT_EQ(fs::status(dir / "elsewhere" / "slot5.qw").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  if (!message) GTEST_SKIP() << "the read-only folder was not tried: no process without root's rights could run";
}

TEST(WingFile, EachItemAtAndPastItsLimits) {
  // Line (0-based) of an item, its text, and whether the reader takes it.
  const struct {
    int line;
    const char* text;
    bool taken;
  } cases[] = {
      {60, "299", true},          {60, "301", false},          {60, "1e10", false},  // chordwise points
      {60, "3", true},            {60, "72", false},           {60, "-5", false},
      {59, "100", true},          {59, "101", false},          {59, "2.5", false},   // sections between
      {5, " 2000000000 ", true},  {5, " 1e200 ", false},       {5, "-1000000 ", false},  // velocity
      {3, " 344488000000 ", true}, {3, " 400000000000 ", false},                         // altitude
      {4, " 1000000 ", true},     {4, " 1e20 ", false},        // Reynolds number
      {6, " 90000000 ", true},    {6, " 91000000 ", false},    // dihedral
      {26, " 1000000000 ", true}, {26, " 1e306 ", false},      // buttline of the root
      {20, " 0 ", true},          {20, "-1000000 ", false},    // chord of the root
      {51, " 10000000 ", true},   {51, " 11000000 ", false},   // root angle
      {50, " 1000000 ", true},    {50, " 1500000 ", false},    // Oswald factor
      {54, " 0 ", true},          {54, "-1600000 ", false},    // CL_max
      {58, " 1e-314 ", true},     {58, " 1e306 ", false},      // slice buttline
  };
  const std::vector<std::string> good = WingFileLines(Sample());
  for (const auto& c : cases) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    WingFile f;
    const Outcome o = ParseWingFile(lines, f);
    EXPECT_EQ(o.ok(), c.taken) << "line " << c.line + 1 << ": " << c.text;
    if (c.taken) continue;
    // The message names the item's line and says what the box takes.
    EXPECT_NE(o.message.find("(line " + std::to_string(c.line + 1) + ": "), std::string::npos) << o.message;
    EXPECT_NE(o.message.find(" from "), std::string::npos) << o.message;
  }
  // A coordinate the store files could not hold (FLT_MAX after the division by 1000000).
  for (const char* y : {"340282346638528859811704183484516925440000000", "3.4028235e44", "-3.5e44"}) {
    std::vector<std::string> lines = good;
    lines[64] = std::string("0000500000    ") + y;
    WingFile f;
    const Outcome o = ParseWingFile(lines, f);
    EXPECT_TRUE(o.failed()) << y;
    EXPECT_NE(o.message.find("a coordinate out of range"), std::string::npos) << o.message;
  }
}

TEST(WingFile, WhatTheReaderRefusesIsNeverWritten) {
  test::TempFolder dir("wingwrite");
  const std::string path = (dir.path() / "wing.qwf").string();
  WingFile f = Sample();
  ASSERT_TRUE(WriteWingFile(path, f).ok());
  const auto before = std::filesystem::file_size(path);
  const WingFile kept = f;
  f.pointTotal = 301;
  EXPECT_TRUE(WriteWingFile(path, f).failed());
  f = kept;
  f.velocity = 1e200;
  EXPECT_TRUE(WriteWingFile(path, f).failed());
  f = kept;
  f.airfoils[2].y[1] = 3.4028235e38f;
  EXPECT_TRUE(WriteWingFile(path, f).failed());
  EXPECT_EQ(std::filesystem::file_size(path), before);  // the last good file stays
  WingFile back;
  EXPECT_TRUE(ReadWingFile(path, back).ok());
}
