#include "core/workshop/Sheet.h"

#include <algorithm>
#include <map>

#include "core/Version.h"
#include "core/design/DesignValues.h"
#include "core/design/Engine.h"
#include "core/design/Entry.h"
#include "core/design/ReportText.h"
#include "core/platform/Numbers.h"

namespace bs::workshop {

namespace {

// Characters, not bytes, so a column of typed texts lines up.
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Mm(long double value) {
  return bs::FormatFixed(value, 15, 1);
}
std::string WholeMm(long double value) {
  return bs::FormatFixed(value, 6, 0);
}

// The report's lines without their ends and without empty ones.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Summary(const bs::YagiVar::State& s) {
  std::vector<std::string> lines = Lines(bs::design::HeadingBlock(s));
  lines.erase(lines.begin());  // the program's title
  lines.push_back("Gain estimate " + bs::FormatFixed(s.DirectorGain, 7, 1) + " dBd (" +
                  bs::FormatFixed(bs::design::GainDbi(s.DirectorGain), 7, 1) +
                  " dBi), estimated 3 dB beamwidth " +
                  bs::FormatFixed(bs::design::BeamWidth(s.DirectorGain), 6, 0) + " deg");
  lines.push_back("Boom " + WholeMm(bs::design::TotalBoomLength(s)) +
                  " mm long including two overhangs of 30 mm; tolerance for element lengths "
                  "+/- " +
                  WholeMm(bs::design::LengthTolerance(s)) + " mm");
  return lines;
}

std::string StockText(const StockLength& stock) {
  std::string text = bs::FormatGeneral(stock.length) + " mm";
  if (stock.price) text += " at " + bs::FormatFixed(*stock.price, 15, 2);
  return text;
}

std::vector<std::string> EntryLines(const WorkshopEntries& e) {
  std::string stock;
  for (const StockLength& s : e.stock) stock += (stock.empty() ? "" : ", ") + StockText(s);
  return {"Stock lengths " + stock, "Saw kerf " + bs::FormatGeneral(e.kerf) +
                                        " mm, end allowance per cut " +
                                        bs::FormatGeneral(e.allowance) + " mm, hole clearance " +
                                        bs::FormatGeneral(e.clearance) + " mm"};
}

SheetTable ElementTable(const std::vector<WorkshopElement>& elements) {
  SheetTable t;
  t.headings = {"Element",    "Length",  "+/-", "Cut", "From rear",
                "From front", "Spacing", "IT",  "Hole"};
  t.rightAligned = {false, true, true, true, true, true, true, true, true};
  for (const WorkshopElement& el : elements)
    t.rows.push_back({el.label, Mm(el.length), WholeMm(el.tolerance), Mm(el.cutLength),
                      Mm(el.fromRear), Mm(el.fromFront), el.spacing ? Mm(*el.spacing) : "",
                      Mm(el.insertTo), el.hole + (el.bushBore ? " bush" : "")});
  return t;
}

std::vector<std::string> ElementNotes(const bs::YagiVar::State& s,
                                      const std::vector<WorkshopElement>& elements) {
  std::vector<std::string> notes = {
      "All figures in mm. Length: tip to tip as the report gives it; the folded dipole is cut "
      "from one rod of the Cut length. Positions are the element centres on the boom.",
      "IT: from the element tip to the edge of the boom, for elements through the boom."};
  const bool bush = std::any_of(elements.begin(), elements.end(),
                                [](const WorkshopElement& el) { return el.bushBore; });
  if (bush)
    notes.push_back(
        "\"bush\": the figure is the bore of the insulating bush; drill the boom to the bush's "
        "outside diameter plus the clearance.");
  (void)s;
  return notes;
}

std::string PiecesText(const RodKind& kind, const WorkshopEntries& e) {
  std::map<int, int> count;
  for (const CutPiece& piece : kind.plan.pieces) ++count[piece.stock];
  std::string text;
  for (const auto& [stock, n] : count)
    text += (text.empty() ? "" : ", ") + std::to_string(n) + " x " + StockText(e.stock[stock]);
  std::string summary = std::to_string(kind.plan.pieces.size()) + " piece" +
                        (kind.plan.pieces.size() == 1 ? "" : "s") + " (" + text + ")";
  if (kind.plan.priced) summary += ", cost " + bs::FormatFixed(kind.plan.cost, 15, 2);
  return summary + ". " + PlanQualityText(kind.plan.quality);
}

SheetTable CutTable(const RodKind& kind, const std::vector<WorkshopElement>& elements,
                    const WorkshopEntries& e) {
  SheetTable t;
  t.headings = {"Piece", "Stock", "Element", "Cut length", "+/-", "Offcut"};
  t.rightAligned = {true, true, false, true, true, true};
  int number = 0;
  for (const CutPiece& piece : kind.plan.pieces) {
    ++number;
    bool first = true;
    for (int cut : piece.cuts) {
      const WorkshopElement& el = elements[kind.elements[cut]];
      t.rows.push_back({first ? std::to_string(number) : "",
                        first ? bs::FormatGeneral(e.stock[piece.stock].length) : "", el.label,
                        Mm(el.cutLength), WholeMm(el.tolerance), first ? Mm(piece.offcut) : ""});
      first = false;
    }
  }
  return t;
}

SheetTable BendingTable(const BendingPlan& plan) {
  SheetTable t;
  t.headings = {"Mark", "From end H", "On the rod"};
  t.rightAligned = {false, true, false};
  for (const BendMark& m : plan.marks)
    t.rows.push_back({std::string(1, m.point), WholeMm(m.fromH), m.what});
  return t;
}

std::string BendingDistances(const BendingPlan& plan) {
  const auto& g = plan.geometry;
  return "Report: total rod " + WholeMm(g.totalRod) + " mm, HI=GF " + WholeMm(g.hi) + ", HA=GE " +
         WholeMm(g.ha) + ", HB=GD " + WholeMm(g.hb) + ", HC=GC " + WholeMm(g.hc) + ", BC=CD " +
         WholeMm(g.bc) + ", gap HG " + WholeMm(plan.gap) + ", bend diameter " +
         WholeMm(plan.bendDiam) + " (inside), tip to tip " + WholeMm(plan.tipToTip) + " mm";
}

std::vector<std::string> Checklist(const bs::YagiVar::State& s, const BuildersSheet& sheet,
                                   const WorkshopEntries& e) {
  std::vector<std::string> list = {
      "Cut every element to its cut length and label it (R, DE, D1 ...) with tape; each must "
      "come within +/- " +
          WholeMm(bs::design::LengthTolerance(s)) + " mm of its length.",
      "Mark the boom from its rear end with one tape held at one zero; check the last mark "
      "against its position from the front end.",
      "Drill each hole square through the middle of the boom at its size in the table."};
  if (e.allowance > 0)
    list.insert(list.begin() + 1, "File the ends: the end allowance of " +
                                      bs::FormatGeneral(e.allowance) + " mm comes off here.");
  list.push_back("Centre each element: both tips stand IT from the edges of the boom.");
  if (sheet.bending)
    list.push_back(
        "Bend the folded dipole in the order of the bending plan, measuring from end "
        "H; then check " +
        WholeMm(sheet.bending->tipToTip) + " mm tip to tip.");
  if (!sheet.balun.empty()) list.push_back("Cut the balun loop to its length plus leads.");
  list.push_back("Before fitting, check every element once more against the element table.");
  return list;
}

}  // namespace

