#pragma once
// The builder's sheet's content: every figure and text of it, ready to lay out. The Qt painter
// (src/sheet) only places these on pages; the command line prints the cut plan and the boom
// marking as text.
#include <optional>
#include <string>
#include <vector>

#include "core/state/YagiVar.h"
#include "core/workshop/Bending.h"
#include "core/workshop/Elements.h"
#include "core/workshop/WorkshopEntries.h"

namespace bs::workshop {

// A table of texts; a column is right-aligned when it holds figures.
struct SheetTable {
  std::vector<std::string> headings;
  std::vector<bool> rightAligned;
  std::vector<std::vector<std::string>> rows;
};

struct RodPlanText {
  std::string heading;  // "Directors and reflector: round 6 mm rod"
  std::string summary;  // pieces, cost and how the plan was found
  SheetTable cuts;      // one row per element, the piece's figures on its first row
};

struct BuildersSheet {
  std::string title;
  std::vector<std::string> summary;  // the design's entries and estimates
  std::vector<std::string> entries;  // the workshop's entries
  std::vector<WorkshopElement> elements;
  SheetTable elementTable;
  std::vector<std::string> elementNotes;
  double boomLength = 0;
  std::vector<RodKind> rods;
  std::vector<RodPlanText> rodPlans;
  std::optional<BendingPlan> bending;  // a folded dipole only
  SheetTable bendingTable;
  std::string bendingDistances;  // the report's distances in one line
  std::string balun;             // empty without a usable coax
  std::vector<std::string> checklist;
  Paper paper = Paper::kA4;
  std::string footer;
};

// The sheet of a designed state (after Yagidimensions) for the entries. Refuses, naming the
// stock box, an element longer than every stock length.
BuildersSheet MakeBuildersSheet(const bs::YagiVar::State& designed, const WorkshopEntries& entries,
                                SearchBound bound = {});

// The sheet's texts of the figures it lays out.
std::string BoomScaleText(int denominator);                // "Scale 1:20"
std::string BoomMarkText(const WorkshopElement& element);  // "D3  1234.5"
std::string BoomEndText(double fromRear);                  // "2000" at the end of a drawn row
std::string ScaleBarText();                                // "100 mm"
std::string TemplateText(TemplateFit fit, double tipToTip);
std::string PlanQualityText(PlanQuality quality);

// A table as lines of text, columns two spaces apart, LF line ends.
std::string TableText(const SheetTable& table);
// The command line's text: the cut plan of every rod kind, and the boom marking.
std::string CutPlanText(const BuildersSheet& sheet);
std::string MarkingText(const BuildersSheet& sheet);

}  // namespace bs::workshop
