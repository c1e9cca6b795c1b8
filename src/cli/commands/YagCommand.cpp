// "beamsmith-cli yag": a .yag file read as the YO screen's "Load Yag file" reads it; converted
// between boom mountings and written again, or written as a .maa file as "Make Mmana" does.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/commands/ExportOptions.h"
#include "core/export/MaaFile.h"
#include "core/export/NecDeck.h"
#include "core/export/YOBoxes.h"
#include "core/export/YOconversion.h"
#include "core/export/YagFile.h"
#include "core/platform/Errors.h"
#include "core/state/StartUp.h"

namespace bs::cli {

namespace {

using bs::exporting::YOBoxes;
using bs::exporting::YOChoices;

struct YagRequest {
  std::string file;
  bool json = false;
  std::optional<std::string> convert;          // FROM:TO
  std::map<int, std::string> conversionBoxes;  // the boom and the frequency, by box
  std::optional<std::string> output;
  std::string description;
  std::optional<std::string> maa;
  std::optional<std::string> nec;
  bs::exporting::Material necMaterial = bs::exporting::Material::Aluminium;
  bs::exporting::MaaChoices maaChoices;
};

// The mountings by the option values of the screen's "Elements in boom" group.
int MountIndex(const std::string& name) {
  const int item = bs::ChoiceItemOf(RowOf(YOChoices(), bs::exporting::kYOBoomMountGroup), name);
  if (item < 0)
    throw UsageError("--convert: '" + name + "' is not bonded (or through), insulated or nonmetal");
  return item;
}

std::pair<int, int> ConversionOf(const std::string& fromTo) {
  const auto colon = fromTo.find(':');
  if (colon == std::string::npos) throw UsageError("--convert wants FROM:TO");
  return {MountIndex(fromTo.substr(0, colon)), MountIndex(fromTo.substr(colon + 1))};
}

// The directors past the screen's 16, numbered on from 17.
std::vector<bs::exporting::YagDimensions::Director> MoreDirectors(
    const bs::exporting::YagDimensions& dimensions) {
  const auto held = bs::exporting::DirectorsLeftOut(dimensions);
  if (!held) return {};
  const auto first = dimensions.directors.begin() + bs::exporting::kScreenDirectors;
  return {first, dimensions.directors.begin() + *held};
}

void PrintTexts(std::ostream& out, const bs::YagiVar::State& state,
                const bs::exporting::YagDimensions& dimensions, bool json) {
  const auto more = MoreDirectors(dimensions);
  if (json) {
    Json texts = Json::array();
    Json labels = Json::array();
    for (int box = 1; box <= bs::YagiVar::kYOBoxes; ++box) {
      texts.push_back(state.YOText[box]);
      labels.push_back(bs::exporting::YOBoxLabel(box));
    }
    const auto& mount = RowOf(YOChoices(), bs::exporting::kYOBoomMountGroup);
    const auto& freqFrom = RowOf(YOChoices(), bs::exporting::kYOFreqFromGroup);
    Json json{{"texts", texts},
              {"labels", labels},
              {mount.jsonKey, state.YOBoomMountText},
              {freqFrom.jsonKey, state.YOFreqFromText}};
    if (!more.empty()) {
      Json directors = Json::array();
      for (const auto& d : more)
        directors.push_back({{"distance", d.distance}, {"length", d.length}});
      json["moreDirectors"] = directors;
    }
    PrintJson(out, json);
    return;
  }
  for (const bs::BoxRow& row : YOBoxes()) out << row.label << ": " << row.text.Of(state) << '\n';
  int k = bs::exporting::kScreenDirectors;
  for (const auto& d : more) {
    ++k;
    out << "Dir " << k << " length: " << d.length << '\n'
        << "Dir " << k << " dist from reflector: " << d.distance << '\n';
  }
}

class YagCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    app.add_option("FILE", request_.file, "The .yag file to read")->required();
    app.add_flag("--json", request_.json,
                 "Print the 39 box texts as JSON (\"texts\", Edit1 first, with their \"labels\")");
    app.add_option("--convert", request_.convert,
                   "FROM:TO, each bonded|insulated|nonmetal (through for bonded): convert the "
                   "reflector and director "
                   "lengths as the conversion dialog does (needs --boom and -o)");
    for (const int box : {bs::exporting::kYOBoomBox, bs::exporting::kYOFreqBox}) {
      const bs::BoxRow& row = RowOf(YOBoxes(), box);
      app.add_option_function<std::string>(
          row.option,
          [this, box = row.box](const std::string& text) {
            request_.conversionBoxes[box] = BoxText(text);
          },
          row.help);
    }
    app.add_option("-o,--output", request_.output,
                   "Write the converted dimensions with the YO screen's writer to this file");
    app.add_option("--description", request_.description,
                   "First line of the written .yag file (empty)");
    app.add_option("--maa", request_.maa,
                   "Write the .maa file of \"Make Mmana\" for the dimensions to this file");
    AddMaaChoiceOptions(app, request_.maaChoices);
    app.add_option("--nec", request_.nec,
                   "Write the NEC-2 model of the dimensions (single dipole, non-metal lengths) to "
                   "this file");
    AddNecMaterialOption(app, request_.necMaterial, "--nec-material");
    app.footer(
        "Without --convert, -o or --maa the box texts are printed by their labels.\n"
        "Numbers are texts as typed on the YO screen, with the locale's decimal separator.");
  }