BuildersSheet MakeBuildersSheet(const bs::YagiVar::State& s, const WorkshopEntries& e,
                                SearchBound bound) {
  BuildersSheet sheet;
  sheet.title = "Builder's sheet: Zuzo for " + bs::FormatFixed(s.DesignFreq, 6, 2) + " MHz, " +
                std::to_string(std::max(0, s.NumDirectors)) + " directors";
  sheet.summary = Summary(s);
  sheet.entries = EntryLines(e);
  sheet.elements = WorkshopElements(s, e);
  sheet.elementTable = ElementTable(sheet.elements);
  sheet.elementNotes = ElementNotes(s, sheet.elements);
  sheet.boomLength = static_cast<double>(bs::design::TotalBoomLength(s));
  sheet.rods = PlanRods(s, sheet.elements, e, bound);
  for (const RodKind& kind : sheet.rods)
    sheet.rodPlans.push_back(
        {kind.title + ": " + kind.section, PiecesText(kind, e), CutTable(kind, sheet.elements, e)});
  if (e.driven == DrivenRod::kFolded) {
    sheet.bending = FoldedBendingPlan(s);
    sheet.bendingTable = BendingTable(*sheet.bending);
    sheet.bendingDistances = BendingDistances(*sheet.bending);
  }
  if (bs::design::VelocityFactorUsable(s.VelocityFactor)) {
    const auto lines = Lines(bs::design::BalunLine(s));
    sheet.balun = lines.empty() ? std::string() : lines.front();
  }
  sheet.checklist = Checklist(s, sheet, e);
  sheet.paper = e.paper;
  sheet.footer = std::string("Beamsmith ") + bs::kVersion;
  return sheet;
}

