#include "core/export/ElementTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/design/Mounting.h"
#include "core/export/YOconversion.h"

namespace bs::exporting {

using bs::YagiVar::State;

ElementTable ReadElementTable(const State& s) {
  ElementTable table;
  table.freqMHz = s.DesignFreq;
  table.reflector = {-s.DipoleSpacing, s.ReflectorLength, s.ElementDiamMm};
  table.driven = {0, s.SingleDipoleLength, s.DipoleDiam};
  const int n = std::clamp(s.NumDirectors, 0, bs::YagiVar::kMaxDirectors);
  double position = 0;
  for (int k = 1; k <= n; ++k) {
    position += s.DirSpacing[k];
    table.directors.push_back({position, s.DirLength[k], s.ElementDiamMm});
  }
  return table;
}

double DesignBoomCorrectionMm(const State& s) {
  const double boomMm = s.BoomSize * s.Wavelength;
  if (boomMm <= 0) return 0;
  return bs::YOconversion::BoomCorrectionMm(boomMm, s.DesignFreq);
}

ElementTable NonMetalElementTable(const State& s) {
  ElementTable table = ReadElementTable(s);
  const bs::design::Mounting& from = bs::design::MountingFromCode(s.BoomMount);
  if (!from.ThroughMetalBoom()) return table;
  // Less the mounting's share of the correction, not rounded: the model is the antenna as
  // designed, whichever way its lengths were entered.
  const double c = DesignBoomCorrectionMm(s) * from.correctionShare;
  const auto convert = [&](Element& e) {
    if (e.length > 0) e.length -= c;
  };
  convert(table.reflector);
  for (Element& e : table.directors) convert(e);
  return table;
}

bool HasFoldedDipole(const State& s) {
  return s.FoldedTipToTip != 0 || s.FoldedBendSpan != 0 || s.FoldedBendDiam != 0;
}

std::vector<Wire> FoldedDipoleWires(const State& s) {
  const double half = s.FoldedBendSpan / 2000;                     // bend centre from the middle
  const double radius = (s.FoldedBendDiam + s.DipoleDiam) / 2000;  // of the bend's centre line
  const double wire = s.DipoleDiam / 2000;
  std::vector<Wire> wires = {{0, -half, -2 * radius, 0, half, -2 * radius, wire},
                             {0, -half, 0, 0, half, 0, wire}};
  // Each bend runs from the top rod's end round the outside to the fed rod's end.
  for (const double side : {-1.0, 1.0}) {
    const auto point = [&](int i) {
      const double angle = std::numbers::pi * i / kBendPieces;
      return std::pair{side * (half + radius * std::sin(angle)),
                       -radius + radius * std::cos(angle)};
    };
    for (int i = 0; i < kBendPieces; ++i) {
      const auto [y1, z1] = point(i);
      const auto [y2, z2] = point(i + 1);
      wires.push_back({0, y1, z1, 0, y2, z2, wire});
    }
  }
  return wires;
}

}  // namespace bs::exporting