  int Run(std::ostream& out, std::ostream&) override {
    CheckUsage();
    bs::YagiVar::State state;
    bs::YagiVar::StartUpSequence(state);
    auto dimensions = bs::exporting::ReadYagFile(state, request_.file);
    if (!dimensions) throw bs::Error(bs::exporting::NoYagFileMessage(request_.file));
    if (request_.convert) Convert(state, *dimensions);
    if (request_.maa) WriteMaa(state, *dimensions);
    if (request_.nec) WriteNec(state, *dimensions);
    if (!request_.convert && !request_.maa && !request_.nec)
      PrintTexts(out, state, *dimensions, request_.json);
    return kExitOk;
  }

 private:
  void CheckUsage() const {
    if (request_.convert && (!Given(bs::exporting::kYOBoomBox) || !request_.output))
      throw UsageError("--convert needs --boom and -o");
    if (request_.output && !request_.convert) throw UsageError("-o goes with --convert");
    if (request_.convert) ConversionOf(*request_.convert);
  }

  // The conversion dialog's road for every director of the file, not only the screen's 16.
  void Convert(bs::YagiVar::State& state, bs::exporting::YagDimensions& dimensions) const {
    const auto [from, to] = ConversionOf(*request_.convert);
    for (const auto& [box, text] : request_.conversionBoxes)
      RowOf(YOBoxes(), box).text.Of(state) = text;
    if (const bs::Refusal refusal = bs::YOconversion::CheckConversionTexts(state))
      bs::Refuse(refusal);
    dimensions.frequency = state.YOText[bs::exporting::kYOFreqBox];
    bs::YOconversion::ConvertDimensions(dimensions, from, to,
                                        bs::YOconversion::BoomCorrectionMm(state));
    WithFileOption("--output", [&] {
      bs::exporting::WriteYagFile(request_.description, dimensions, *request_.output);
    });
  }

  bool Given(int box) const { return request_.conversionBoxes.count(box) != 0; }

  static void StoreTyped(bs::YagiVar::State& state,
                         const bs::exporting::YagDimensions& dimensions) {
    if (const bs::Refusal refusal = bs::exporting::StoreTypedDimensions(state, dimensions))
      bs::Refuse(refusal);
  }

  void WriteMaa(bs::YagiVar::State& state, const bs::exporting::YagDimensions& dimensions) const {
    StoreTyped(state, dimensions);
    WithFileOption("--maa", [&] { WriteMaaTo(state, request_.maaChoices, *request_.maa); });
  }

  void WriteNec(bs::YagiVar::State& state, const bs::exporting::YagDimensions& dimensions) const {
    StoreTyped(state, dimensions);
    WithFileOption("--nec", [&] {
      bs::exporting::NecOptions options;
      options.material = request_.necMaterial;
      bs::exporting::WriteNecDeck(*request_.nec, state, options);
    });
  }

  YagRequest request_;
};

const Registration kYag{
    "yag", "Read a .yag file; convert it between boom mountings, write a .maa or a NEC-2 model",
    [] { return std::make_unique<YagCommand>(); }};

}  // namespace

}  // namespace bs::cli
