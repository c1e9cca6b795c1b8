// "beamsmith-cli rods": the impedance of two parallel rods, or the rod size or separation that
// gives an impedance; the result box text and the range warning.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Impedance.h"

namespace bs::cli {

namespace {

using bs::calculators::kRodImpedanceBox;
using bs::calculators::kRodSectionBox;
using bs::calculators::kRodSpacingBox;
using bs::calculators::RodBoxes;
using bs::calculators::RodShape;
using bs::calculators::RodUnknown;

const char* UnknownName(RodUnknown unknown) {
  switch (unknown) {
    case RodUnknown::CrossSection:
      return "diameter";
    case RodUnknown::Separation:
      return "spacing";
    case RodUnknown::Impedance:
      break;
  }
  return "impedance";
}

class RodsCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("--shape", shape_, "Section of the rods (round)")
        ->transform(
            CLI::CheckedTransformer(std::map<std::string, RodShape>{{"round", RodShape::Round},
                                                                    {"square", RodShape::Square}},
                                    CLI::ignore_case));
    AddBoxOptions(app, RodBoxes(), texts_);
    app.add_flag("--json", json_, "Print the values as JSON");
    app.footer("Give exactly two of --diameter, --spacing and --impedance; the third is found.");
  }

  int Run(std::ostream& out, std::ostream&) override {
    const RodUnknown unknown = Unknown();
    const auto r = bs::calculators::CalculateRods(unknown, shape_, texts_);
    if (json_) {
      Json json{{"shape", shape_ == RodShape::Round ? "round" : "square"},
                {"find", UnknownName(unknown)}};
      AddBoxJson(json, RodBoxes(), texts_);
      json.update(Json{{"result", r.value ? Json(static_cast<double>(*r.value)) : Json(nullptr)},
                       {"text", r.text},
                       {"warning", r.warning.empty() ? Json(nullptr) : Json(r.warning)}});
      PrintJson(out, json);
      return kExitOk;
    }
    out << r.text << '\n';
    if (!r.warning.empty()) out << r.warning << '\n';
    return kExitOk;
  }

 private:
  RodUnknown Unknown() const {
    if (texts_.size() != 2)
      throw UsageError("give exactly two of --diameter, --spacing, --impedance");
    if (!Given(kRodImpedanceBox)) return RodUnknown::Impedance;
    return Given(kRodSectionBox) ? RodUnknown::Separation : RodUnknown::CrossSection;
  }
  bool Given(int box) const { return texts_.count(box) != 0; }

  RodShape shape_ = RodShape::Round;
  BoxTexts texts_;  // only the boxes given
  bool json_ = false;
};

const Registration kRods{"rods", "Impedance, cross section or separation of two parallel rods",
                         [] { return std::make_unique<RodsCommand>(); }};

}  // namespace

}  // namespace bs::cli
