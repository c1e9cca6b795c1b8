// "beamsmith-cli estimate": the YO screen's frequency estimate from a reflector or a dipole.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "core/design/Mounting.h"
#include "core/export/Estimate.h"
#include "core/export/YOBoxes.h"
#include "core/platform/Errors.h"
#include "core/state/StartUp.h"

namespace bs::cli {

namespace {

namespace ex = bs::exporting;

inline constexpr const char* kNoEstimate = "No estimate for these entries";

// The YO screen's boxes the estimate reads, each as a text typed on the screen.
struct EstimateRequest {
  BoxTexts boxes;
  // The YO screen starts on "Non metal".
  const bs::design::Mounting* mount = &bs::design::kNonMetal;
  bool folded = false;
  bool json = false;
};

// The mounting words, and "through" for bonded, as the screens' radio items name them.
CLI::Validator MountingWord() {
  std::string words;
  for (const char* word : bs::design::MountingWords())
    words += std::string(words.empty() ? "" : ",") + word;
  return CLI::Validator(
      [words](const std::string& text) {
        return bs::design::MountingFromWord(text) ? std::string()
                                                  : text + " not in {" + words + "}";
      },
      "{" + words + "}");
}

class EstimateCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    auto* reflector = Box(app, ex::kYOReflectorBox, "Reflector length mm");
    Box(app, ex::kYOElementDiamBox, "Director/reflector diameter mm")->needs(reflector);
    Box(app, ex::kYOBoomBox, "Boom diameter mm (needed unless --mount nonmetal)")->needs(reflector);
    app.add_option_function<std::string>(
           "--mount",
           [this](const std::string& word) {
             request_.mount =
                 &bs::design::MountingFromIndex(bs::design::MountingFromWord(word)->index);
           },
           "Elements in boom (nonmetal)")
        ->check(MountingWord())
        ->needs(reflector);
    auto* dipole = Box(app, ex::kYODipoleLengthBox, "Dipole length mm tip to tip");
    Box(app, ex::kYODipoleDiamBox, "Dipole diameter mm")->needs(dipole);
    app.add_flag("--folded", request_.folded, "The dipole is a DL6WU folded dipole")->needs(dipole);
    dipole->excludes(reflector);
    app.add_flag("--json", request_.json,
                 "Print the frequency text, the unrounded frequency and the step count as JSON");
    app.footer("Lengths are texts as typed on the YO screen, with the locale's decimal separator.");
  }

  int Run(std::ostream& out, std::ostream&) override {
    const bool fromReflector = Given(ex::kYOReflectorBox);
    if (!fromReflector && !Given(ex::kYODipoleLengthBox))
      throw UsageError("give --reflector and --element-diam, or --dipole and --dipole-diam");
    bs::YagiVar::State state = ScreenState(fromReflector);
    if (const bs::Refusal refusal = ex::CheckEstimateTexts(state, ex::EstimateChecks::kSourceBoxes))
      bs::Refuse(refusal);
    const ex::EstimateOutcome outcome = ex::RunEstimate(state);
    // The screen ends silently for a length or diameter below 0.
    if (outcome.action != ex::EstimateAction::kEstimated) throw bs::Error(kNoEstimate);
    const std::string& text = state.YOText[ex::kYOFreqBox];
    if (request_.json)
      PrintJson(out, Json{{"frequency", text},
                          {"frequencyMHz", outcome.result.freqMHz},
                          {"steps", outcome.result.steps}});
    else
      out << text << '\n';
    return kExitOk;
  }

 private:
  // The box's option, named by its row, with the estimate's own help line.
  CLI::Option* Box(CLI::App& app, int box, const char* help) {
    const bs::BoxRow& row = RowOf(ex::YOBoxes(), box);
    return app.add_option_function<std::string>(
        row.option, [this, box](const std::string& text) { request_.boxes[box] = BoxText(text); },
        help);
  }

  bool Given(int box) const { return request_.boxes.count(box) != 0; }

  // The YO screen as the user would leave it before pressing the estimate's button.
  bs::YagiVar::State ScreenState(bool fromReflector) const {
    bs::YagiVar::State state;
    bs::YagiVar::StartUpSequence(state);
    for (const int box : {ex::kYOReflectorBox, ex::kYOElementDiamBox, ex::kYOBoomBox,
                          ex::kYODipoleLengthBox, ex::kYODipoleDiamBox})
      state.YOText[box] = TextOf(request_.boxes, box);
    state.YOBoomMountText = std::to_string(request_.mount->index);
    const int item = fromReflector     ? ex::kFromReflector
                     : request_.folded ? ex::kFromFoldedDipole
                                       : ex::kFromSingleDipole;
    state.YOFreqFromText = std::to_string(item);
    return state;
  }

  EstimateRequest request_;
};

const Registration kEstimate{"estimate", "Estimate the frequency of a reflector or dipole length",
                             [] { return std::make_unique<EstimateCommand>(); }};

}  // namespace

}  // namespace bs::cli
