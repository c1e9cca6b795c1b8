#include "core/workshop/Elements.h"

#include <algorithm>
#include <cmath>

#include "core/design/DesignValues.h"
#include "core/design/Engine.h"
#include "core/design/FoldedDipole.h"
#include "core/design/Mounting.h"
#include "core/platform/Numbers.h"

namespace bs::workshop {

namespace {

// A cross-section as typed on the entry screen: its metal shape and its sizes.
struct Section {
  int shape = 0;  // 0 round, 1 square, 2 flat
  std::string diameter, width, thickness;
};

Section ElementSection(const bs::YagiVar::State& s) {
  return {s.ElementShape, s.ElementDiamText, s.ElementWidthText, s.ElementThickText};
}
Section DipoleSection(const bs::YagiVar::State& s) {
  return {s.DipoleShape, s.DipoleDiamText, s.DipoleWidthText, s.DipoleThickText};
}

long double SizeOf(const std::string& text) {
  long double value = 0;
  return bs::TryStrToFloat(text, value) ? value : 0;
}

bool SameSection(const Section& a, const Section& b) {
  if (a.shape != b.shape) return false;
  if (a.shape == 0) return SizeOf(a.diameter) == SizeOf(b.diameter);
  if (a.shape == 1) return SizeOf(a.width) == SizeOf(b.width);
  return SizeOf(a.width) == SizeOf(b.width) && SizeOf(a.thickness) == SizeOf(b.thickness);
}

// In the words of the report's materials guide.
std::string SectionName(const Section& x) {
  if (x.shape == 1) return "square section " + x.width + " mm";
  if (x.shape == 2) return "flat section " + x.width + " mm by " + x.thickness + " mm";
  return "round " + x.diameter + " mm rod";
}

std::string Mm(long double value) {
  return bs::FormatFixed(value, 15, 1);
}

// The hole (or bush bore) that takes the section with the clearance.
std::string HoleFor(const Section& x, double clearance) {
  if (x.shape == 1) return Mm(SizeOf(x.width) + clearance) + " square";
  if (x.shape == 2)
    return Mm(SizeOf(x.width) + clearance) + " x " + Mm(SizeOf(x.thickness) + clearance);
  return Mm(SizeOf(x.diameter) + clearance);
}

WorkshopElement Element(const bs::YagiVar::State& s, const WorkshopEntries& e, std::string label,
                        double length, double rod, double fromRear) {
  WorkshopElement el;
  el.label = std::move(label);
  el.length = length;
  el.rodLength = rod;
  el.cutLength = rod + e.allowance;
  el.tolerance = static_cast<double>(bs::design::LengthTolerance(s));
  el.fromRear = fromRear;
  el.fromFront = static_cast<double>(bs::design::TotalBoomLength(s) - fromRear);
  el.insertTo = bs::design::ElementIT(s, length);
  const bool insulated =
      bs::design::MountingFromCode(s.BoomMount).kind == bs::design::MountingKind::Insulated;
  el.hole = HoleFor(ElementSection(s), e.clearance);
  el.bushBore = insulated;
  return el;
}

WorkshopElement DrivenElement(const bs::YagiVar::State& s, const WorkshopEntries& e) {
  const bool folded = e.driven == DrivenRod::kFolded;
  const double length = folded ? s.FoldedDipoleLength : s.SingleDipoleLength;
  const double rod =
      folded ? static_cast<double>(bs::design::MaterialsGuideLengths(s).foldedDipole) : length;
  WorkshopElement el =
      Element(s, e, "DE", length, rod, static_cast<double>(bs::design::DipoleBoomPosition(s)));
  el.spacing = s.DipoleSpacing;
  el.hole = HoleFor(DipoleSection(s), e.clearance);
  // Mounted like the parasitic elements it takes their mounting; else it sits insulated.
  if (s.DipoleMount == 1) el.bushBore = true;
  el.driven = true;
  return el;
}

}  // namespace

std::vector<WorkshopElement> WorkshopElements(const bs::YagiVar::State& s,
                                              const WorkshopEntries& e) {
  std::vector<WorkshopElement> elements;
  elements.push_back(
      Element(s, e, "R", s.ReflectorLength, s.ReflectorLength, bs::design::kBoomOverhang));
  elements.push_back(DrivenElement(s, e));
  for (const bs::design::DirectorValues& d : bs::design::DirectorTable(s)) {
    WorkshopElement el =
        Element(s, e, "D" + std::to_string(d.number), d.length, d.length, d.boomPosition);
    el.spacing = d.spacing;
    elements.push_back(std::move(el));
  }
  return elements;
}

std::vector<RodKind> PlanRods(const bs::YagiVar::State& s,
                              const std::vector<WorkshopElement>& elements,
                              const WorkshopEntries& e, SearchBound bound) {
  const bool together = SameSection(ElementSection(s), DipoleSection(s));
  std::vector<RodKind> kinds;
  kinds.push_back({together ? "Directors, reflector and driven element" : "Directors and reflector",
                   SectionName(ElementSection(s)),
                   {},
                   {}});
  if (!together) kinds.push_back({"Driven element", SectionName(DipoleSection(s)), {}, {}});
  double longest = 0;
  for (const StockLength& stock : e.stock) longest = std::max(longest, stock.length);
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const WorkshopElement& el = elements[i];
    if (el.cutLength > longest)
      Refuse({&WorkshopRow(kStockBox), el.label + " (cut length " + Mm(el.cutLength) +
                                           " mm) is longer than every stock length"});
    kinds[el.driven && !together ? 1 : 0].elements.push_back(i);
  }
  for (RodKind& kind : kinds) {
    std::vector<double> cuts;
    for (int i : kind.elements) cuts.push_back(elements[i].cutLength);
    kind.plan = PlanCuts(cuts, e.stock, e.kerf, bound);
  }
  return kinds;
}

BoomDrawing BoomDrawingFor(const std::vector<WorkshopElement>& elements, double boomLength,
                           double rowWidthMm, double labelPitchMm) {
  static constexpr int kScales[] = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000};
  constexpr int kMostRows = 6;
  double closest = boomLength;
  for (std::size_t i = 1; i < elements.size(); ++i)
    closest = std::min(closest, std::abs(elements[i].fromRear - elements[i - 1].fromRear));
  const auto rowsAt = [&](int scale) { return std::ceil(boomLength / scale / rowWidthMm); };
  BoomDrawing drawing;
  drawing.denominator = 0;
  // The fewest rows at which the labels stand clear; else the largest drawing in six rows.
  for (int scale : kScales)
    if (rowsAt(scale) <= kMostRows && closest / scale >= labelPitchMm) drawing.denominator = scale;
  for (int scale : kScales) {
    if (drawing.denominator != 0) break;
    if (rowsAt(scale) <= kMostRows) drawing.denominator = scale;
  }
  if (drawing.denominator == 0) drawing.denominator = kScales[std::size(kScales) - 1];
  const double perRow = rowWidthMm * drawing.denominator;
  for (double from = 0; from < boomLength; from += perRow)
    drawing.rows.emplace_back(from, std::min(boomLength, from + perRow));
  return drawing;
}

}  // namespace bs::workshop
