#pragma once
// The folded dipole from one straight rod: the report's bending distances as marks along the
// rod from its end H at the feed gap, in the order the rod meets them, and whether a full-scale
// template of the bent dipole fits the printable page.
#include <string>
#include <vector>

#include "core/design/FoldedDipole.h"
#include "core/state/YagiVar.h"

namespace bs::workshop {

struct BendMark {
  char point = 'H';  // the measuring point of the report's picture
  double fromH = 0;  // mm along the straight rod from the end H
  std::string what;  // what happens there
};

struct BendingPlan {
  double tipToTip = 0;  // F
  double bendDiam = 0;  // Db, measured inside the bends
  double gap = 0;       // G
  bs::design::FoldedGeometry geometry;
  std::vector<BendMark> marks;  // H, I, A, B, C, D, E, F, G
};
BendingPlan FoldedBendingPlan(const bs::YagiVar::State& designed);

// A full-scale template: the whole dipole when it fits the page, else the half from the centre
// line to one tip (turned over for the other half), else none; drawn across the page where it
// fits that way, else turned a quarter to run down the page.
enum class TemplateKind { kWhole, kHalf, kNone };
struct TemplateFit {
  TemplateKind kind = TemplateKind::kNone;
  bool down = false;  // the dipole's length runs down the page
};
// acrossMm, downMm: the room the page has for the template.
TemplateFit TemplateFor(const BendingPlan& plan, double acrossMm, double downMm);

// The bar printed beside the template to check that the printer did not scale the page.
inline constexpr double kScaleBarMm = 100;

}  // namespace bs::workshop
