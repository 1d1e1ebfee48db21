#pragma once
// The shared state of one running program: every subsystem's part, aggregated. Owned by the
// application and passed by reference; tests build a fresh one.
#include "airfoils/builders/builders_state.h"
#include "airfoils/naca6/naca6_state.h"
#include "airfoils/store/stored_airfoils.h"
#include "atmosphere/atmosphere.h"
#include "geometry/current_airfoil.h"
#include "geometry/plotview.h"
#include "import/import_pipeline.h"
#include "settings/construction_params.h"
#include "settings/settings.h"
#include "tools/meanline_state.h"
#include "tunnel/solver/tunnel_state.h"
#include "wing/wing_state.h"

namespace qw {

struct Workspace {
  SettingsStore settings;
  ConstructionState construction;  // the construction-parameters window's boxes
  CurrentAirfoil airfoil;
  PlotViewTable view;
  StoredAirfoils stored;
  TunnelState tunnel;
  Naca6State naca6;
  BuilderState builders;
  MeanlineState meanline;
  WingState wing;
  ImporterState importer;
  atmos::AtmosphereState atmosphere;

  // Shortcuts to the four settings arrays, named as everywhere else.
  SettingsArray& GeneralSettings() { return settings.GeneralSettings; }
  SettingsArray& AirfoilParams() { return settings.AirfoilParams; }
  SettingsArray& TunnelParams() { return settings.TunnelParams; }
  SettingsArray& WingParams() { return settings.WingParams; }
};

}  // namespace qw
