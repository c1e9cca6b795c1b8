#pragma once
// The element table of the shared state as plain numbers, the way the .maa writer reads it.
//
// After a design calculation (bs::design::Yagidimensions) or the YO screen's "Make Mmana"
// (StoreTypedDimensions), the state holds DesignFreq, ReflectorLength, DipoleSpacing,
// SingleDipoleLength, DipoleDiam, ElementDiamMm, NumDirectors, DirLength[1..NumDirectors] and
// DirSpacing[1..NumDirectors]; a design also holds the folded dipole values FoldedBendSpan,
// FoldedTipToTip and FoldedBendDiam. ReadElementTable gathers them: every element is a straight
// rod across the boom, its position measured along the boom from the driven element (the
// reflector behind it at -DipoleSpacing, director k at DirSpacing[1] + ... + DirSpacing[k]).
//
// The design's lengths are for the mounting it was designed for (BoomMount). Modelling
// programs want the lengths on a non-metallic boom: NonMetalElementTable takes the boom
// correction off the reflector and directors exactly as the YO screen's "Convert" does.
#include <array>
#include <vector>

#include "core/state/YagiVar.h"

namespace bs::exporting {

// One element, all in mm.
struct Element {
  double position = 0;  // along the boom, from the driven element; the reflector is negative
  double length = 0;    // tip to tip
  double diameter = 0;
};

struct ElementTable {
  double freqMHz = 0;
  Element reflector;
  Element driven;                  // the single dipole
  std::vector<Element> directors;  // director 1 (nearest the driven element) first
};

// The table as it stands in the state (NumDirectors is clamped to 0..100).
ElementTable ReadElementTable(const bs::YagiVar::State& state);

// The boom correction of the last design calculation, in mm (0 for a non-metallic boom). It
// needs the state as Yagidimensions left it (BoomSize in wavelengths, Wavelength, DesignFreq).
double DesignBoomCorrectionMm(const bs::YagiVar::State& state);

// ReadElementTable with the reflector and director lengths converted from the design's
// mounting (BoomMount) to a non-metallic boom: less the mounting's share of the boom correction,
// not rounded (the YO conversion's whole millimetres are for typed lengths).
ElementTable NonMetalElementTable(const bs::YagiVar::State& state);

// True when the state holds folded dipole dimensions (a design calculation ran in this run).
bool HasFoldedDipole(const bs::YagiVar::State& state);

// A straight wire, coordinates and radius in metres: x along the boom (driven element at 0),
// y along the element, z across both.
struct Wire {
  double x1 = 0, y1 = 0, z1 = 0;
  double x2 = 0, y2 = 0, z2 = 0;
  double radius = 0;
};

// The folded dipole as it is bent, at boom position 0: the fed rod below (z = -(Db + d)), the
// rod above (z = 0), both F - Db long between the centres of the bends, then each end bend as
// kBendPieces straight chords of a semicircle whose centre line has the diameter Db + d (the
// report measures the bend diameter Db on the inside of a rod of diameter d).
inline constexpr int kBendPieces = 8;
std::vector<Wire> FoldedDipoleWires(const bs::YagiVar::State& state);

}  // namespace bs::exporting
