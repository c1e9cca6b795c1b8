#include "core/export/YOBoxes.h"

#include <array>
#include <string>
#include <vector>

#include "core/design/Mounting.h"

namespace bs::exporting {

namespace {

struct FixedRow {
  int box;
  const char* label;
  const char* option;
  const char* help;
};

// The boxes before the directors, in their Tab order; the boom and the frequency are the
// entries of a conversion, the lengths and diameters those of the frequency estimate.
constexpr FixedRow kFixedRows[] = {
    {kYOBoomBox, "Boom diam", "--boom", "Boom diameter mm for the conversion"},
    {kYOReflectorBox, "Reflector length", "--reflector", nullptr},
    {kYODipoleDistBox, "Dipole dist from ref", nullptr, nullptr},
    {kYODipoleLengthBox, "Dipole length", "--dipole", nullptr},
    {kYODipoleDiamBox, "Dipole diameter", "--dipole-diam", nullptr},
    {kYOElementDiamBox, "Director/Reflector diameter", "--element-diam", nullptr},
    {kYOFreqBox, "Frequency", "--freq", "Frequency MHz for the conversion (the file's frequency)"},
};

std::string DirectorLabel(int box) {
  const int k = (box - 3) / 2;
  return "Dir " + std::to_string(k) + (box % 2 ? " length" : " dist from reflector");
}

// The rows keep pointers into the names and labels, so all three live together.
struct Table {
  std::array<std::string, 40> names;
  std::array<std::string, 40> labels;
  std::vector<BoxRow> rows;

  Table() {
    for (int box = 1; box <= bs::YagiVar::kYOBoxes; ++box)
      names[box] = "Edit" + std::to_string(box);
    for (const FixedRow& fixed : kFixedRows) {
      labels[fixed.box] = fixed.label;
      Add(fixed.box, fixed.option, fixed.help);
    }
    for (int box = 5; box <= 36; ++box) {
      labels[box] = DirectorLabel(box);
      Add(box, nullptr, nullptr);
    }
  }

  void Add(int box, const char* option, const char* help) {
    rows.push_back({.box = box,
                    .name = names[box].c_str(),
                    .text = StateText::YOBox(box),
                    .labelName = nullptr,
                    .label = labels[box].c_str(),
                    .option = option,
                    .jsonKey = nullptr,
                    .help = help});
  }
};

}  // namespace

BoxTable YOBoxes() {
  static const Table table;
  return table.rows;
}

ChoiceTable YOChoices() {
  static const ChoiceRow rows[] = {
      {kYOFreqFromGroup,
       "RadioGroup1",
       " Calculate frequency from ",
       {" Length of reflector", " Single rod dipole", " DL6WU folded dipole",
        " Use frequency estimate"},
       nullptr,
       "frequencyFrom",
       "What the frequency is estimated from",
       {"reflector", "dipole", "folded", "typed"}},
      {kYOBoomMountGroup,
       "RadioGroup2",
       " Elements in boom ",
       {"Through", "Insulated", "Non metal"},
       nullptr,
       "boomMount",
       "How the reflector and directors sit in the boom",
       bs::design::MountingWords(),
       {{bs::design::kBondedAlias, bs::design::kBonded.index}}},
  };
  return rows;
}

std::string YOBoxLabel(int box) {
  return RowOf(YOBoxes(), box).label;
}

}  // namespace bs::exporting
