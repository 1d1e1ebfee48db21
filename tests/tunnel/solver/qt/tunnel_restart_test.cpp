// Choices that must come back as the user left them, and the workbook the user must find.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "settings/settings_file.h"
#include "tunnel/solver/boundary_layer.h"
#include "tunnel/solver/qt/BLOptions.h"
#include "tunnel/solver/qt/tunnel_window_fixture.h"

namespace qw::test {
namespace {

using TunnelRestartTest = TunnelWindowFixture;

// Forced transition is chosen in the options window and confirmed, the settings written to the
// file and every window unloaded; the forced-transition slot is then cleared, so only reading the
// file can restore it.
TEST_F(TunnelRestartTest, ForcedTransitionSurvivesARestartWithoutInsects) {
  frmWindTunnel* w = Open();
  w->btnOptions1->click();
  BLOptions* o = reg.Find<BLOptions>();
  ASSERT_NE(o, nullptr);
  o->optTrans2->setChecked(true);
  o->optTrans2->click();
  o->USTransition->setText("10");
  o->LSTransition->setText("5");
  o->btnOK->click();
  ASSERT_TRUE(WriteSettingsFile(ws.settings).ok());
  reg.UnloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A restart: the settings as the file gives them.
  ws.settings.TunnelParams(tp::ForcedTransition) = SettingValue();
  // Unlike the write, the read reports through its outcome member.
  ASSERT_TRUE(ReadSettingsFile(ws.settings).outcome.ok());
  w = Open();
  EXPECT_FALSE(w->chkInsects->isChecked());
  // The insect and criterion controls go in beside the settings, so the forced transition found
  // here comes from the restored slot while the insect box stays clear.
  const BoundaryLayerInputs in =
      BoundaryLayerInputsFromSettings(ws.settings, w->Controls().Insects, w->Controls().Criterion);
  EXPECT_TRUE(in.ForcedTransition);
  EXPECT_FALSE(in.Insects);
  EXPECT_EQ(in.TransitionUpperPercent, 10);
  EXPECT_EQ(in.TransitionLowerPercent, 5);
}

// Ticking insects writes 1 to the forced-transition slot; the workspace outlives the unloaded
// windows, so a fresh window reads the slot and shows the box ticked.
TEST_F(TunnelRestartTest, InsectsComeBackTicked) {
  frmWindTunnel* w = Open();
  w->chkInsects->setChecked(true);
  EXPECT_EQ(ws.TunnelParams()(tp::ForcedTransition).Num(), 1.0);
  reg.UnloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = Open();
  EXPECT_TRUE(w->chkInsects->isChecked());
}

// The run comes first so the export has results; the spreadsheet is then an XlsxSpreadsheet under
// folder/docs whose lambda answers every path with a failure text.
TEST_F(TunnelRestartTest, AWorkbookNoProgramOpensIsReportedWithItsPath) {
  frmWindTunnel* w = Open();
  w->cmdSOLVE->click();
  // A successful run asks nothing, so the one message counted below is the export's.
  ASSERT_EQ(dlg.MessageCount(), 0);
  XlsxSpreadsheet desktop((folder.path() / "docs").string(),
                          [](const std::string&) { return std::string("no program for spreadsheets is set up on this desktop"); });
  w->SetSpreadsheet(&desktop);
  w->cmdExcelCP->click();
  ASSERT_EQ(dlg.MessageCount(), 1);
  const std::string& text = dlg.asked[0].text;
  const std::string docs = (folder.path() / "docs").string();
  EXPECT_NE(text.find(docs), std::string::npos) << text;
  EXPECT_NE(text.find("no program for spreadsheets"), std::string::npos) << text;
  // Exactly one entry is left in the docs folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(docs), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace qw::test
