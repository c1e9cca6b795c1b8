// "beamsmith-cli workshop": the cut plan and the boom marking of a design as text or JSON, and
// the builder's sheet as a PDF.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/commands/DesignFaults.h"
#include "cli/commands/DesignOptions.h"
#include "cli/commands/DesignRequest.h"
#include "core/workshop/Workshop.h"
#ifdef BEAMSMITH_CLI_PDF
#include "sheet/SheetPainter.h"
#endif

namespace bs::cli {

namespace {

using namespace bs::workshop;

inline constexpr const char* kNoPdf =
    "this beamsmith-cli was built without Qt and cannot paint a PDF";

// A stock entry typed with the locale's separator in its length and price.
std::string StockBoxText(const std::string& typed) {
  const auto colon = typed.find(kPriceSeparator);
  if (colon == std::string::npos) return BoxText(typed);
  return BoxText(typed.substr(0, colon)) + kPriceSeparator + BoxText(typed.substr(colon + 1));
}

Json ElementJson(const WorkshopElement& el) {
  return Json{{"label", el.label},
              {"lengthMm", el.length},
              {"rodMm", el.rodLength},
              {"cutMm", el.cutLength},
              {"toleranceMm", el.tolerance},
              {"fromRearMm", el.fromRear},
              {"fromFrontMm", el.fromFront},
              {"spacingMm", el.spacing ? Json(*el.spacing) : Json(nullptr)},
              {"insertToMm", static_cast<double>(el.insertTo)},
              {"hole", el.hole},
              {"bushBore", el.bushBore}};
}

const char* QualityWord(PlanQuality quality) {
  switch (quality) {
    case PlanQuality::kOptimal:
      return "optimal";
    case PlanQuality::kBestFound:
      return "bestFound";
    case PlanQuality::kFirstFitDecreasing:
      break;
  }
  return "firstFitDecreasing";
}

Json RodJson(const RodKind& kind, const BuildersSheet& sheet, const WorkshopEntries& e) {
  Json pieces = Json::array();
  for (const CutPiece& piece : kind.plan.pieces) {
    Json cuts = Json::array();
    for (int cut : piece.cuts) cuts.push_back(sheet.elements[kind.elements[cut]].label);
    const StockLength& stock = e.stock[piece.stock];
    pieces.push_back(Json{{"stockMm", stock.length},
                          {"price", stock.price ? Json(*stock.price) : Json(nullptr)},
                          {"cuts", cuts},
                          {"usedMm", piece.used},
                          {"offcutMm", piece.offcut}});
  }
  return Json{{"title", kind.title},
              {"section", kind.section},
              {"plan", QualityWord(kind.plan.quality)},
              {"cost", kind.plan.cost},
              {"stockUsedMm", kind.plan.stockUsed},
              {"pieces", pieces}};
}

Json BendingJson(const BuildersSheet& sheet) {
  if (!sheet.bending) return nullptr;
  Json marks = Json::array();
  for (const BendMark& m : sheet.bending->marks)
    marks.push_back(
        Json{{"point", std::string(1, m.point)}, {"fromHMm", m.fromH}, {"what", m.what}});
  return Json{{"totalRodMm", static_cast<double>(sheet.bending->geometry.totalRod)},
              {"marks", marks}};
}

class WorkshopCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    AddDesignEntryOptions(app, request_);
    app.add_option("--stock", stock_, OptionHelp(WorkshopRow(kStockBox)) + " (1000)");
    for (WorkshopBox box : {kKerfBox, kAllowanceBox, kClearanceBox})
      AddBoxOption(app, WorkshopRow(box), texts_);
    AddChoiceOption(app, RowOf(WorkshopChoices(), kDrivenGroup),
                    [this](int item) { picks_.driven = item; });
    AddChoiceOption(app, RowOf(WorkshopChoices(), kPaperGroup),
                    [this](int item) { picks_.paper = item; });
    app.add_option("--pdf", pdf_, "Write the builder's sheet to this PDF file");
    app.add_flag("--json", request_.json,
                 "Print the elements, cut plans and bending marks as JSON");
    app.footer(DesignEntryFooter());
  }

  int Run(std::ostream& out, std::ostream& err) override {
    if (const auto conflict = RequestConflict(request_)) throw UsageError(*conflict);
    if (!stock_.empty()) {
      std::string text;
      for (const std::string& typed : stock_)
        text += (text.empty() ? "" : std::string(1, kStockSeparator)) + StockBoxText(typed);
      texts_[kStockBox] = text;
    }
    // Every entry is checked before anything is planned or written.
    const WorkshopEntries entries = ReadWorkshopEntries(texts_, picks_);
    const DesignOutcome outcome = RunDesignNamingFaults(request_, err);
    const BuildersSheet sheet = MakeBuildersSheet(outcome.results, entries);
#ifndef BEAMSMITH_CLI_PDF
    if (pdf_) throw bs::Error("--pdf: " + std::string(kNoPdf));
#else
    if (pdf_) WithFileOption("--pdf", [&] { bs::sheet::WriteSheetPdf(*pdf_, sheet); });
#endif
    if (request_.json)
      PrintJson(out, SheetJson(sheet, entries));
    else if (!pdf_)
      out << CutPlanText(sheet) << '\n' << MarkingText(sheet);
    return kExitOk;
  }

 private:
  Json SheetJson(const BuildersSheet& sheet, const WorkshopEntries& entries) const {
    Json json = Json::object();
    AddBoxJson(json, WorkshopBoxes(), texts_);
    json["dipole"] = entries.driven == DrivenRod::kFolded ? "folded" : "single";
    json["paper"] = entries.paper == Paper::kLetter ? "letter" : "a4";
    json["boomLengthMm"] = sheet.boomLength;
    Json elements = Json::array();
    for (const WorkshopElement& el : sheet.elements) elements.push_back(ElementJson(el));
    json["elements"] = elements;
    Json rods = Json::array();
    for (const RodKind& kind : sheet.rods) rods.push_back(RodJson(kind, sheet, entries));
    json["rods"] = rods;
    json["bending"] = BendingJson(sheet);
    return json;
  }

  DesignRequest request_;
  BoxTexts texts_ = StartTexts(WorkshopBoxes());
  std::vector<std::string> stock_;
  WorkshopPicks picks_ = StartPicks();
  std::optional<std::string> pdf_;
};

const Registration kWorkshop{"workshop",
                             "Cut plan, boom marking and the builder's sheet (PDF) of a design",
                             [] { return std::make_unique<WorkshopCommand>(); }};

}  // namespace

}  // namespace bs::cli
