#include "output/cad_export.h"

#include <algorithm>
#include <cfloat>
#include <cctype>
#include <cmath>

#include "common/numtext.h"

namespace qw {

float CadUnitMillimetres(int index) {
  static const float kFactors[kCadUnitCount] = {25.4f, 304.8f, 914.4f, 1.0f, 10.0f, 1000.0f, 1.0f};
  return index >= 0 && index < kCadUnitCount ? kFactors[index] : 1.0f;
}

float CadUnitMetres(int index) {
  static const float kFactors[kCadUnitCount] = {0.0254f, 0.3048f, 0.9144f, 0.001f, 0.01f, 1.0f, 1.0f};
  return index >= 0 && index < kCadUnitCount ? kFactors[index] : 1.0f;
}

bool ChordNumber(const std::string& text, double& chord) {
  double v = 0.0;
  // A chord beyond single precision would overflow where it is stored in one: refused with the
  // box's message instead, as is one that would be stored as zero.
  if (!num::TryNumber(text, v) || !(v > 0.0) || v > static_cast<double>(FLT_MAX) ||
      !(static_cast<float>(v) > 0.0f))
    return false;
  chord = v;
  return true;
}

bool CadChord(const std::string& text, float& chord) {
  double v = 0.0;
  if (!ChordNumber(text, v)) return false;
  chord = static_cast<float>(v);
  return true;
}

CadTarget CadExportTarget(const std::string& caption) {
  std::string upper = caption;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.find("SOLIDWORKS") != std::string::npos) return CadTarget::SolidWorks;
  if (caption.find("Rhino") != std::string::npos) return CadTarget::Rhinoceros;
  return CadTarget::None;
}

int CadPointCount(const Array<float>& x) {
  double n = x.InRange(0) ? std::nearbyint(static_cast<double>(x(0))) : 0.0;  // half to even
  if (!std::isfinite(n)) return 0;
  return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(std::max(x.hi(), 0))));
}

}  // namespace qw