std::string BoomScaleText(int denominator) {
  return "Scale 1:" + std::to_string(denominator);
}

std::string BoomMarkText(const WorkshopElement& element) {
  return element.label + "  " + Mm(element.fromRear);
}

std::string BoomEndText(double fromRear) {
  return bs::FormatFixed(fromRear, 15, 0);
}

std::string ScaleBarText() {
  return bs::FormatGeneral(kScaleBarMm) + " mm: check this bar; if it is not " +
         bs::FormatGeneral(kScaleBarMm) + " mm long, the printer scaled the page";
}

std::string TemplateText(TemplateFit fit, double tipToTip) {
  const std::string turned = fit.down ? " It runs down the page." : "";
  if (fit.kind == TemplateKind::kWhole)
    return "Full-scale template: lay the bent dipole on it." + turned;
  if (fit.kind == TemplateKind::kHalf)
    return "Full-scale template of one half, from the centre line C to the tip E; turn the "
           "sheet over on the centre line for the other half." +
           turned;
  return "The folded dipole (" + WholeMm(tipToTip) +
         " mm tip to tip) does not fit the page: no full-scale template.";
}

std::string PlanQualityText(PlanQuality quality) {
  switch (quality) {
    case PlanQuality::kOptimal:
      return "No plan takes less.";
    case PlanQuality::kBestFound:
      return "Best plan found before the time bound; a better one may exist.";
    case PlanQuality::kFirstFitDecreasing:
      break;
  }
  return "First-fit-decreasing plan: the search reached its time bound; a better one may exist.";
}

std::string TableText(const SheetTable& t) {
  std::vector<std::size_t> widths(t.headings.size(), 0);
  const auto measure = [&](const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], Characters(row[c]));
  };
  measure(t.headings);
  for (const auto& row : t.rows) measure(row);
  const auto line = [&](const std::vector<std::string>& row) {
    std::string text;
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      const std::string pad(widths[c] - Characters(row[c]), ' ');
      if (c > 0) text += "  ";
      text += t.rightAligned[c] ? pad + row[c] : row[c] + (c + 1 < row.size() ? pad : "");
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  std::string text = line(t.headings);
  for (const auto& row : t.rows) text += line(row);
  return text;
}

std::string CutPlanText(const BuildersSheet& sheet) {
  std::string text = "CUT PLAN\n";
  for (const std::string& line : sheet.entries) text += line + "\n";
  for (const RodPlanText& plan : sheet.rodPlans)
    text += "\n" + plan.heading + "\n" + plan.summary + "\n" + TableText(plan.cuts);
  return text;
}

std::string MarkingText(const BuildersSheet& sheet) {
  std::string text = "BOOM MARKING\nBoom " + Mm(sheet.boomLength) + " mm\n";
  text += TableText(sheet.elementTable);
  for (const std::string& note : sheet.elementNotes) text += note + "\n";
  return text;
}

}  // namespace bs::workshop
