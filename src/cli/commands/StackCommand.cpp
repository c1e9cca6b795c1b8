// "beamsmith-cli stack": the stacking screen's result text.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <string>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Stacking.h"
#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"
#include "core/state/YagiVar.h"

namespace bs::cli {

namespace {

using bs::calculators::StackingBoxes;
using bs::calculators::StackPlane;

class StackCommand final : public Command {
 public:
  StackCommand() : texts_(StartTexts(StackingBoxes())) { bs::YagiVar::StartUp(state_); }

  void Define(CLI::App& app) override {
    AddBoxOptions(app, StackingBoxes(), texts_);
    const bs::ChoiceRow& plane = PlaneRow();
    app.add_option(plane.option, plane_,
                   std::string(plane.help) + " (" + plane.optionItems.front() + ")")
        ->transform(CLI::CheckedTransformer(ChoiceValues<StackPlane>(plane), CLI::ignore_case));
    app.add_flag("--json", json_, "Print the values as JSON");
    app.footer("Numbers are typed as on the screen, with the locale's decimal separator.");
  }

  int Run(std::ostream& out, std::ostream&) override {
    std::string memo;
    const auto r = bs::calculators::FindBeamGain(state_, texts_, static_cast<int>(plane_), memo);
    if (!json_) {
      out << WithLfLineEnds(memo);
      return kExitOk;
    }
    const bool vertical = plane_ == StackPlane::Vertical;
    Json json = Json::object();
    AddBoxJson(json, StackingBoxes(), texts_);
    json[PlaneRow().jsonKey] = PlaneRow().optionItems.at(static_cast<std::size_t>(plane_));
    json.update(Json{{"designFreq", state_.DesignFreq},
                     {"wavelength", state_.Wavelength},
                     {"gainDbd", r.gain},
                     {"stackRatioPercent", bs::calculators::StackRatio(r.gain)},
                     {vertical ? "verticalDistance" : "horizontalDistance", r.distance},
                     {vertical ? "horizontalDistance" : "verticalDistance", r.otherDistance},
                     {"arrayGainDbd", r.arrayGain},
                     {"text", WithLfLineEnds(memo)}});
    PrintJson(out, json);
    return kExitOk;
  }

 private:
  static const bs::ChoiceRow& PlaneRow() {
    return RowOf(bs::calculators::StackingChoices(), bs::calculators::kStackPlaneGroup);
  }

  bs::YagiVar::State state_;
  BoxTexts texts_;
  StackPlane plane_ = StackPlane::Vertical;
  bool json_ = false;
};

const Registration kStack{"stack", "Stacking distance and gain of two Yagis from the beamwidth",
                          [] { return std::make_unique<StackCommand>(); }};

}  // namespace

}  // namespace bs::cli
