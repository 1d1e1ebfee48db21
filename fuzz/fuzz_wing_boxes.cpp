// The wing's boxes: any texts into the boxes BUILD / ANALYZE, the stall speeds and the three
// flow commands read. A text is taken only as a finite number of its box's rule, or refused
// with the box's range message naming the box; what is taken runs the span integration and
// the stall speeds, and the flow commands run on any texts, each failure with its command's
// message, without a box ever showing a value that is not finite or a speed outside its box.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext.h"
#include "fuzz_support.h"
#include "wing/flow.h"
#include "wing/wing_analysis.h"
#include "wing/wing_inputs.h"

using namespace qw;
using namespace qw::wing;

namespace {

// The texts of the input, one per line.
std::vector<std::string> Texts(const std::string& s, std::size_t n) {
  std::vector<std::string> t;
  std::size_t from = 0;
  while (t.size() < n) {
    const std::size_t end = s.find('\n', from);
    t.push_back(s.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  t.resize(n, "0");
  return t;
}

bool Finite(const std::string& box) {
  return box.find("Inf") == std::string::npos && box.find("NaN") == std::string::npos &&
         box.find("inf") == std::string::npos && box.find("nan") == std::string::npos;
}

const BoxRule* RuleNamed(const std::string& box) {
  for (const BoxRule* r : {&rule::Density, &rule::Velocity, &rule::Mach, &rule::Reynolds, &rule::WingArea,
                           &rule::AspectRatio, &rule::MeanChord, &rule::Oswald, &rule::Dihedral, &rule::Chord,
                           &rule::RootAngle, &rule::PointTotal, &rule::TEThickness, &rule::VehicleWeight,
                           &rule::CLMax})
    if (box == r->box || box == std::string(r->box) + "(0)") return r;
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes bytes(data, size);
  const uint8_t flags = bytes.Take<uint8_t>();
  const std::string rest = bytes.Rest();
  std::vector<std::string> t = Texts(rest, 18);
  if (std::count(rest.begin(), rest.end(), '\n') < 17) t[17] = "0.0000003737298";  // the viscosity, when not given
  AnalysisBoxes b;
  b.density = t[0];
  b.velocity = t[1];
  b.mach = t[2];
  b.reynolds = t[3];
  b.wingArea = t[4];
  b.aspectRatio = t[5];
  b.meanChord = t[6];
  b.oswald = t[7];
  b.dihedral = t[8];
  b.rootChord = t[9];
  b.rootAngle = t[10];
  b.pointCount = t[11];
  b.teThickness = t[12];
  b.vehicleWeight = t[13];
  b.clMax = t[14];
  b.elliptic = flags & 1;
  b.transfer = static_cast<MomentTransfer>((flags >> 1) % 3);
  b.geometryOnly = flags & 8;

  AnalysisInputs in;
  const Outcome o = AnalysisInputsFromBoxes(b, in);
  if (!o) {
    const BoxRule* r = RuleNamed(o.routine);
    QW_FUZZ_CHECK(r != nullptr);
    QW_FUZZ_CHECK(o.message == RangeMessage(*r));
    QW_FUZZ_CHECK(o.errorNumber == 13 || o.errorNumber == 5);
  } else {
    QW_FUZZ_CHECK(in.pointCount >= 3 && in.pointCount <= kWingSectionPoints && in.pointCount % 2 == 1);
    QW_FUZZ_CHECK(WithinRule(rule::Dihedral, in.dihedral) && WithinRule(rule::TEThickness, in.teThickness));
    if (!in.geometryOnly) {
      for (const auto& [r, v] : {std::pair{&rule::Density, in.density}, {&rule::Velocity, in.velocity},
                                 {&rule::Reynolds, in.reynolds}, {&rule::Oswald, in.oswald},
                                 {&rule::WingArea, in.wingArea}, {&rule::RootAngle, in.rootAngle}})
        QW_FUZZ_CHECK(WithinRule(*r, v));
      // Two stations 10 ft apart with fixed section results.
      WingState st;
      st.WingStationLast = 1;
      for (int k = 0; k < 2; ++k) {
        st.WingStations(k, wcol::Buttline) = 10.0f * k;
        st.WingStations(k, wcol::Chord) = static_cast<float>(in.rootChord);
        st.WingStations(k, wcol::SectionCL) = 0.5f;
        st.WingStations(k, wcol::SectionCD) = 0.01f;
        st.WingStations(k, wcol::SectionCM) = -0.05f;
      }
      ResultBoxes r;
      if (IntegrateSpan(st, in, r))
        for (const std::string* s : {&r.meanChord, &r.totalLift, &r.cl, &r.totalMoment, &r.cm, &r.frictionDrag,
                                     &r.inducedDrag, &r.totalDrag, &r.cdFriction, &r.cdInduced, &r.cdTotal,
                                     &r.cdsFriction, &r.cdsInduced, &r.cdsTotal, &r.ld})
          QW_FUZZ_CHECK(Finite(*s));
      StallBoxes s;
      if (StallSpeeds(in, s))
        for (const std::string* x : {&s.mph, &s.fps, &s.kts, &s.wingLoading}) QW_FUZZ_CHECK(Finite(*x));
    }
  }

  // The three flow commands from the flow boxes and the root chord, as the window runs them.
  FlowBoxes fb;
  fb.density = t[0];
  fb.velocity = t[1];
  fb.reynolds = t[3];
  fb.altitude = t[15];
  fb.rootChord = t[16];
  fb.viscosity = t[17];
  for (const FlowCommand c : {FlowCommand::Update, FlowCommand::Reynolds, FlowCommand::Speed}) {
    const char* noNumber = c == FlowCommand::Reynolds ? kReynoldsFailedMessage : kUpdateFailedMessage;
    FlowInputs in;
    const Outcome read = FlowInputsFromBoxes(fb, c, in);
    if (!read) {
      // Only the update refuses, and only a speed outside its range.
      QW_FUZZ_CHECK(c == FlowCommand::Update && read.routine == rule::Velocity.box &&
                    read.message == RangeMessage(rule::Velocity));
      continue;
    }
    FlowTexts out;
    Outcome reynolds;
    const Outcome o = c == FlowCommand::Update     ? WingDensityUpdate(in, out, &reynolds)
                      : c == FlowCommand::Reynolds ? GenerateReynoldsNumber(in, out)
                                                   : SpeedFromReynolds(in, out);
    for (const std::optional<std::string>* x : {&out.density, &out.temperature, &out.pressure, &out.dynamicPressure,
                                                &out.speedOfSound, &out.viscosity, &out.mach, &out.reynolds,
                                                &out.velocity})
      if (*x) QW_FUZZ_CHECK(Finite(**x));
    // A speed is shown only within the velocity box's range, and a failure is always said.
    double v = 0;
    if (out.velocity) QW_FUZZ_CHECK(num::TryNumber(*out.velocity, v) && WithinRule(rule::Velocity, v));
    if (!o) QW_FUZZ_CHECK(o.message == noNumber || o.message == RangeMessage(rule::Velocity));
    if (!reynolds) QW_FUZZ_CHECK(reynolds.message == kReynoldsFailedMessage);
  }
  return 0;
}
