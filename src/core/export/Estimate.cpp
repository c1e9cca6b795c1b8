#include "core/export/Estimate.h"

#include <cmath>
#include <optional>

#include "core/design/Constants.h"
#include "core/design/ElementFormulas.h"
#include "core/export/YOBoxes.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

namespace bs::exporting {

namespace {

using bs::YagiVar::State;

constexpr double kDipoleStart = 359751.6;     // 1.2 * 299793: a dipole 0.6 wavelength long
constexpr double kReflectorStart = 329772.3;  // 1.1 * 299793: a reflector 0.55 wavelength long
constexpr double kStep = 0.001;               // 1 kHz
constexpr double kTolerance = 0.01;           // mm
// Below this frequency the search takes single steps (at most about a thousand of them).
constexpr double kBulkFloor = 1.0;

struct Step {
  std::int64_t n = 0;
  double f = 0;
};

// One literal step of the walk; a frequency of 0 or below ends the walk with an error.
Step LiteralStep(Step s) {
  s.f = s.f - kStep;
  ++s.n;
  if (!(s.f > 0)) bs::ThrowInvalidOperation();
  return s;
}

// The first step after `from` at which `stops` holds, as the walk F := F - 0.001 reaches it.
// Within the binary exponent range [lo, 2 lo) of F (F >= 1), every subtraction of 0.001 takes
// off the same multiple of the unit in the last place, so the frequency after j steps is
// exactly F - j * D there; `stops` holding from some step on, a bisection finds the first.
template <typename Stops>
Step FirstStop(Step from, const Stops& stops) {
  Step s = from;
  for (;;) {
    if (!std::isfinite(s.f) || !(s.f > 0)) bs::ThrowInvalidOperation();
    if (s.f < kBulkFloor) {
      s = LiteralStep(s);
      if (stops(s.f)) return s;
      continue;
    }
    const double next = s.f - kStep;
    const double d = s.f - next;
    if (d == 0) {
      // F - 0.001 == F: the walk stands still and ends only if it stops right here.
      if (stops(s.f)) return {s.n + 1, s.f};
      bs::ThrowInvalidOperation();
    }
    int exponent = 0;
    std::frexp(s.f, &exponent);
    const double lo = std::ldexp(0.5, exponent);
    const double room = std::floor((s.f - lo - kStep) / d) - 1;
    if (room < 1) {
      s = LiteralStep(s);
      if (stops(s.f)) return s;
      continue;
    }
    const auto jmax = static_cast<std::int64_t>(room);
    const auto at = [&](std::int64_t j) { return s.f - static_cast<double>(j) * d; };
    if (!stops(at(jmax))) {
      s = {s.n + jmax, at(jmax)};
      continue;
    }
    std::int64_t low = 0;      // does not stop (or is the start)
    std::int64_t high = jmax;  // stops
    while (high - low > 1) {
      const std::int64_t mid = low + (high - low) / 2;
      if (stops(at(mid)))
        high = mid;
      else
        low = mid;
    }
    return {s.n + high, at(high)};
  }
}

double Wavelength(double f) {
  return bs::ToDouble(bs::Divide(bs::design::kElementFitLightSpeed, f));
}

// The boom correction of the estimate; a mounting outside the radio items counts no boom.
double ReflectorCorrection(double b, int mounting, double boomMm) {
  const bool known =
      mounting >= bs::design::kBonded.index && mounting <= bs::design::kNonMetal.index;
  if (!known || boomMm == 0) return 0;
  return bs::design::EstimateBoomCorrection(b, bs::design::MountingFromIndex(mounting));
}

// The number in a YO box (an empty box counts as 0); a text that is not one names the box.
double YOBoxNumber(const State& state, int box) {
  return Reading(RowOf(YOBoxes(), box), [&] { return BoxNumber(state.YOText[box]); });
}

bool WithinTolerance(double typed, double computed) {
  return typed - computed < kTolerance;
}

EstimateResult Finish(Step s, StepValues last) {
  return {s.f, s.n, last};
}

}  // namespace

double ReflectorLengthMm(double correction, double x, double lambda) {
  return bs::ToDouble(bs::design::ReflectorLengthRatio(x, correction) * lambda);
}

StepValues DipoleStep(double f, double diameterMm) {
  StepValues v;
  v.wavelength = Wavelength(f);
  v.length = bs::ToDouble(
      static_cast<long double>(bs::design::DipoleLengthRatio(diameterMm / v.wavelength)) *
      v.wavelength);
  return v;
}

StepValues ReflectorStep(double f, double elementDiamMm, double boomMm, int mounting) {
  StepValues v;
  v.wavelength = Wavelength(f);
  const double x = elementDiamMm / v.wavelength;
  const double b = boomMm / v.wavelength;
  v.length = ReflectorLengthMm(ReflectorCorrection(b, mounting, boomMm), x, v.wavelength);
  return v;
}

double DipoleStartFreq(double lengthMm) {
  bs::Divide(kDipoleStart, lengthMm);  // raises for a length of 0
  return kDipoleStart / (2.0 * lengthMm);
}

double ReflectorStartFreq(double lengthMm) {
  bs::Divide(kReflectorStart, lengthMm);
  return kReflectorStart / (2.0 * lengthMm);
}

EstimateResult SearchDipole(double lengthMm, double diameterMm) {
  // The dipole length grows steadily with the wavelength, so the stop condition holds from the
  // first stopping step on.
  const auto stops = [&](double f) {
    return WithinTolerance(lengthMm, DipoleStep(f, diameterMm).length);
  };
  const Step s = FirstStop(Step{0, DipoleStartFreq(lengthMm)}, stops);
  return Finish(s, DipoleStep(s.f, diameterMm));
}

EstimateResult SearchReflector(double lengthMm, double elementDiamMm, double boomMm, int mounting) {
  // The reflector length grows steadily with the wavelength on each side of the formula's pole;
  // a walk that starts below the pole (an element thicker than about 0.36 wavelength) is
  // searched up to the pole first, and past it only when it did not stop there.
  const auto belowPole = [&](double f) {
    return bs::design::ReflectorDenominator(elementDiamMm / Wavelength(f)) < 0;
  };
  const auto stops = [&](double f) {
    return WithinTolerance(lengthMm, ReflectorStep(f, elementDiamMm, boomMm, mounting).length);
  };
  Step s{0, ReflectorStartFreq(lengthMm)};
  if (belowPole(s.f - kStep)) {
    s = FirstStop(s, [&](double f) { return !belowPole(f) || stops(f); });
    if (belowPole(s.f) || stops(s.f))
      return Finish(s, ReflectorStep(s.f, elementDiamMm, boomMm, mounting));
  }
  s = FirstStop(s, stops);
  return Finish(s, ReflectorStep(s.f, elementDiamMm, boomMm, mounting));
}

std::string EstimateText(const EstimateResult& result) {
  return bs::FormatFixed(result.freqMHz, 6, 1);
}

EstimateResult EstimateFromDipole(State& state, double lengthMm, double diameterMm) {
  const EstimateResult r = SearchDipole(lengthMm, diameterMm);
  state.Wavelength = r.last.wavelength;
  state.SingleDipoleLength = r.last.length;
  state.YOText[kYOFreqBox] = EstimateText(r);
  return r;
}

EstimateResult EstimateFromReflector(State& state, double lengthMm, double elementDiamMm,
                                     double boomMm, int mounting) {
  const EstimateResult r = SearchReflector(lengthMm, elementDiamMm, boomMm, mounting);
  state.Wavelength = r.last.wavelength;
  state.YOText[kYOFreqBox] = EstimateText(r);
  return r;
}

Refusal CheckEstimateTexts(const State& state, EstimateChecks checks) {
  std::int32_t item = -1;
  bs::TryStrToInt(state.YOFreqFromText, item);
  const bool fromReflector = item == kFromReflector;
  const auto checked = [&](int box) {
    if (checks == EstimateChecks::kEveryBox) return true;
    const bool reflectorBox =
        box == kYOReflectorBox || box == kYOElementDiamBox || box == kYOBoomBox;
    return reflectorBox == fromReflector;
  };
  // Every box is read before the first check, so a text that is not a number is reported first.
  for (const int box :
       {kYODipoleDiamBox, kYODipoleLengthBox, kYOReflectorBox, kYOElementDiamBox, kYOBoomBox})
    if (checked(box)) YOBoxNumber(state, box);
  std::int32_t mounting = -1;
  bs::TryStrToInt(state.YOBoomMountText, mounting);
  const bool boomNeeded = mounting != bs::design::kNonMetal.index;
  const struct {
    int box;
    const char* message;
  } kChecks[] = {
      {kYOReflectorBox, kReflectorLengthMissing},     {kYOBoomBox, kBoomDiameterMissing},
      {kYODipoleDiamBox, kDipoleDiameterMissing},     {kYODipoleLengthBox, kDipoleLengthMissing},
      {kYOElementDiamBox, kReflectorDiameterMissing},
  };
  for (const auto& check : kChecks) {
    if (!checked(check.box) || (check.box == kYOBoomBox && !boomNeeded)) continue;
    if (EmptyOrZero(state.YOText[check.box])) return {&RowOf(YOBoxes(), check.box), check.message};
  }
  return {};
}

EstimateOutcome RunEstimate(State& state) {
  const double dd = YOBoxNumber(state, kYODipoleDiamBox);
  const double ld = YOBoxNumber(state, kYODipoleLengthBox);
  const double lr = YOBoxNumber(state, kYOReflectorBox);
  const double de = YOBoxNumber(state, kYOElementDiamBox);
  const double boom = YOBoxNumber(state, kYOBoomBox);
  std::int32_t item = -1;
  bs::TryStrToInt(state.YOFreqFromText, item);
  std::int32_t mounting = -1;
  bs::TryStrToInt(state.YOBoomMountText, mounting);
  const BoxRow& lengthRow =
      RowOf(YOBoxes(), item == kFromReflector ? kYOReflectorBox : kYODipoleLengthBox);
  // The walk starts from the typed length: a fault of the search names the length's box.
  return Reading(lengthRow, [&]() -> EstimateOutcome {
    switch (item) {
      case kFromSingleDipole:
        return {EstimateAction::kEstimated, EstimateFromDipole(state, ld, dd)};
      case kFromFoldedDipole:
        return {EstimateAction::kEstimated,
                EstimateFromDipole(state, bs::design::SingleFromFoldedDipole(ld), dd)};
      case kUseFrequencyEstimate:
        return {EstimateAction::kFrequencyEditable, {}};
      default:
        if (item != kFromReflector || !(lr > 0) || !(de > 0)) return {};
        return {EstimateAction::kEstimated, EstimateFromReflector(state, lr, de, boom, mounting)};
    }
  });
}

}  // namespace bs::exporting
