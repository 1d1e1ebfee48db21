// The exports of the default wing, built by BUILD / ANALYZE itself: the CMARC deck, the
// PLOT3D grid read back by a short reader of the format, and the CAD placements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "airfoils/store/qt/frmMyAirfoils.h"
#include "doubles/cad_recorder.h"
#include "doubles/scripted_clock.h"
#include "output/qt/cad_windows.h"
#include "support/file_lines.h"
#include "support/test_app.h"
#include "ui/window_registry.h"
#include "wing/qt/frmWingEstimator.h"

using namespace qw;
using platform::ToQ;

namespace {

std::vector<std::string> Tokens(const std::string& s) {
  std::stringstream in(s);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

struct DefaultWingExports : ::testing::Test {
  ui::TestApp t{"wingexp"};
  fMainForm* main = t.MakeMainForm();
  frmWingEstimator* w = nullptr;
  void SetUp() override {
    Windows().Load<frmMyAirfoils>();
    main->Menu(QStringLiteral("mnuSpanSmithMain"))->trigger();
    w = Windows().Find<frmWingEstimator>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WS().wing.WingSectionsBuilt);
  }
  void TearDown() override { ResetCadServices(); }
  std::string Path(const char* name) const { return (t.folder / name).string(); }
};

}  // namespace

TEST_F(DefaultWingExports, CmarcDeck) {
  w->txtFilenameCMARC->setText(ToQ(Path("wing.in")));
  w->btnSaveCMARC->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 0);
  const std::vector<std::string> l = test::FileLines(Path("wing.in"));
  ASSERT_GT(l.size(), 29u);
  EXPECT_EQ(l[0], "My First Wing");
  EXPECT_EQ(l[7], " &BINP8 ALDEG=0 YAWDEG=0.00 PHIDOT=0.0 THEDOT=0.0 PSIDOT=0.0 &END");
  // Mean chord 4.95 ft, area 176.60 sq ft, span 36.00 ft as shown: 12 x 4.95, 144 x 176.6, 12 x 36 / 2.
  EXPECT_EQ(w->txtMAC_C->text(), QString("4.95"));
  EXPECT_EQ(l[10], " &BINP9 CBAR=59.4 SREF=25430.4 SSPAN=216 RMPX=0.00 RMPY=0.00 RMPZ=0.00 &END");
  // 21 sections of 71 points, 19 separators, the tip under its header.
  const auto points = std::count_if(l.begin(), l.end(), [](const std::string& s) {
    return s.rfind("    ", 0) == 0 && s.size() > 4 && s[4] != ' ';
  });
  EXPECT_EQ(points, 21 * 71);
  EXPECT_EQ(std::count(l.begin(), l.end(), " TNODS=0, TNPS=0, TINTS=0, &END"), 19);
  EXPECT_EQ(std::count(l.begin(), l.end(), "  TNODS=5, TNPS=0, TINTS=0, &END"), 1);
  // Closed trailing edge: each section's first and last points share z_f.
  EXPECT_EQ(Tokens(l[29])[2], Tokens(l[29 + 70])[2]);
  w->txtAOA->setText("-2.5");
  w->btnSaveCMARC->click();
  EXPECT_NE(test::FileLines(Path("wing.in"))[7].find("ALDEG=-2.5 "), std::string::npos);
}

TEST_F(DefaultWingExports, Plot3dGridReadsBack) {
  w->txtFilenameGRIDGEN->setText(ToQ(Path("wing.p3d")));
  w->btnSaveGRIDGEN->click();
  ASSERT_EQ(t.dialogs.MessageCount(), 0);
  const std::vector<std::string> l = test::FileLines(Path("wing.p3d"));
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0], " 3 ");
  EXPECT_EQ(Tokens(l[1]), (std::vector<std::string>{"36", "3", "1"}));
  EXPECT_EQ(Tokens(l[2]), (std::vector<std::string>{"36", "3", "1"}));
  EXPECT_EQ(Tokens(l[3]), (std::vector<std::string>{"36", "2", "1"}));
  EXPECT_EQ(l.size(), 4u + 2 * 3 * 27 + 3 * 2 * 9);
  // An independent reading: count, dimensions, then x, y, z of each grid.
  std::stringstream in;
  for (const auto& s : l) in << s << "\n";
  int n = 0;
  in >> n;
  std::vector<std::array<int, 3>> dims(n);
  for (auto& d : dims) in >> d[0] >> d[1] >> d[2];
  std::vector<std::array<std::vector<double>, 3>> g(n);
  for (int k = 0; k < n; ++k)
    for (auto& c : g[k]) {
      c.resize(dims[k][0] * dims[k][1]);
      for (double& v : c) in >> v;
    }
  std::string rest;
  ASSERT_FALSE(in.fail());
  EXPECT_FALSE(in >> rest);
  // Upper and lower surfaces share their leading-edge line, point (1, j) of each.
  for (int j = 0; j < 3; ++j)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g[0][c][j * 36], g[1][c][j * 36]);
  EXPECT_EQ(g[0][1][0], 0.0);  // the root at buttline 0
  EXPECT_NEAR(g[0][1][2 * 36], -12 * 18.0, 1e-3);
}

TEST_F(DefaultWingExports, CadPlacements) {
  auto rhino = std::make_shared<platform::RhinoRecorder>();  // a millimetre model
  auto sw = std::make_shared<platform::SolidWorksRecorder>();
  platform::RecordingSleeper sleeper;
  TheCadServices().rhino = [&](const std::string&) { return rhino; };
  TheCadServices().solidWorks = [&](const std::string&) { return sw; };
  TheCadServices().sleeper = &sleeper;
  // A root chord of 5 ft without incidence or offset, and a station at 10 ft.
  w->txtChordlength[0]->setText("5");
  w->txtButtline[1]->setText("10");
  w->cmdRhinoceros->click();
  ASSERT_EQ(rhino->Count("AddPolyline"), 3);
  const std::vector<platform::CadPoint> root = rhino->Polyline(0), station = rhino->Polyline(1);
  double le = 1e9, te = -1e9;
  for (const auto& p : root) {
    le = std::min(le, p.x);
    te = std::max(te, p.x);
    EXPECT_EQ(p.y, 0.0);
  }
  EXPECT_NEAR(le, -381.0, 0.05);
  EXPECT_NEAR(te, 1143.0, 0.5);
  for (const auto& p : station) EXPECT_NEAR(p.y, 3048.0, 1e-3);

  w->txtButtline[1]->setText("12");
  w->optTop->setChecked(true);
  w->cmdSolidWorks->click();
  EXPECT_EQ(sw->Find("SelectByID2", 1)->texts[0], "Top Plane");
  EXPECT_NEAR(sw->Find("CreatePlaneAtOffset3", 1)->numbers[0], 3.6576, 1e-6);
}
