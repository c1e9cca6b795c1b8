#include "core/workshop/Bending.h"

namespace bs::workshop {

namespace {

// Room beside the template for the letters at its tips, and above and below it for the others
// and the centre line, mm.
constexpr double kRoomAlong = 5;
constexpr double kRoomAcross = 20;

}  // namespace

BendingPlan FoldedBendingPlan(const bs::YagiVar::State& s) {
  BendingPlan plan;
  plan.tipToTip = s.FoldedDipoleLength;
  plan.bendDiam = s.DipoleBendDiam;
  plan.gap = s.FeedGap;
  plan.geometry = bs::design::FoldedDipoleGeometry(plan.tipToTip, plan.bendDiam, plan.gap);
  const auto& g = plan.geometry;
  const double t = static_cast<double>(g.totalRod);
  const auto at = [](long double x) { return static_cast<double>(x); };
  plan.marks = {
      {'H', 0, "rod end at the feed gap"},
      {'I', at(g.hi), "start of the first bend"},
      {'A', at(g.ha), "tip, middle of the first bend"},
      {'B', at(g.hb), "end of the first bend"},
      {'C', at(g.hc), "centre of the rod, middle of the top"},
      {'D', t - at(g.hb), "start of the second bend"},
      {'E', t - at(g.ha), "tip, middle of the second bend"},
      {'F', t - at(g.hi), "end of the second bend"},
      {'G', t, "rod end at the feed gap"},
  };
  return plan;
}

TemplateFit TemplateFor(const BendingPlan& plan, double acrossMm, double downMm) {
  const double height = plan.bendDiam + kRoomAcross;
  for (const TemplateKind kind : {TemplateKind::kWhole, TemplateKind::kHalf}) {
    const double length = (kind == TemplateKind::kHalf ? plan.tipToTip / 2 : plan.tipToTip);
    if (length + kRoomAlong <= acrossMm && height <= downMm) return {kind, false};
    if (length + kRoomAlong <= downMm && height <= acrossMm) return {kind, true};
  }
  return {};
}

}  // namespace bs::workshop
