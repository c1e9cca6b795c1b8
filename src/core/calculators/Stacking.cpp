#include "core/calculators/Stacking.h"

#include <array>
#include <cmath>

#include "core/calculators/CalculatorBoxes.h"
#include "core/design/Constants.h"
#include "core/platform/Arith.h"
#include "core/platform/Numbers.h"

namespace bs::calculators {

namespace {

// Upper end of each band of ten times the gain, with its ratio; the bands start at 0.
struct RatioBand {
  int upTo;
  double ratio;
};
constexpr std::array<RatioBand, 24> kRatioBands = {{
    {50, 88.0},   {67, 89.9},  {80, 91.4},  {90, 92.6},  {99, 93.7},   {107, 94.3},
    {113, 94.75}, {119, 95.2}, {124, 95.5}, {128, 95.9}, {132, 96.3},  {136, 96.7},
    {140, 96.9},  {143, 97.2}, {146, 97.5}, {148, 97.7}, {151, 97.9},  {153, 98.0},
    {155, 98.1},  {157, 98.3}, {159, 98.4}, {161, 98.5}, {163, 98.55}, {165, 98.6},
}};
// Below 0 dBd and above 16.5 dBd.
constexpr double kOutsideRatio = 98.7;

// The array of two gains about 2.85 dB over one Zuzo.
constexpr long double kStackingGain = 2.85L;

// A half-power beamwidth lies between 0 and 180 degrees; outside, the formulas give negative or
// mirrored distances.
Refusal CheckBeamwidth(double beamwidth) {
  const BoxRow& row = RowOf(StackingBoxes(), kStackBeamwidthBox);
  if (!(beamwidth > 0)) return {&row, kBeamwidthNotPositive};
  if (!(beamwidth < 180)) return {&row, kBeamwidthTooWide};
  return {};
}

std::string Line(const std::string& caption, const std::string& value) {
  return caption + "\t" + value + "\r\n";
}

std::string Millimetres(long double distance) {
  return bs::FormatFixed(distance, 5, 0) + " mm";
}

std::string Dbd(long double gain) {
  return bs::FormatFixed(gain, 3, 1) + " dBd";
}

}  // namespace

double StackRatio(long double gain) {
  const std::int64_t a = bs::RoundToEven(gain * 10.0L);
  if (a < 0) return kOutsideRatio;
  for (const RatioBand& band : kRatioBands)
    if (a <= band.upTo) return band.ratio;
  return kOutsideRatio;
}

long double VerticalFromHorizontal(long double distance, long double gain) {
  return StackRatio(gain) * distance / 100.0L;
}

long double HorizontalFromVertical(long double distance, long double gain) {
  return bs::Divide(distance * 100.0L, StackRatio(gain));
}

double GainFromBeamwidth(double beamwidth) {
  // Dividing the natural logarithm by 2.303 stands for log10; 2.14 takes dBi to dBd.
  const long double solidAngle =
      bs::Divide(41253.0L, static_cast<long double>(beamwidth) * beamwidth);
  return bs::ToDouble(10.0L * bs::Ln(solidAngle) / 2.303L - bs::design::kRuleDbiOverDbd);
}

double StackingDistance(double wavelength, double beamwidth) {
  // BW / 114.6 is half the beamwidth in radians (114.6 for 360 / pi).
  return bs::ToDouble(bs::Divide(wavelength, std::sin(beamwidth / 114.6L) * 2.0L));
}

StackResult FindBeamGain(bs::YagiVar::State& s, const BoxTexts& entries, int planeIndex,
                         std::string& memo) {
  const std::string freqText = TextOf(entries, kStackFreqBox);
  const std::string beamwidthText = TextOf(entries, kStackBeamwidthBox);
  const BoxRow& freqRow = RowOf(StackingBoxes(), kStackFreqBox);
  const BoxRow& beamwidthRow = RowOf(StackingBoxes(), kStackBeamwidthBox);
  const double freq = Reading(freqRow, [&] { return bs::ToDouble(bs::StrToFloat(freqText)); });
  if (!(freq > 0)) Refuse({&freqRow, kFrequencyNotPositive});
  s.DesignFreq = freq;
  const double beamwidth =
      Reading(beamwidthRow, [&] { return bs::ToDouble(bs::StrToFloat(beamwidthText)); });
  if (const Refusal refusal = CheckBeamwidth(beamwidth)) Refuse(refusal);
  StackResult r;
  r.gain = Reading(beamwidthRow, [&] { return GainFromBeamwidth(beamwidth); });
  memo = Line("Estimated gain of antenna:", Dbd(r.gain));
  Reading(freqRow, [&] {
    s.Wavelength = bs::ToDouble(bs::Divide(bs::design::kCalculatorLightSpeed, s.DesignFreq));
  });
  if (planeIndex != 0 && planeIndex != 1) return r;
  r.distance = Reading(beamwidthRow, [&] { return StackingDistance(s.Wavelength, beamwidth); });
  r.arrayGain = bs::ToDouble(r.gain + kStackingGain);
  if (planeIndex == static_cast<int>(StackPlane::Horizontal)) {
    r.otherDistance = bs::ToDouble(VerticalFromHorizontal(r.distance, r.gain));
    memo += Line("Horizontal stacking distance:", Millimetres(r.distance));
    memo += Line("Estimated vertical stacking:", Millimetres(r.otherDistance));
  } else {
    r.otherDistance = bs::ToDouble(HorizontalFromVertical(r.distance, r.gain));
    memo += Line("Vertical stacking distance:", Millimetres(r.distance));
    memo += Line("Estimated horiz. stacking:", Millimetres(r.otherDistance));
  }
  memo += Line("Estimated gain of array:", Dbd(r.gain + kStackingGain));
  r.hasDistances = true;
  return r;
}

}  // namespace bs::calculators
