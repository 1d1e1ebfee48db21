// The builders' steppers, buttons, parameter click and drags, with the edge cases of their
// windows.
#include "airfoils/builders/builder_controls.h"

#include <gtest/gtest.h>

using namespace qw;
using namespace qw::builders;

namespace {

// Puts the text into the Camber box for the camber steppers, or into the Thickness box otherwise,
// steps it, and returns what that box then shows. The other box keeps its default.
std::string StepJ(JoukowskyStepper s, const std::string& text) {
  JoukowskyInputs b;
  const bool camber = s == JoukowskyStepper::CamberUp || s == JoukowskyStepper::CamberDown;
  (camber ? b.Camber : b.Thickness) = BoxNumberOf(text);
  StepJoukowsky(s, b);
  return (camber ? b.Camber : b.Thickness).shown;
}

}  // namespace

// The table fixes the stepping rules: steps of 0.01 shown with two decimals, camber capped at
// 1.00, thickness held between -1.00 and 0.00, and a text that is no number left unchanged.
TEST(JoukowskyControls, Steppers) {
  using S = JoukowskyStepper;
  // Stepping camber down from 0.01 gives 0.001, from 0.001 gives 0.00, and from 0.00 gives 0.001,
  // as the rows below expect. A negative camber stepped up also becomes 0.001.
  struct Case {
    S s;
    const char* before;
    const char* after;
  } cases[] = {
      {S::CamberUp, "0.99", "1.00"},    {S::CamberUp, "1.00", "1.00"},
      {S::CamberUp, "0.14", "0.15"},    {S::CamberDown, "0.01", "0.001"},
      {S::CamberDown, "0.001", "0.00"}, {S::CamberDown, "0.00", "0.001"},
      {S::CamberUp, "-0.01", "0.001"},  {S::ThicknessRight, "-0.01", "0.00"},
      {S::ThicknessRight, "0.00", "0.00"}, {S::ThicknessLeft, "-0.99", "-1.00"},
      {S::ThicknessLeft, "-1.00", "-1.00"}, {S::ThicknessRight, "-0.120", "-0.11"},
      {S::ThicknessLeft, "abc", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(StepJ(c.s, c.before), c.after) << c.before;
}

// A click inside the parameter plot rounds each coordinate to two decimals, e.g. -0.256 becomes
// "-0.26". A click with positive thickness or camber above 1, or with thickness below -1 and
// negative camber, leaves both boxes at "0.00".
TEST(JoukowskyControls, ParameterClickAndReset) {
  JoukowskyInputs b;
  ClickJoukowskyParameters(-0.256, 0.333, b);
  EXPECT_EQ(b.Thickness.shown, "-0.26");
  EXPECT_EQ(b.Camber.shown, "0.33");
  ClickJoukowskyParameters(0.05, 1.04, b);
  EXPECT_EQ(b.Thickness.shown, "0.00");
  EXPECT_EQ(b.Camber.shown, "0.00");
  ClickJoukowskyParameters(-1.05, -0.05, b);
  EXPECT_EQ(b.Thickness.shown, "0.00");
  EXPECT_EQ(b.Camber.shown, "0.00");
  // The reset values match the -0.12, 0.14 section the drawing tests build.
  ResetJoukowsky(b);
  EXPECT_EQ(b.Thickness.shown, "-0.12");
  EXPECT_EQ(b.Camber.shown, "0.14");
}

// X boxes move in steps of 0.05 and Y boxes in 0.01. A value at or beyond its limit is only
// rewritten with two decimals: 0.5 right gives "0.50", 0.6 right or left gives "0.60". The
// trailing-edge height moves in steps of 0.001 within 0..0.15 and is shown without padding.
TEST(DeformControls, SteppersKeepTheirRangesAndRewriteTheBox) {
  using S = DeformStepper;
  struct Case {
    S s;
    BoxNumber DeformInputs::*box;
    const char* before;
    const char* after;
  } cases[] = {
      {S::UpperXRight, &DeformInputs::UpperX, "0.5", "0.50"},
      {S::UpperXRight, &DeformInputs::UpperX, "0.20", "0.25"},
      {S::UpperXRight, &DeformInputs::UpperX, "0.6", "0.60"},
      {S::UpperXLeft, &DeformInputs::UpperX, "0.6", "0.60"},
      {S::UpperXLeft, &DeformInputs::UpperX, "0.05", "0.05"},
      {S::LowerXLeft, &DeformInputs::LowerX, "0.40", "0.35"},
      {S::UpperYUp, &DeformInputs::UpperY, "0.19", "0.20"},
      {S::UpperYUp, &DeformInputs::UpperY, "0.2", "0.20"},
      {S::UpperYDown, &DeformInputs::UpperY, "0", "0.00"},
      {S::LowerYUp, &DeformInputs::LowerY, "-0.3", "-0.29"},
      {S::LowerYUp, &DeformInputs::LowerY, "0", "0.00"},
      {S::LowerYDown, &DeformInputs::LowerY, "-0.2", "-0.20"},
      {S::TEHeightDown, &DeformInputs::TEHeight, "0.001", "0"},
      {S::TEHeightDown, &DeformInputs::TEHeight, "0", "0"},
      {S::TEHeightUp, &DeformInputs::TEHeight, "0.149", "0.15"},
      {S::TEHeightUp, &DeformInputs::TEHeight, "0.15", "0.15"},
      {S::TEHeightUp, &DeformInputs::TEHeight, "0.002", "0.003"},
      {S::UpperXRight, &DeformInputs::UpperX, "x", "x"},
  };
  for (const Case& c : cases) {
    DeformInputs b;
    // Each case starts from default inputs, with only the stepped box set through the member
    // pointer.
    b.*c.box = BoxNumberOf(c.before);
    StepDeform(c.s, b);
    EXPECT_EQ((b.*c.box).shown, c.after) << c.before;
  }
}

// The camber position and height are coupled. Stepping the position to 1.000 zeroes the height,
// and stepping the height down to zero zeroes the position. Stepping the height up from zero puts
// the position back at 0.100, while the position stepping left from zero stays put.
TEST(DeformControls, CamberCouplings) {
  using S = DeformStepper;
  DeformInputs b;
  b.CamberX = BoxNumberOf("0.99");
  StepDeform(S::CamberXRight, b);
  EXPECT_EQ(b.CamberX.shown, "1.000");
  EXPECT_EQ(b.CamberY.shown, "0.000");

  // From 0.09 the position steps to 0.100, and the height of 0.05 comes back as 0.010.
  b.CamberX = BoxNumberOf("0.09");
  b.CamberY = BoxNumberOf("0.05");
  StepDeform(S::CamberXRight, b);
  EXPECT_EQ(b.CamberX.shown, "0.100");
  EXPECT_EQ(b.CamberY.shown, "0.010");

  b.CamberX = BoxNumberOf("0.40");
  b.CamberY = BoxNumberOf("0.01");
  StepDeform(S::CamberYDown, b);
  EXPECT_EQ(b.CamberY.shown, "0.000");
  EXPECT_EQ(b.CamberX.shown, "0.000");
  StepDeform(S::CamberXLeft, b);
  EXPECT_EQ(b.CamberX.shown, "0.000");
  StepDeform(S::CamberYUp, b);
  EXPECT_EQ(b.CamberY.shown, "0.010");
  EXPECT_EQ(b.CamberX.shown, "0.100");

  // A height stepped down from zero goes negative, to -0.010, and leaves the position at 0.100.
  b.CamberY = BoxNumberOf("0.000");
  StepDeform(S::CamberYDown, b);
  EXPECT_EQ(b.CamberY.shown, "-0.010");
  EXPECT_EQ(b.CamberX.shown, "0.100");
  // 0.1 is the height's upper limit: stepping up only rewrites it with three decimals.
  b.CamberY = BoxNumberOf("0.1");
  StepDeform(S::CamberYUp, b);
  EXPECT_EQ(b.CamberY.shown, "0.100");
}

// The reset restores the six shape boxes but keeps the trailing-edge height and the name.
// ZeroCamber and CamberDefault touch only the camber height.
TEST(DeformControls, FixedValueButtons) {
  DeformInputs b;
  b.TEHeight = BoxNumberOf("0.01");
  b.Name = "Mine";
  ResetDeform(b);
  EXPECT_EQ(b.CamberX.shown, "0.400");
  EXPECT_EQ(b.CamberY.shown, "0.020");
  EXPECT_EQ(b.UpperX.shown, "0.400");
  EXPECT_EQ(b.LowerX.shown, "0.200");
  EXPECT_EQ(b.UpperY.shown, "0.060");
  EXPECT_EQ(b.LowerY.shown, "-0.060");
  EXPECT_EQ(b.TEHeight.shown, "0.01");
  EXPECT_EQ(b.Name, "Mine");
  ZeroCamber(b);
  EXPECT_EQ(b.CamberY.shown, "0.000");
  CamberDefault(b);
  EXPECT_EQ(b.CamberY.shown, "0.020");
}

// The defaults put the upper point at (0.20, 0.06) and the lower point at (0.40, -0.06). A press
// at (0.21, 0.055) is near the upper point only.
TEST(DeformControls, ThicknessDragMovesThePickedPointWithinItsLimits) {
  DeformInputs b;  // upper (0.20, 0.06), lower (0.40, -0.06)
  DeformDrag d;
  DragResult r = ThicknessMouseDown(d, b, 0.21f, 0.055f);
  EXPECT_TRUE(d.Connect);
  EXPECT_TRUE(d.Upper);
  EXPECT_FALSE(d.Lower);
  ASSERT_EQ(r.markers.size(), 2u);
  EXPECT_EQ(r.markers[0].colour, MarkerColour::Blue);
  EXPECT_EQ(r.markers[1].colour, MarkerColour::Red);
  EXPECT_EQ(b.LowerY.shown, "-0.06");

  // Below the chord, however far: 0.00; beyond the chordwise limits: 0.50.
  r = ThicknessMouseMove(d, b, true, 0.8f, -0.5f);
  EXPECT_TRUE(r.regenerate);
  EXPECT_EQ(b.UpperX.shown, "0.50");
  EXPECT_EQ(b.UpperY.shown, "0.00");
  EXPECT_EQ(r.markers.back().colour, MarkerColour::Green);
  // The pointer's 0.7 is held to the upper point's top limit of 0.20.
  r = ThicknessMouseMove(d, b, true, 0.3f, 0.7f);
  EXPECT_EQ(b.UpperY.shown, "0.20");
  ThicknessMouseUp(d);
  EXPECT_FALSE(d.Connect || d.Upper || d.Lower);

  // The lower point stays at or below the chord.
  d = {};
  ThicknessMouseDown(d, b, 0.4f, -0.06f);
  EXPECT_TRUE(d.Lower);
  // The lower point's chordwise lower limit is 0.05, and its height is held at or below 0.00.
  ThicknessMouseMove(d, b, true, 0.01f, 0.3f);
  EXPECT_EQ(b.LowerX.shown, "0.05");
  EXPECT_EQ(b.LowerY.shown, "0.00");
  ThicknessMouseUp(d);

  // A press away from both points: every move regenerates, no point moves; without a press
  // nothing regenerates.
  const DeformInputs before = b;
  // The press is far from both points: a move still asks for regeneration but changes no box.
  ThicknessMouseDown(d, b, 0.9f, 0.3f);
  EXPECT_FALSE(d.Upper || d.Lower);
  r = ThicknessMouseMove(d, b, true, 0.45f, 0.1f);
  EXPECT_TRUE(r.regenerate);
  EXPECT_EQ(b.UpperX.shown, before.UpperX.shown);
  EXPECT_EQ(b.LowerX.shown, before.LowerX.shown);
  ThicknessMouseUp(d);
  // Once the button is released, a move neither regenerates nor drags.
  EXPECT_FALSE(ThicknessMouseMove(d, b, false, 0.3f, 0.1f).regenerate);
}

TEST(DeformControls, BothPointsPickedMovesTheUpper) {
  DeformInputs b;
  b.UpperX = BoxNumberOf("0.30");
  b.UpperY = BoxNumberOf("0.01");
  b.LowerX = BoxNumberOf("0.30");
  b.LowerY = BoxNumberOf("-0.00");
  DeformDrag d;
  // The press lies near both the upper point (0.30, 0.01) and the lower point (0.30, -0.00), so
  // both flags are set.
  ThicknessMouseDown(d, b, 0.3f, 0.005f);
  EXPECT_TRUE(d.Upper && d.Lower);
  ThicknessMouseMove(d, b, true, 0.35f, 0.08f);
  EXPECT_EQ(b.UpperX.shown, "0.35");
  EXPECT_EQ(b.UpperY.shown, "0.00");  // picked as lower too: held at the chord
  EXPECT_EQ(b.LowerX.shown, "0.30");
}

// Unlike the thickness drag, the camber press needs no nearby point: any press starts the drag.
TEST(DeformControls, CamberDragFollowsThePointerInsideTheChord) {
  DeformInputs b;
  DeformDrag d;
  DragResult r = CamberMouseDown(d, b, 0.8f, 0.1f);  // anywhere in the picture
  ASSERT_EQ(r.markers.size(), 1u);
  EXPECT_EQ(r.markers[0].colour, MarkerColour::Red);
  r = CamberMouseMove(d, b, true, 0.6f, 0.05f);
  EXPECT_TRUE(r.regenerate);
  EXPECT_EQ(b.CamberX.shown, "0.60");
  EXPECT_EQ(b.CamberY.shown, "0.05");
  // The position is held to 0.99 at the trailing end and the height to -0.20 below.
  CamberMouseMove(d, b, true, 1.3f, -0.4f);
  EXPECT_EQ(b.CamberX.shown, "0.99");
  EXPECT_EQ(b.CamberY.shown, "-0.20");
  CamberMouseMove(d, b, true, -0.2f, 0.0f);
  EXPECT_EQ(b.CamberX.shown, "0.00");
  // After release, a move with the button flag still true does nothing, and the position stays at
  // its last value.
  CamberMouseUp(d);
  EXPECT_FALSE(CamberMouseMove(d, b, true, 0.5f, 0.05f).regenerate);
  EXPECT_EQ(b.CamberX.shown, "0.00");
}

// The six shape boxes come from the settings slots, shown as each slot holds its value: the number
// 0.4 shows as "0.4", and stored texts are kept as written. The trailing-edge height and the name
// come from the kept boxes.
TEST(DeformControls, LoadTakesTheShapeFromTheSlots) {
  SettingsArray p(0, 50);
  DeformInputs kept;
  kept.TEHeight = BoxNumberOf("0.004");
  kept.Name = "Rib 3";
  kept.Elliptic = true;
  p[ap::DeformCamberX] = 0.4;  // the slot defaults, numbers
  p[ap::DeformCamberY] = 0.02;
  p[ap::DeformUpperX] = "0.400";  // texts, as a generation or the settings file leaves them
  p[ap::DeformUpperY] = "0.060";
  p[ap::DeformLowerX] = "0.200";
  p[ap::DeformLowerY] = "-0.060";
  DeformInputs b = DeformBoxesAtLoad(p, kept);
  EXPECT_EQ(b.CamberX.shown, "0.4");
  EXPECT_EQ(b.CamberY.shown, "0.02");
  EXPECT_EQ(b.UpperX.shown, "0.400");
  EXPECT_EQ(b.LowerY.shown, "-0.060");
  EXPECT_EQ(b.TEHeight.shown, "0.004");
  EXPECT_EQ(b.Name, "Rib 3");
  EXPECT_FALSE(b.Elliptic);

  // A camber position of 999 is out of range. The expected boxes then switch to fixed two-decimal
  // values, and Elliptic comes back true instead of false.
  p[ap::DeformCamberX] = 999;
  b = DeformBoxesAtLoad(p, kept);
  EXPECT_EQ(b.CamberX.shown, "0.40");
  EXPECT_EQ(b.UpperX.shown, "0.20");
  EXPECT_TRUE(b.Elliptic);
}
