/*
 * Checks the 200-line settings file in several ways: the lines the defaults produce, the CRLF
 * bytes written, round trips through ReadSettingsFile with either decimal separator, and how
 * reading handles short, long and missing files. Each test works in a fresh temporary folder,
 * whose home and data folders SetStorePaths wires into the store. A separator guard holds '.'
 * unless a test opens a comma scope of its own. Writes go through a temporary file beside the
 * settings file: the tests check that it is gone after success, that a failed write keeps the old
 * file, and that a link and its target's permissions survive. ResetPreferences and the sample
 * chord list are covered too.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/numtext.h"
#include "support/temp_folder.h"

using namespace qw;
namespace fs = std::filesystem;

namespace {

// The file was there and read to its last line.
bool ReadsWhole(SettingsStore& s) {
  const SettingsReadResult res = ReadSettingsFile(s);
  // A missing file is reported through its own flag, so both the outcome and that flag are
  // checked.
  return res.outcome.ok() && !res.missing;
}

struct SeparatorGuard : num::NumberFormatScope {
  // The number format with decimal character c holds for the guard's lifetime.
  explicit SeparatorGuard(char c) : num::NumberFormatScope(num::NumberFormat{c}) {}
};

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = folder.path();
    // The home folder must exist before SetStorePaths builds default paths on it.
    fs::create_directories(dir / "home");
    SetStorePaths(s, dir.string(), (dir / "home").string());
    // DataFolder is known only after SetStorePaths has set it.
    fs::create_directories(s.DataFolder);
  }

  std::string Bytes(const std::string& path) {
    // Read in binary so that CR bytes survive and line endings can be counted.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void WriteLines(int n) {
    std::ofstream out(s.SettingsFilePath, std::ios::binary);
    // Each line carries its own number, so a test can tell which line ended up in which slot.
    for (int i = 1; i <= n; ++i) out << "line" << i << "\r\n";
  }

  test::TempFolder folder{"settings"};

  fs::path dir;
  SettingsStore s;
  // Starts every test with '.', so the expected number texts hold; a comma test opens a nested
  // scope.
  SeparatorGuard sep{'.'};
};

}  // namespace

TEST_F(SettingsFileTest, FirstStartLines) {
  SetDefaultSettings(s);
  auto lines = SettingsFileLines(s);
  ASSERT_EQ(lines.size(), 200u);
  // Line numbers are 1-based. Numbers are padded with a blank on each side (" 1 "), but a negative
  // number starts with its sign ("-0.06 ").
  struct { int line; const char* text; } cases[] = {
      {1, ""},        {8, " 1 "},       {15, " 1 "},          {19, " 999 "},
      {25, " 1 "},    {35, ""},         {51, "N4"},           {52, "NACA 2412"},
      {54, " 71 "},   {60, " 1.5 "},    {96, "-0.06 "},       {111, " 3000000 "},
      {117, " 0.265 "}, {128, "-0.06 "}, {151, "My First Wing"}, {154, " 7040000 "},
      {176, " 0 "}, {177, " 8.33 "}, {183, " 5.33 "}, {186, " 3 "}, {200, " 0 "}};
  for (auto c : cases) EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;

  ASSERT_TRUE(WriteSettingsFile(s));
  std::string bytes = Bytes(s.SettingsFilePath);
  int crlf = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++crlf;
  EXPECT_EQ(crlf, 200);
  // Counting every newline as well shows that each of the 200 lines ends in CRLF, with no bare LF.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 200);
  // The last line, " 0 ", closes with CRLF like the others.
  EXPECT_EQ(bytes.substr(bytes.size() - 5), " 0 \r\n");
  // After a successful write the temporary file no longer exists.
  EXPECT_FALSE(fs::exists(s.SettingsFilePath + ".tmp"));
}

TEST_F(SettingsFileTest, DefaultPathsBuiltOnHome) {
  SetDefaultSettings(s);
  fs::path home = dir / "home";
  EXPECT_EQ(s.GeneralSettings[gs::SaveFolder].Str(), home.string());
  EXPECT_EQ(s.GeneralSettings[gs::CamberFile].Str(), (home / "MyNewCamberLine.cam").string());
  EXPECT_EQ(s.WingParams[wp::Plot3dFile].Str(), (home / "WingFile.p3d").string());
  EXPECT_EQ(s.WingParams[wp::WingExportFile].Str(), (home / "Export.qwf").string());
  // The sample list lives in the data folder, where the first start writes it.
  EXPECT_EQ(s.GeneralSettings[gs::XListFile].Str(),
            (fs::path(s.DataFolder) / "sample_xlist.x_list").string());
  EXPECT_EQ(fs::path(s.SettingsFilePath).filename(), "qw6parms.bin");
  EXPECT_EQ(fs::path(s.DataFolder).filename(), "zode2Za2");
}

TEST_F(SettingsFileTest, RoundTripKeepsTextsAndNumbers) {
  SetDefaultSettings(s);
  // Leading and trailing blanks of a text slot survive the round trip.
  s.AirfoilParams[ap::AirfoilName] = "  blanks around  ";
  // Commas and semicolons stay inside one line and one slot.
  s.GeneralSettings[3] = "a, b; c";
  s.TunnelParams[tp::MachNumber] = 0.75;
  s.TunnelParams[tp::PolarLowAngle] = -5;
  // A single-precision value is written with 7 significant digits, so it reads back as " 0.3333333
  // ".
  s.WingParams[wp::WingVelocity] = 1.0f / 3.0f;  // single precision: 7 digits
  ASSERT_TRUE(WriteSettingsFile(s));
  std::string first = Bytes(s.SettingsFilePath);

  SettingsStore r;
  r.SettingsFilePath = s.SettingsFilePath;
  auto res = ReadSettingsFile(r);
  ASSERT_TRUE(res.outcome.ok() && !res.missing);
  EXPECT_EQ(r.AirfoilParams[ap::AirfoilName].Str(), "  blanks around  ");
  EXPECT_EQ(r.GeneralSettings[3].Str(), "a, b; c");
  // Is matches either the stored text or its number.
  EXPECT_TRUE(r.AirfoilParams[ap::ShowSurfacePoints].Is(" 1 "));
  EXPECT_TRUE(r.AirfoilParams[ap::ShowSurfacePoints].Is(1.0));
  EXPECT_TRUE(r.AirfoilParams[ap::TypeCode].Is("N4"));
  // Text comparison is case-sensitive.
  EXPECT_FALSE(r.AirfoilParams[ap::TypeCode].Is("n4"));
  EXPECT_DOUBLE_EQ(r.TunnelParams[tp::MachNumber].Num(), 0.75);
  EXPECT_EQ(r.WingParams[wp::WingVelocity].Str(), " 0.3333333 ");
  EXPECT_TRUE(r.GeneralSettings[1].Str().empty());

  // Written back unchanged, however often.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WriteSettingsFile(r));
    ASSERT_TRUE(ReadsWhole(r));
  }
  EXPECT_EQ(Bytes(s.SettingsFilePath), first);
}

TEST_F(SettingsFileTest, RoundTripInDecimalCommaLocale) {
  SeparatorGuard comma(',');
  SetDefaultSettings(s);
  auto lines = SettingsFileLines(s);
  // Under a comma scope, numbers are written with ',' as in " 1,5 " and still read back as 1.5.
  EXPECT_EQ(lines[60 - 1], " 1,5 ");
  EXPECT_EQ(lines[117 - 1], " 0,265 ");
  ASSERT_TRUE(WriteSettingsFile(s));
  SettingsStore r;
  r.SettingsFilePath = s.SettingsFilePath;
  ASSERT_TRUE(ReadsWhole(r));
  EXPECT_EQ(r.AirfoilParams[ap::NoseRadiusPercent].Str(), " 1,5 ");
  EXPECT_DOUBLE_EQ(r.AirfoilParams[ap::NoseRadiusPercent].Num(), 1.5);
  EXPECT_DOUBLE_EQ(r.TunnelParams[tp::TurbulenceParameter].Num(), -0.06);
}

TEST_F(SettingsFileTest, ShortFileIsKeptAsideNotDeleted) {
  WriteLines(199);
  std::string original = Bytes(s.SettingsFilePath);
  auto res = ReadSettingsFile(s);
  // With 199 of the 200 lines the read fails, and the file is renamed aside rather than removed.
  EXPECT_TRUE(res.outcome.failed());
  EXPECT_EQ(res.linesRead, 199);
  EXPECT_FALSE(fs::exists(s.SettingsFilePath));
  ASSERT_EQ(res.keptAs, s.SettingsFilePath + ".unreadable");
  EXPECT_EQ(Bytes(res.keptAs), original);
  // Slots still receive the lines that were read: the 199th line lands in WingParams 49.
  EXPECT_EQ(s.WingParams[49].Str(), "line199");

  // A second bad file does not replace the first one kept.
  WriteLines(3);
  auto res2 = ReadSettingsFile(s);
  // A name already taken gets a numbered suffix, so the first kept file is not overwritten.
  EXPECT_EQ(res2.keptAs, s.SettingsFilePath + ".unreadable.1");
  EXPECT_EQ(Bytes(res.keptAs), original);
}

TEST_F(SettingsFileTest, LongFileReadsFirst200Lines) {
  WriteLines(250);
  auto res = ReadSettingsFile(s);
  ASSERT_TRUE(res.outcome.ok() && !res.missing);
  EXPECT_EQ(s.GeneralSettings[1].Str(), "line1");
  EXPECT_EQ(s.WingParams[50].Str(), "line200");
  ASSERT_TRUE(WriteSettingsFile(s));
  std::string bytes = Bytes(s.SettingsFilePath);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 200);
  // A rewrite writes the 200 lines again, so the extra lines are gone.
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "line200\r\n");
}

TEST_F(SettingsFileTest, MissingFile) {
  EXPECT_TRUE(ReadSettingsFile(s).missing);
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
  SetDefaultSettings(s);
  ASSERT_TRUE(WriteSettingsFile(s));
  std::string before = Bytes(s.SettingsFilePath);
  // A folder where the temporary file would go makes the write fail.
  fs::create_directories(s.SettingsFilePath + ".tmp");
  s.AirfoilParams[ap::PointCount] = 101;
  const Outcome w = WriteSettingsFile(s);
  EXPECT_FALSE(w);
  EXPECT_FALSE(w.message.empty());
  EXPECT_EQ(Bytes(s.SettingsFilePath), before);
}

// A settings file kept elsewhere behind a link (with the user's other files) stays there, with
// its permissions; a failure names the settings file and says why.
TEST_F(SettingsFileTest, WritesThroughALinkAndSaysWhyAWriteFails) {
  SetDefaultSettings(s);
  fs::create_directories(dir / "dotfiles");
  { std::ofstream(dir / "dotfiles" / "qw6parms.bin", std::ios::binary) << "old\r\n"; }
  fs::permissions(dir / "dotfiles" / "qw6parms.bin", fs::perms::owner_read | fs::perms::owner_write);
  // The settings path is a link to a file that only its owner may read and write.
  fs::create_symlink(dir / "dotfiles" / "qw6parms.bin", s.SettingsFilePath);
  ASSERT_TRUE(WriteSettingsFile(s));
  // The write goes through the link to its target and leaves the link in place.
  EXPECT_TRUE(fs::is_symlink(s.SettingsFilePath));
  EXPECT_EQ(Bytes((dir / "dotfiles" / "qw6parms.bin").string()), Bytes(s.SettingsFilePath));
  EXPECT_EQ(ReadSettingsFile(s).linesRead, kSettingsFileLines);
  EXPECT_EQ(fs::status(s.SettingsFilePath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::remove(s.SettingsFilePath);
  fs::create_directories(s.SettingsFilePath);
  // The message names the path and gives the system's reason.
  EXPECT_EQ(WriteSettingsFile(s).message, "Cannot write " + s.SettingsFilePath + ": Is a directory");
}

TEST_F(SettingsFileTest, ResetKeepsRunState) {
  SetDefaultSettings(s);
  // These are run-state slots, which ResetPreferences keeps as they are.
  s.AirfoilParams[ap::TypeCode] = "N5";
  s.GeneralSettings[gs::ProgramTitle] = kProgramTitle;
  s.GeneralSettings[gs::ProgramVersion] = kProgramVersion;
  s.GeneralSettings[gs::DecimalPointFlag] = 0;
  s.GeneralSettings[gs::EventsEnabled] = 0;
  s.TunnelParams[tp::TunnelOpen] = 1;
  s.TunnelParams[tp::PolarCount] = 3;
  s.AirfoilParams[ap::CamberToolOpen] = 1;
  s.WingParams[wp::WingToolOpen] = 1;
  s.AirfoilParams[ap::HighlightedPoint] = 12;
  s.AirfoilParams[ap::PreviousHighlightedPoint] = 11;
  // Preferences that go back to their defaults.
  s.AirfoilParams[ap::PointCount] = 101;
  s.TunnelParams[tp::ReynoldsNumber] = 500000;
  s.WingParams[wp::WingName] = "Other";
  s.GeneralSettings[2] = "unused slot";

  ResetPreferences(s);
  EXPECT_TRUE(s.AirfoilParams[ap::TypeCode].Is("N5"));
  EXPECT_EQ(s.GeneralSettings[gs::ProgramTitle].Str(), kProgramTitle);
  EXPECT_TRUE(s.GeneralSettings[gs::ProgramVersion].Is(6.47));
  EXPECT_TRUE(s.GeneralSettings[gs::DecimalPointFlag].Is(0.0));
  EXPECT_TRUE(s.GeneralSettings[gs::EventsEnabled].Is(0.0));
  EXPECT_TRUE(s.TunnelParams[tp::TunnelOpen].Is(1));
  EXPECT_TRUE(s.TunnelParams[tp::PolarCount].Is(3));
  EXPECT_TRUE(s.AirfoilParams[ap::CamberToolOpen].Is(1));
  EXPECT_TRUE(s.WingParams[wp::WingToolOpen].Is(1));
  EXPECT_TRUE(s.AirfoilParams[ap::HighlightedPoint].Is(12));
  EXPECT_TRUE(s.AirfoilParams[ap::PreviousHighlightedPoint].Is(11));

  EXPECT_TRUE(s.AirfoilParams[ap::PointCount].Is(71));
  EXPECT_TRUE(s.TunnelParams[tp::ReynoldsNumber].Is(3000000));
  EXPECT_TRUE(s.WingParams[wp::WingName].Is("My First Wing"));
  EXPECT_TRUE(s.GeneralSettings[2].IsEmpty());
}

TEST_F(SettingsFileTest, SampleChordStationList) {
  auto lines = SampleXListLines();
  // Thirteen lines: a title, eleven stations from 0 to 1 in steps of 0.1, and a closing " 999 ".
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "TITLE: This file contains a sample customized chord location set.");
  const char* expected[] = {" 0 ",   " 0.1 ", " 0.2 ", " 0.3 ", " 0.4 ", " 0.5 ",
                            " 0.6 ", " 0.7 ", " 0.8 ", " 0.9 ", " 1 "};
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(lines[i + 1], expected[i]);
  EXPECT_EQ(lines[12], " 999 ");
  ASSERT_TRUE(WriteSampleXList(s.DataFolder));
  std::string bytes = Bytes((fs::path(s.DataFolder) / "sample_xlist.x_list").string());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 13);
  // The file on disk uses CRLF line endings, like the settings file.
  EXPECT_NE(bytes.find(" 0.3 \r\n"), std::string::npos);
}
