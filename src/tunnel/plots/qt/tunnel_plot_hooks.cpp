#include "tunnel/plots/qt/tunnel_plot_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "common/numtext.h"
#include "platform/dialogs.h"
#include "tunnel/plots/qt/frmDragPolar.h"
#include "tunnel/plots/qt/tunnel_plot_boxes.h"
#include "tunnel/solver/qt/Progress.h"
#include "tunnel/solver/qt/frmWindTunnel.h"
#include "ui/app.h"
#include "ui/window_registry.h"

namespace qw::plots {

namespace {

void Report(const std::string& message) {
  Dlg().MsgBox(message, platform::Buttons::OK, platform::kMessageTitle);
}

// The drag-polar window lives in the tunnel window's registry: it is loaded on first use and
// unloaded with the tunnel window.
frmDragPolar* DragPolar(frmWindTunnel& w) {
  ui::WindowRegistry* reg = w.registry();
  frmDragPolar* d = reg ? reg->Load<frmDragPolar>() : nullptr;
  // A completed drawing ends a sweep's batch state, also when the window's own buttons
  // asked for it: no pending cancel, the progress window hidden, the arrow pointer back.
  if (d && !d->endBatch) {
    d->endBatch = [tunnel = QPointer<frmWindTunnel>(&w)] {
      if (!tunnel) return;
      tunnel::Progress& p = tunnel->ProgressWindow();
      p.ResetCancel();
      p.update();
      p.hide();
      tunnel->unsetCursor();
    };
  }
  return d;
}

}  // namespace

TunnelPlotOptions PlotOptionsOf(const frmWindTunnel& w) {
  TunnelPlotOptions o;
  o.chosenAirfoil = w.cmbChosenAirfoil->currentIndex();
  o.showAirfoil = w.chkShowAirfoil->isChecked();
  o.showCOP = w.chkShowCOP->isChecked();
  o.showMRC = w.chkShowMRC->isChecked();
  double cop = 0;
  const QString copText = w.txtCOP->text();
  if (num::TryNumber(copText.toStdString(), cop)) o.centerOfPressure = cop;
  o.centerOfPressureBlank = copText.trimmed().isEmpty();
  o.compressibility = w.chkMACH->isChecked();
  o.machText = w.txtMACH->text().toStdString();
  o.displacementThickness = w.optBLdelta1->isChecked();
  return o;
}

void InstallTunnelPlotHooks() {
  TunnelWindowHooks& h = frmWindTunnel::Hooks();
  h.DrawCP = [](frmWindTunnel& w) {
    CpSummary sum;
    DrawCP(*w.picCP, WS(), PlotOptionsOf(w), &sum, Report);
    // The summary boxes are written as soon as the scan is done, also when drawing fails later.
    if (!sum.txtMINCP.empty()) {
      w.txtMINCP->setText(QString::fromStdString(sum.txtMINCP));
      w.txtMAXCP->setText(QString::fromStdString(sum.txtMAXCP));
      w.txtMaxV->setText(QString::fromStdString(sum.txtMaxV));
    }
  };
  h.DrawV = [](frmWindTunnel& w) { DrawV(*w.picV, WS(), PlotOptionsOf(w), Report); };
  h.DrawBL = [](frmWindTunnel& w) { DrawBL(*w.picBL, WS(), PlotOptionsOf(w), Report); };
  h.DrawTransition = [](frmWindTunnel& w) { DrawTransition(*w.picCP, *w.picV, *w.picBL, WS(), Report); };
  h.LoadDragPolar = [](frmWindTunnel& w) { DragPolar(w); };
  h.ShowDragPolar = [](frmWindTunnel& w) {
    if (auto* d = DragPolar(w)) d->Show();
  };
  h.DrawDP = [](frmWindTunnel& w) {
    if (auto* d = DragPolar(w)) d->DrawDP();
  };
  h.EnablePolarDelete = [](frmWindTunnel& w) {
    if (auto* d = DragPolar(w)) d->cmdDelete->setEnabled(true);
  };
}

}  // namespace qw::plots
