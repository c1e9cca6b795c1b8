#pragma once
// The DL6WU element formulas that more than one calculation uses: the boom correction, the
// dipole and reflector lengths in wavelengths and the folded dipole's extra length. The design,
// the boom-mounting conversion, the frequency estimate and the model writers all take them from
// here.
#include "core/design/Mounting.h"

namespace bs::design {

// The full boom correction in wavelengths for a boom b wavelengths across (elements bonded
// through it): the smaller of 12 b^2 + 0.15 b and 0.666 b.
double FullBoomCorrection(double b);
// The boom correction of an element of the given mounting: the full correction times the
// mounting's share (the design's rule: the cap applies before the share).
double BoomCorrection(double b, const Mounting& mounting);
// The frequency estimate's boom correction: the insulated share is taken before the cap, not
// after it as in the design, so that estimates keep the figures the estimate has always given.
double EstimateBoomCorrection(double b, const Mounting& mounting);

// A single dipole's length in wavelengths for a rod r wavelengths across.
double DipoleLengthRatio(long double r);
// A reflector's length in wavelengths for an element x wavelengths across with the boom
// correction c (in wavelengths). Raises bs::MathError for x of 0 or below and at the pole of the
// formula, an element about 0.36 wavelength thick.
long double ReflectorLengthRatio(long double x, long double c);
// The formula's denominator, 186.8769 ln(2 / x) - 320: it passes through 0 at the pole.
long double ReflectorDenominator(long double x);

// A folded dipole is 2 % longer than the single dipole of the same rod.
long double FoldedFromSingleDipole(long double single);
double SingleFromFoldedDipole(double folded);

}  // namespace bs::design
