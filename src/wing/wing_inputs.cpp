/*
 * Turns the wing window's box texts into typed values, each checked against its BoxRule. ReadBox
 * parses a text and passes the number to CheckValue, which tests it with WithinRule. Refusals come
 * from Refuse: err::kTypeMismatch for a text that is no number, err::kInvalidCall for a number
 * outside the rule. WingFromRows, AnalysisInputsFromBoxes and StallInputsFromBoxes read into a
 * local copy and assign the caller's output only at the end, so a refusal leaves that output as it
 * was. FlowInputsFromBoxes keeps whatever numbers the boxes hold and checks only the velocity on
 * an update, while the altitude and Reynolds boxes have their own checks with fixed messages.
 */
#include "wing/wing_inputs.h"

#include <cmath>

#include "common/numtext.h"
#include "common/qwerror.h"

namespace qw::wing {

namespace {

// The routine a refusal names: the control's name, with the station index in parentheses when one
// is given, e.g. "txtChordlength(2)"; a negative station adds nothing.
std::string BoxName(const BoxRule& r, int station) {
  std::string name = r.box;
  if (station >= 0) name += "(" + std::to_string(station) + ")";
  return name;
}

// The failure first gets the error's classic description, then its message is replaced with the
// rule's range message. Both kinds of refusal therefore carry the same text, and RefusalMessage
// tells them apart by number.
Outcome Refuse(const BoxRule& r, int number, int station) {
  Outcome o = Outcome::FromError(QwError(number, ClassicDescription(number)), BoxName(r, station));
  o.message = RangeMessage(r);
  return o;
}

// Empty when the text does not parse, so a flow box with no number stays unset instead of reading
// as 0.
std::optional<double> NumberIn(const std::string& text) {
  double v = 0;
  if (!num::TryNumber(text, v)) return std::nullopt;
  return v;
}

}  // namespace

// The wording follows the rule's flags, with odd taking precedence over whole. The bounds are
// rendered by num::General, and the unit is appended only when the rule has one.
std::string RangeMessage(const BoxRule& r) {
  std::string m = std::string("The ") + r.label + " must be " +
                  (r.odd ? "an odd whole number" : r.whole ? "a whole number" : "a number") + " from " +
                  num::General(r.lo) + " to " + num::General(r.hi);
  if (*r.unit) m += std::string(" ") + r.unit;
  return m + ".";
}

bool WithinRule(const BoxRule& r, double v) {
  // A NaN fails both comparisons and is refused here, and an infinity lies beyond every finite
  // bound. For PointTotal (3..299, whole, odd), 71 passes, 70.5 fails the whole check and 70 fails
  // because fmod(70, 2) is 0.
  if (!(v >= r.lo && v <= r.hi)) return false;
  if (r.whole && v != std::floor(v)) return false;
  if (r.odd && std::fmod(v, 2.0) == 0.0) return false;
  return true;
}

Outcome CheckValue(const BoxRule& r, double value, int station) {
  return WithinRule(r, value) ? Outcome::Ok() : Refuse(r, err::kInvalidCall, station);
}

// The caller's value is written only when the number passes, so a refused box leaves the previous
// value in place.
Outcome ReadBox(const BoxRule& r, const std::string& text, double& value, int station) {
  double v = 0;
  if (!num::TryNumber(text, v)) return Refuse(r, err::kTypeMismatch, station);
  Outcome o = CheckValue(r, v, station);
  if (o) value = v;
  return o;
}

// A text that is no number gets the command's own message; a number outside the rule gets the
// box's range message.
std::string RefusalMessage(const Outcome& refusal, const std::string& noNumber) {
  return refusal.errorNumber == err::kTypeMismatch ? noNumber : refusal.message;
}

// Each station's enabled flag and airfoil are copied as they are. The four number boxes are read
// through pointer pairs of rule, source text and destination field.
Outcome WingFromRows(const StationRows& rows, Wing& wing) {
  Wing w;
  for (int k = 0; k < kWingStationCount; ++k) {
    const StationRow& row = rows[k];
    Station& s = w.stations[k];
    s.enabled = row.enabled;
    s.airfoil = row.airfoil;
    const std::pair<const BoxRule*, std::pair<const std::string*, double*>> boxes[] = {
        {&rule::Buttline, {&row.buttline, &s.buttline}},
        {&rule::Chord, {&row.chord, &s.chord}},
        {&rule::Incidence, {&row.incidence, &s.incidence}},
        {&rule::Offset, {&row.offset, &s.offset}}};
    for (const auto& [r, box] : boxes) {
      // ReadBox writes into s only on success, so a bad box in a disabled row leaves that field at
      // the Station default of 0.
      const Outcome o = ReadBox(*r, *box.first, *box.second, k);
      // A row that is off is no part of the wing: its boxes are kept only when usable.
      if (!o && row.enabled) return o;
    }
  }
  // Reached only once no enabled row has refused, which is why a refusal leaves the caller's wing
  // untouched.
  wing = w;
  return Outcome::Ok();
}

Outcome AnalysisInputsFromBoxes(const AnalysisBoxes& b, AnalysisInputs& in) {
  // The inputs start from the AnalysisInputs defaults, not from the caller's inputs. In
  // geometry-only mode the analysis fields therefore come back as those defaults.
  AnalysisInputs t;
  using Box = std::pair<const BoxRule*, std::pair<const std::string*, double*>>;
  // The sections need these three; geometry-only mode reads nothing else.
  const Box geometry[] = {{&rule::Dihedral, {&b.dihedral, &t.dihedral}},
                          {&rule::TEThickness, {&b.teThickness, &t.teThickness}}};
  const Box analysis[] = {{&rule::Density, {&b.density, &t.density}},
                          {&rule::Velocity, {&b.velocity, &t.velocity}},
                          {&rule::Mach, {&b.mach, &t.mach}},
                          {&rule::Reynolds, {&b.reynolds, &t.reynolds}},
                          {&rule::WingArea, {&b.wingArea, &t.wingArea}},
                          {&rule::AspectRatio, {&b.aspectRatio, &t.aspectRatio}},
                          {&rule::MeanChord, {&b.meanChord, &t.meanChord}},
                          {&rule::Oswald, {&b.oswald, &t.oswald}},
                          {&rule::Chord, {&b.rootChord, &t.rootChord}},
                          {&rule::RootAngle, {&b.rootAngle, &t.rootAngle}},
                          {&rule::VehicleWeight, {&b.vehicleWeight, &t.vehicleWeight}},
                          {&rule::CLMax, {&b.clMax, &t.clMax}}};
  // The point count is read first, so a bad point count is reported before any other box. The
  // geometry boxes follow, then the analysis boxes in list order.
  double points = 0;
  Outcome o = ReadBox(rule::PointTotal, b.pointCount, points);
  if (!o) return o;
  t.pointCount = static_cast<int>(points);  // an odd whole number within 3..299
  for (const auto& [r, box] : geometry)
    if (!(o = ReadBox(*r, *box.first, *box.second))) return o;
  // The root chord uses the station rule Chord with station 0, so its refusal names the root row's
  // box as "txtChordlength(0)". Every other box passes -1.
  if (!b.geometryOnly)
    for (const auto& [r, box] : analysis)
      if (!(o = ReadBox(*r, *box.first, *box.second, r == &rule::Chord ? 0 : -1))) return o;
  t.elliptic = b.elliptic;
  t.transfer = b.transfer;
  t.geometryOnly = b.geometryOnly;
  in = t;
  return Outcome::Ok();
}

Outcome StallInputsFromBoxes(const AnalysisBoxes& b, AnalysisInputs& in) {
  // Starts from the caller's inputs, so only the four stall fields change and every other field is
  // kept.
  AnalysisInputs t = in;
  const std::pair<const BoxRule*, std::pair<const std::string*, double*>> boxes[] = {
      {&rule::VehicleWeight, {&b.vehicleWeight, &t.vehicleWeight}},
      {&rule::CLMax, {&b.clMax, &t.clMax}},
      {&rule::WingArea, {&b.wingArea, &t.wingArea}},
      {&rule::Density, {&b.density, &t.density}}};
  for (const auto& [r, box] : boxes)
    if (const Outcome o = ReadBox(*r, *box.first, *box.second); !o) return o;
  in = t;
  return Outcome::Ok();
}

Outcome FlowInputsFromBoxes(const FlowBoxes& b, FlowCommand command, FlowInputs& in) {
  // All six fields are filled whatever the command, so the caller sees them even when the velocity
  // check below refuses.
  in.altitude = NumberIn(b.altitude);
  in.velocity = NumberIn(b.velocity);
  in.reynolds = NumberIn(b.reynolds);
  in.density = NumberIn(b.density);
  in.viscosity = NumberIn(b.viscosity);
  in.rootChord = NumberIn(b.rootChord);
  // A speed outside the window's range gives no Mach number or dynamic pressure worth
  // showing: the update refuses it before anything is written.
  if (command == FlowCommand::Update && in.velocity) return CheckValue(rule::Velocity, *in.velocity);
  return Outcome::Ok();
}

Outcome AltitudeFromBox(const std::string& text, double& feet) {
  double v = 0;
  // The check is made in metres. For example, 344488 ft × 0.3048 ≈ 104999.94 m is accepted, while
  // a negative number or a text that is no number is refused. On refusal the feet value is left as
  // it was.
  if (num::TryNumber(text, v) && v * 0.3048 >= 0 && v * 0.3048 <= rule::kMaxAltitudeMeters) {
    feet = v;
    return Outcome::Ok();
  }
  return Outcome::Failure(kAltitudeRangeMessage, 0, rule::Altitude.box);
}

// The range check is left to ValidReynoldsText. Only on its success is the value written;
// otherwise the fixed tunnel message names the Reynolds box.
Outcome ReynoldsFromBox(const std::string& text, double& value) {
  double v = 0;
  if (ValidReynoldsText(text, v)) {
    value = v;
    return Outcome::Ok();
  }
  return Outcome::Failure(kReynoldsRangeMessage, 0, rule::Reynolds.box);
}

}  // namespace qw::wing
