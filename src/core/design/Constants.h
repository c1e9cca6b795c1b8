#pragma once
// The constants the formulas were fitted with. A free-space wavelength in mm is a constant over
// the frequency in MHz; each formula keeps the constant it was fitted with, so the figures it
// prints stay those its users know.
namespace bs::design {

// The design's wavelength: element spacing, the balun loop, the boom correction, the
// quarter-wave line and the NEC-2 model.
inline constexpr long double kDesignLightSpeed = 299792.0L;
// The reflector and element-length formulas, the frequency estimate and the .maa elements.
inline constexpr long double kElementFitLightSpeed = 299793.0L;
// The gain and stacking calculators' round figure.
inline constexpr long double kCalculatorLightSpeed = 300000.0L;

// dBi over dBd: the report's gain columns and estimates.
inline constexpr long double kReportDbiOverDbd = 2.15L;
// dBi over dBd in the beamwidth and stacking rules.
inline constexpr long double kRuleDbiOverDbd = 2.14L;

}  // namespace bs::design
