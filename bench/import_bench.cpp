// An import as every option change in the importer runs it: a 1000-point coordinate file read,
// cleaned, normalised, rotated and resampled to 201 points (drawing excluded). Also the
// reprocessing of the same points, and the fuzzy ordering of a scrambled file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_file.h"
#include "import/import_pipeline.h"

namespace {

namespace fs = std::filesystem;

// A 1000-point NACA 0012 contour in Selig layout; scrambled lists the points out of order.
std::string WriteFile(const std::string& name, bool scrambled) {
  const fs::path p = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".dat");
  std::ofstream out(p, std::ios::binary);
  out << "NACA 0012, 1000 points\r\n";
  constexpr int n = 1000;
  for (int k = 0; k < n; ++k) {
    const int i = scrambled ? (k * 337) % n : k;
    const double s = 2.0 * M_PI * i / (n - 1);
    const double x = 0.5 * (1.0 + std::cos(s));
    const double t = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                            0.1036 * x * x * x * x);
    out << x << " " << (s < M_PI ? t : -t) << "\r\n";
  }
  return p.string();
}

void Import(benchmark::State& state, bool scrambled, qw::ImportSortMode sort, int importState) {
  const std::string path = WriteFile("qw_import_bench", scrambled);
  qw::SettingsStore settings;
  qw::SetDefaultSettings(settings);
  qw::CurrentAirfoil airfoil;
  qw::PlotViewTable view;
  qw::ImporterState importer;
  qw::ImportOptions o;
  o.sort = sort;
  o.pointCount = qw::BoxNumberOf("201");
  settings.AirfoilParams[qw::ap::ImportState] = qw::importstate::Read;
  if (!qw::GenerateImportedAirfoil(importer, airfoil, settings.AirfoilParams, view, o, path).outcome.ok())
    state.SkipWithError("the import failed");
  settings.AirfoilParams[qw::ap::ImportState] = importState;
  for (auto _ : state) {
    auto r = qw::GenerateImportedAirfoil(importer, airfoil, settings.AirfoilParams, view, o, path);
    benchmark::DoNotOptimize(r);
  }
  fs::remove(path);
}

void BM_Import1000PointFileTo201Points(benchmark::State& state) {
  Import(state, false, qw::ImportSortMode::None, qw::importstate::Read);
}
BENCHMARK(BM_Import1000PointFileTo201Points)->Unit(benchmark::kMillisecond);

void BM_Reprocess1000PointsTo201Points(benchmark::State& state) {
  Import(state, false, qw::ImportSortMode::None, qw::importstate::Reprocess);
}
BENCHMARK(BM_Reprocess1000PointsTo201Points)->Unit(benchmark::kMillisecond);

void BM_ImportScrambled1000PointFileFuzzySort(benchmark::State& state) {
  Import(state, true, qw::ImportSortMode::Fuzzy, qw::importstate::Read);
}
BENCHMARK(BM_ImportScrambled1000PointFileFuzzySort)->Unit(benchmark::kMillisecond);

}  // namespace
