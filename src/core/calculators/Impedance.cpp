#include "core/calculators/Impedance.h"

#include "core/calculators/CalculatorBoxes.h"
#include "core/design/Constants.h"
#include "core/platform/Arith.h"
#include "core/platform/Numbers.h"

namespace bs::calculators {

namespace {

// The search stops once the polynomial is within this many ohms below the wanted impedance.
constexpr long double kSearchTolerance = 0.1L;

struct Fit {
  long double low, high;     // range of the fit in ohms
  long double start, bound;  // search grid
};
constexpr Fit kRoundFit = {45, 175, 1.0499L, 2.2L};
constexpr Fit kSquareFit = {15, 320, 0.0399L, 0.92L};

const Fit& FitOf(RodShape shape) {
  return shape == RodShape::Square ? kSquareFit : kRoundFit;
}

// The number in a box; any other text is refused with the panel's one message, naming the box.
long double ParseEntry(const BoxRow& row, const std::string& text) {
  long double value = 0;
  if (!bs::TryStrToFloat(text, value)) Refuse({&row, kEntryBoxError});
  return value;
}

const BoxRow& RodRow(int box) {
  return RowOf(RodBoxes(), box);
}

const BoxRow& QuarterRow(int box) {
  return RowOf(QuarterWaveBoxes(), box);
}

// Rods that are no rods, or round rods that touch, are refused before any formula; a known not
// given is nothing.
Refusal CheckRods(RodShape shape, std::optional<long double> diameter,
                  std::optional<long double> spacing) {
  if (diameter && !(*diameter > 0)) return {&RodRow(kRodSectionBox), kCrossSectionNotPositive};
  if (spacing && !(*spacing > 0)) return {&RodRow(kRodSpacingBox), kSeparationNotPositive};
  // Round rods are spaced centre to centre: a rod as thick as that touches the other.
  if (shape == RodShape::Round && diameter && spacing && *diameter >= *spacing)
    return {&RodRow(kRodSectionBox), kRodsTouch};
  return {};
}

Refusal CheckQuarterWave(const QuarterWaveEntries& e) {
  if (!(e.freq > 0)) return {&QuarterRow(kQuarterFreqBox), kFrequencyNotPositive};
  if (!(e.zin > 0)) return {&QuarterRow(kQuarterZinBox), kImpedanceNotPositive};
  if (!(e.zout > 0)) return {&QuarterRow(kQuarterZoutBox), kImpedanceNotPositive};
  // A line is never faster than light.
  if (!(e.velocityFactor > 0 && e.velocityFactor <= 1))
    return {&QuarterRow(kQuarterVelocityBox), kVelocityFactorRange};
  return {};
}

std::string BoxText(long double value) {
  return bs::FormatFixed(value, 5, 1);
}

// The rod size or separation from the other one and the x of the search.
long double CrossSectionFromX(RodShape shape, long double spacing, long double x) {
  if (shape == RodShape::Round) return bs::Divide(spacing, x);
  return bs::Divide(spacing - x * spacing, x);
}

long double SeparationFromX(RodShape shape, long double diameter, long double x) {
  if (shape == RodShape::Round) return diameter * x;
  return bs::Divide(x * diameter, 1.0L - x);
}

long double ShapeX(RodShape shape, long double diameter, long double spacing) {
  if (shape == RodShape::Round) return bs::Divide(spacing, diameter);
  return bs::Divide(spacing, spacing + diameter);
}

}  // namespace

long double RoundRodImpedance(long double x) {
  return ((972.0L * x - 481.0L * x * x) + 86.0L * x * x * x) - 547.0L;
}

long double SquareRodImpedance(long double x) {
  return ((344.0L * x + 0.45L) - 345.0L * x * x) + 411.0L * x * x * x;
}

long double RodImpedance(RodShape shape, long double x) {
  return shape == RodShape::Square ? SquareRodImpedance(x) : RoundRodImpedance(x);
}

std::string RangeWarning(RodShape shape, long double impedance) {
  const Fit& fit = FitOf(shape);
  if (impedance < fit.low || impedance > fit.high)
    return shape == RodShape::Square ? kSquareRangeWarning : kRoundRangeWarning;
  return "";
}

std::optional<long double> SearchRodX(RodShape shape, long double impedance, long double step) {
  const Fit& fit = FitOf(shape);
  long double x = fit.start;
  for (;;) {
    x += step;
    if (x > fit.bound) return std::nullopt;
    if (impedance - RodImpedance(shape, x) < kSearchTolerance) return x;
  }
}

RodResult CalculateRods(RodUnknown unknown, RodShape shape, const BoxTexts& entries) {
  const std::string diameterText = TextOf(entries, kRodSectionBox);
  const std::string spacingText = TextOf(entries, kRodSpacingBox);
  const std::string impedanceText = TextOf(entries, kRodImpedanceBox);
  RodResult r;
  if (unknown == RodUnknown::Impedance) {
    const long double spacing = ParseEntry(RodRow(kRodSpacingBox), spacingText);
    const long double diameter = ParseEntry(RodRow(kRodSectionBox), diameterText);
    if (const Refusal refusal = CheckRods(shape, diameter, spacing)) Refuse(refusal);
    // Both are above 0 here: the larger of the two overflows the fit.
    const bool sectionAtFault = diameter >= spacing;
    const long double z = Reading(RodRow(sectionAtFault ? kRodSectionBox : kRodSpacingBox), [&] {
      return bs::Checked(RodImpedance(shape, ShapeX(shape, diameter, spacing)));
    });
    r.warning = RangeWarning(shape, z);
    r.value = z;
    r.text = BoxText(z);
    return r;
  }
  const bool findCrossSection = unknown == RodUnknown::CrossSection;
  const BoxRow& knownRow = RodRow(findCrossSection ? kRodSpacingBox : kRodSectionBox);
  const long double known = ParseEntry(knownRow, findCrossSection ? spacingText : diameterText);
  const long double z = ParseEntry(RodRow(kRodImpedanceBox), impedanceText);
  const Refusal refusal = findCrossSection ? CheckRods(shape, std::nullopt, known)
                                           : CheckRods(shape, known, std::nullopt);
  if (refusal) Refuse(refusal);
  r.warning = RangeWarning(shape, z);
  const auto x = SearchRodX(shape, z, findCrossSection ? kCrossSectionStep : kSeparationStep);
  if (!x) {
    r.text = kOutOfRange;
    return r;
  }
  r.value = Reading(knownRow, [&] {
    return findCrossSection ? CrossSectionFromX(shape, known, *x)
                            : SeparationFromX(shape, known, *x);
  });
  r.text = BoxText(*r.value);
  return r;
}

QuarterWaveEntries ParseQuarterWave(const BoxTexts& entries) {
  const auto read = [&](int box) { return ParseEntry(QuarterRow(box), TextOf(entries, box)); };
  QuarterWaveEntries e;
  e.freq = read(kQuarterFreqBox);
  e.zin = read(kQuarterZinBox);
  e.zout = read(kQuarterZoutBox);
  e.velocityFactor = read(kQuarterVelocityBox);
  if (const Refusal refusal = CheckQuarterWave(e)) Refuse(refusal);
  return e;
}

long double QuarterWaveLength(const QuarterWaveEntries& e) {
  const long double shortened = Reading(QuarterRow(kQuarterVelocityBox), [&] {
    return bs::Mul(e.velocityFactor, bs::design::kDesignLightSpeed);
  });
  return Reading(QuarterRow(kQuarterFreqBox),
                 [&] { return bs::Divide(bs::Divide(shortened, e.freq), 4.0L); });
}

std::string QuarterWaveLengthText(const QuarterWaveEntries& e) {
  return BoxText(QuarterWaveLength(e));
}

std::string QuarterWaveImpedanceText(const QuarterWaveEntries& e) {
  return BoxText(QuarterWaveImpedance(e));
}

long double QuarterWaveImpedance(const QuarterWaveEntries& e) {
  // A negative product comes from the one impedance below 0; overflow from the larger one.
  const int box = e.zin < 0 || (e.zout >= 0 && e.zin > e.zout) ? kQuarterZinBox : kQuarterZoutBox;
  return Reading(QuarterRow(box), [&] { return bs::Sqrt(bs::Mul(e.zin, e.zout)); });
}

}  // namespace bs::calculators
