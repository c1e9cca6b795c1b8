// "beamsmith-cli quarterwave": length and impedance of a quarter-wave matching section.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Impedance.h"
#include "core/platform/Numbers.h"

namespace bs::cli {

namespace {

using bs::calculators::QuarterWaveBoxes;

class QuarterWaveCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    AddBoxOptions(app, QuarterWaveBoxes(), texts_);
    app.add_flag("--json", json_, "Print the values as JSON");
    app.footer("Numbers are typed as on the screen, with the locale's decimal separator.");
  }

  int Run(std::ostream& out, std::ostream&) override {
    const auto e = bs::calculators::ParseQuarterWave(texts_);
    const long double length = bs::calculators::QuarterWaveLength(e);
    const long double impedance = bs::calculators::QuarterWaveImpedance(e);
    const std::string lengthText = bs::calculators::QuarterWaveLengthText(e);
    const std::string impedanceText = bs::calculators::QuarterWaveImpedanceText(e);
    if (json_) {
      Json json = Json::object();
      AddBoxJson(json, QuarterWaveBoxes(), texts_);
      json.update(Json{{"lengthMm", static_cast<double>(length)},
                       {"impedanceOhms", static_cast<double>(impedance)},
                       {"lengthText", lengthText},
                       {"impedanceText", impedanceText}});
      PrintJson(out, json);
      return kExitOk;
    }
    out << "Length of matching section (mm): " << lengthText << '\n'
        << "Impedance of matching section (ohms): " << impedanceText << '\n';
    return kExitOk;
  }

 private:
  // The screen's start texts, decimals in the locale's separator.
  BoxTexts texts_ = StartTexts(QuarterWaveBoxes());
  bool json_ = false;
};

const Registration kQuarterWave{"quarterwave",
                                "Length and impedance of a quarter-wave matching section",
                                [] { return std::make_unique<QuarterWaveCommand>(); }};

}  // namespace

}  // namespace bs::cli
