#include "core/design/ElementFormulas.h"

#include "core/platform/Arith.h"

namespace bs::design {

double FullBoomCorrection(double b) {
  const double c = bs::ToDouble(12.0L * b * b + 0.15L * b);
  if (0.666L * b < c) return bs::ToDouble(0.666L * b);
  return c;
}

double BoomCorrection(double b, const Mounting& mounting) {
  const double c = FullBoomCorrection(b);
  if (mounting.kind == MountingKind::Insulated) return bs::ToDouble(c / 2.0L);
  return c;
}

double EstimateBoomCorrection(double b, const Mounting& mounting) {
  if (!(b > 0) || mounting.kind == MountingKind::NonMetal) return 0;
  double c = bs::ToDouble(12.0L * b * b + 0.15L * b);
  if (mounting.kind == MountingKind::Insulated)
    c = bs::ToDouble((12.0L * b * b + 0.15L * b) / 2.0L);
  if (0.666 * b < c) c = bs::ToDouble(0.666L * b);
  return c;
}

double DipoleLengthRatio(long double r) {
  const long double thinness = bs::Exp(-0.014891L * bs::Ln(r));
  return bs::ToDouble((0.4777L - 1.0522L * r + 0.43363L * thinness) / 2.0L);
}

long double ReflectorDenominator(long double x) {
  return 186.8769L * bs::Ln(bs::Divide(2.0L, x)) - 320.0L;
}

long double ReflectorLengthRatio(long double x, long double c) {
  const long double shortening = bs::Divide(20.0L, ReflectorDenominator(x));
  return 0.5L * (1.0L - shortening) + c;
}

long double FoldedFromSingleDipole(long double single) {
  return single * 1.02L;
}

double SingleFromFoldedDipole(double folded) {
  return bs::ToDouble(folded * 100.0L / 102.0L);
}

}  // namespace bs::design
