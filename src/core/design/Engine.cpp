#include "core/design/Engine.h"

#include "core/design/Constants.h"
#include "core/design/ElementFormulas.h"
#include "core/design/Entry.h"
#include "core/design/FoldedDipole.h"
#include "core/design/ReportText.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"

namespace bs::design {

namespace {

// The entry box each value of the calculation comes from: an arithmetic fault at a step names
// the box of the value that step reads.
const BoxRow& FreqRow() {
  return DesignRow(kFreqBox);
}
const BoxRow& ElementRow(const bs::YagiVar::State& s) {
  return DesignRow(ElementSizeBox(s.ElementShape));
}
const BoxRow& DipoleRow(const bs::YagiVar::State& s) {
  return DesignRow(DipoleSizeBox(s.DipoleShape));
}

void ClearDirectorTables(bs::YagiVar::State& s) {
  s.DirLength.fill(0);
  s.DirSpacing.fill(0);
  s.DirPosition.fill(0);
}

// A director thicker than a thirtieth of its length works poorly. The check runs with the
// director number the previous calculation left behind.
void CheckThickness(bs::YagiVar::State& s, Report& report) {
  const double d = s.ElementDiam;
  s.DirectorLength = bs::ToDouble(CalcDirLength(s, d) + s.BoomCorrection);
  if (30.0L * d > s.DirectorLength) report.Notice(kThicknessWarning);
}

void PlaceDirector(bs::YagiVar::State& s, Report& report, int n) {
  s.DirectorNumber = n;
  const long double length =
      Reading(ElementRow(s), [&] { return CalcDirLength(s, s.ElementDiam); });
  s.DirectorLength = bs::ToDouble((length + s.BoomCorrection) * s.Wavelength);
  s.DirectorSpacing = bs::ToDouble(DirectorSpacingFactor(n) * s.Wavelength);
  report.Append(DirectorCells(n, s.DirectorLength, s.DirectorSpacing));
  s.BoomLength = bs::ToDouble(s.BoomLength + s.DirectorSpacing);
  s.DirSpacing[n] = s.DirectorSpacing;
  report.Append(BoomPositionCell(s.BoomLength));
  report.Append(ITCell(ElementIT(s, s.DirectorLength)));
  s.DirectorGain = bs::ToDouble(BoomGain(s, s.BoomLength - kBoomOverhang));
  report.Append(GainCells(s.DirectorGain));
  s.DirLength[n] = s.DirectorLength;
  s.DirPosition[n] = s.BoomLength - kBoomOverhang;
}

}  // namespace

void Yagidimensions(bs::YagiVar::State& s, Report& report) {
  Reading(FreqRow(),
          [&] { s.Wavelength = bs::ToDouble(bs::Divide(kDesignLightSpeed, s.DesignFreq)); });
  const Mounting& mounting = MountingFromCode(s.BoomMount);
  if (!mounting.ThroughMetalBoom()) s.BoomSize = 0;
  report.Set(HeadingBlock(s));
  Reading(DesignRow(kBoomBox), [&] {
    s.BoomSize = bs::ToDouble(bs::Divide(s.BoomSize, s.Wavelength));
    s.BoomCorrection = BoomCorrection(s.BoomSize, mounting);
  });
  Reading(ElementRow(s),
          [&] { s.ElementDiam = bs::ToDouble(bs::Divide(s.ElementDiam, s.Wavelength)); });
  Reading(DipoleRow(s), [&] { CalcDipoles(s); });
  s.ReflectorLength = Reading(ElementRow(s), [&] { return CalcReflector(s); });
  Reading(FreqRow(), [&] { s.DipoleSpacing = bs::ToDouble(0.2L * s.Wavelength); });
  report.Append(ReflectorBlock(s));
  report.Append(RadiatorBlock(s));
  report.Append(DirectorTableHeading());
  Reading(FreqRow(), [&] { CalcDirector(s, report); });
  report.Append("\r\n");
  report.Append(CommentsBlock(s));
  if (s.CoaxName.find("USER") != std::string::npos) s.CoaxName = "coax";
  if (VelocityFactorUsable(s.VelocityFactor)) report.Append(BalunLine(s));
  FoldedDipoleDetails(s, report);
}

void CalcDirector(bs::YagiVar::State& s, Report& report) {
  ClearDirectorTables(s);
  const std::int32_t n = s.NumDirectors;
  // The tables hold 100 directors; nothing may write past them.
  if (n > bs::YagiVar::kMaxDirectors) Refuse({&DesignRow(kDirectorsBox), kTooManyDirectors});
  s.BoomLength = bs::ToDouble(s.DipoleSpacing + kBoomOverhang);
  Reading(ElementRow(s), [&] { CheckThickness(s, report); });
  for (int i = 1; i <= n; ++i) PlaceDirector(s, report, i);
}

double CalcDirLength(const bs::YagiVar::State& s, double d) {
  const long double taper = bs::Exp(-0.07586L * s.DirectorNumber);
  const long double upper = 0.007344L + 0.1794L * bs::Power(d, 0.1996L);
  const long double lower = 0.5179L - 0.4328L * bs::Power(d, 0.2078L);
  return bs::ToDouble(upper * taper + lower);
}

double CalcDipoleLength(const bs::YagiVar::State& s, double diameter) {
  return DipoleLengthRatio(bs::Divide(diameter, s.Wavelength));
}

void CalcDipoles(bs::YagiVar::State& s) {
  const long double single = CalcDipoleLength(s, s.DipoleDiam);
  s.SingleDipoleLength = bs::ToDouble(single * s.Wavelength);
  // A folded dipole mounted like the directors gets their boom correction too.
  long double folded = s.SingleDipoleLength;
  if (s.DipoleMount == 0) folded += s.BoomCorrection * static_cast<long double>(s.Wavelength);
  s.FoldedDipoleLength = bs::ToDouble(FoldedFromSingleDipole(folded));
}

double CalcReflector(const bs::YagiVar::State& s) {
  const long double ratio = ReflectorLengthRatio(s.ElementDiam, s.BoomCorrection);
  const long double wavelength = bs::Divide(kElementFitLightSpeed, s.DesignFreq);
  return bs::ToDouble(ratio * wavelength);
}

long double ElementIT(const bs::YagiVar::State& s, double length) {
  return bs::Checked(bs::RoundToEven(length) / 2.0L - s.BoomSizeEntered / 2.0L);
}

long double BoomGain(const bs::YagiVar::State& s, long double distance) {
  return bs::calculators::GainVK3AUU(bs::Divide(distance, s.Wavelength));
}

long double LengthTolerance(const bs::YagiVar::State& s) {
  return 0.003L * s.Wavelength;
}

long double DirectorSpacingFactor(int n) {
  static constexpr long double kSpacing[] = {0.075L, 0.18L,  0.215L, 0.25L,  0.28L,  0.30L, 0.315L,
                                             0.33L,  0.345L, 0.36L,  0.375L, 0.385L, 0.39L, 0.395L};
  if (n >= 15) return 0.4L;
  if (n < 1) return kSpacing[0];
  return kSpacing[n - 1];
}

}  // namespace bs::design
