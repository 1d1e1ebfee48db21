// A wind-tunnel run on a stored slot gives the same result as the same airfoil made current.
#include <gtest/gtest.h>

#include "airfoils/store/store_files.h"
#include "airfoils/store/stored_generator.h"
#include "app/workspace.h"
#include "common/progress.h"
#include "settings/settings_file.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/coefficients.h"

using namespace qw;

namespace {

Workspace WithStoredSlot2() {
  Workspace ws;
  SetDefaultSettings(ws.settings);
  // Every slot holds the default 21-point section.
  for (int k = 0; k < kStoredSlots; ++k) {
    ws.stored.MyAirfoilNames[k] = kDefaultStoreTitle;
    ws.stored.MyAirfoilCounts[k] = kDefaultStorePoints;
    for (int i = 1; i <= kDefaultStorePoints; ++i) {
      ws.stored.MyAirfoilX(k, i) = kDefaultStoreX[i - 1];
      ws.stored.MyAirfoilY(k, i) = kDefaultStoreY[i - 1];
    }
  }
  ws.TunnelParams()(tp::AngleOfAttack) = 4.0;
  ws.TunnelParams()(tp::ReynoldsNumber) = 3000000.0;
  return ws;
}

double RunCL(Workspace& ws, int chosen) {
  NullProgress quiet;
  ClassicRandom rnd;
  RandomSource src = [&] { return rnd(); };
  TunnelControls c;
  c.ChosenAirfoil = chosen;
  AnalysisResult r = RunTunnelAnalysis(ws.tunnel, ws.settings, ws.airfoil, ws.stored, c, quiet, src);
  EXPECT_TRUE(r.ok()) << r.report.message;
  return ws.tunnel.panel.SectionCL;
}

}  // namespace

TEST(StoredSlotRun, SameAsTheSlotMadeCurrent) {
  Workspace fromSlot = WithStoredSlot2();
  const double slotCL = RunCL(fromSlot, 2);

  Workspace current = WithStoredSlot2();
  StoredOptions o;
  o.slot = 2;
  o.spline = false;  // the slot's own points
  ASSERT_TRUE(GenerateStoredAirfoil(current.stored, o, current.airfoil, current.AirfoilParams()).outcome.ok());
  const double currentCL = RunCL(current, 5);

  EXPECT_GT(slotCL, 0.3);  // a cambered section at 4 degrees
  EXPECT_DOUBLE_EQ(slotCL, currentCL);
}
