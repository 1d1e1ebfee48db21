// The options the tunnel's windows hold in controls are kept in the workspace by the window
// that owns each control, and forgotten when that window unloads: a computation reads them
// without loading a window.
#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "settings/qt/frmGeometryProperties.h"
#include "tunnel/solver/analysis.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel_window_fixture.h"

using namespace qw;

namespace {

struct TunnelOptionsTest : test::TunnelWindowFixture {
  TunnelWindowOptions& Options() { return ws.tunnel.options; }
  TunnelControls Read() { return TunnelControlsFrom(Options(), ws.settings.TunnelParams); }
  void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(TunnelOptionsTest, TheTunnelWindowKeepsItsTrailingEdgeInsectsAndLegacySwitch) {
  EXPECT_FALSE(Options().CloseTrailingEdge.has_value());
  frmWindTunnel* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Options().CloseTrailingEdge, true);
  EXPECT_EQ(Options().Insects, false);

  w->optTEraw->setChecked(true);
  w->chkInsects->setChecked(true);
  w->chkOLDBL->setChecked(true);
  TunnelControls c = Read();
  EXPECT_FALSE(c.CloseTrailingEdge);
  EXPECT_TRUE(c.Insects);
  EXPECT_TRUE(c.OldBoundaryLayer);
  // The window's own reading is the same.
  c = w->Controls();
  EXPECT_FALSE(c.CloseTrailingEdge);
  EXPECT_TRUE(c.Insects);
  EXPECT_TRUE(c.OldBoundaryLayer);

  // Unloaded, the options are what a fresh window shows: the closed edge, the insects as
  // stored, the legacy switch off; nothing loads the window to find out.
  reg.Unload<frmWindTunnel>();
  Flush();
  EXPECT_FALSE(Options().CloseTrailingEdge.has_value());
  EXPECT_FALSE(Options().Insects.has_value());
  c = Read();
  EXPECT_TRUE(c.CloseTrailingEdge);
  EXPECT_TRUE(c.Insects);
  EXPECT_FALSE(c.OldBoundaryLayer);
  EXPECT_EQ(reg.Find<frmWindTunnel>(), nullptr);
  EXPECT_EQ(reg.Find<BLOptions>(), nullptr);

  w = Open();
  EXPECT_TRUE(w->optTEclose->isChecked());
  EXPECT_TRUE(w->chkInsects->isChecked());
  EXPECT_EQ(Read().CloseTrailingEdge, w->optTEclose->isChecked());
  EXPECT_EQ(Read().Insects, w->chkInsects->isChecked());
}

TEST_F(TunnelOptionsTest, TheOptionsWindowKeepsTheCriterionSelectedOkOrNot) {
  ws.TunnelParams()(tp::TransitionCriterion) = 0;
  EXPECT_EQ(Read().Criterion, TransitionCriterion::Schlichting);
  frmWindTunnel* w = Open();
  w->btnOptions1->click();
  BLOptions* o = reg.Find<BLOptions>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Options().Criterion, TransitionCriterion::Schlichting);
  o->optTransCriterion2->setChecked(true);
  EXPECT_EQ(Read().Criterion, TransitionCriterion::Michel);
  o->btnCancel->click();  // reloads the slot's choice
  EXPECT_EQ(Read().Criterion, TransitionCriterion::Schlichting);
  o->optTransCriterion2->setChecked(true);
  // Closing the tunnel window unloads the options window: its unsaved choice is gone.
  reg.Unload<frmWindTunnel>();
  Flush();
  EXPECT_EQ(reg.Find<BLOptions>(), nullptr);
  EXPECT_FALSE(Options().Criterion.has_value());
  EXPECT_EQ(Read().Criterion, TransitionCriterion::Schlichting);
}

TEST_F(TunnelOptionsTest, TheConstructionParametersKeepCLMaxDisabledUntilReloaded) {
  frmGeometryProperties* g = reg.Load<frmGeometryProperties>();
  g->chkCLMAX->setChecked(true);
  EXPECT_TRUE(Read().CLMaxDisabled);
  frmWindTunnel* w = Open();
  EXPECT_TRUE(w->Controls().CLMaxDisabled);
  g->chkCLMAX->setChecked(false);
  EXPECT_FALSE(w->Controls().CLMaxDisabled);
  g->chkCLMAX->setChecked(true);
  reg.Unload<frmGeometryProperties>();
  Flush();
  EXPECT_FALSE(Read().CLMaxDisabled);
  g = reg.Load<frmGeometryProperties>();
  EXPECT_FALSE(g->chkCLMAX->isChecked());
  EXPECT_FALSE(w->Controls().CLMaxDisabled);
}
