#include "core/export/MaaFile.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "core/design/Constants.h"
#include "core/design/Mounting.h"
#include "core/export/ElementTable.h"
#include "core/export/YOBoxes.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"
#include "core/platform/TextFile.h"

namespace bs::exporting {

const std::vector<std::string> kMaaDm1Items = {"100", "200", "400", "600", "800", "1500", "3000"};
const std::vector<std::string> kMaaDm2Items = {"10",  "20",  "30",  "40",  "60", "80",
                                               "120", "200", "300", "400", "600"};
const std::vector<std::string> kMaaScItems = {"1.01", "1.1", "1.3", "1.6", "2.0", "2.5", "3.0"};
const std::vector<std::string> kMaaEcItems = {"1", "2", "3", "4", "8", "16"};
const std::vector<std::string> kMaaGroundItems = {"Free space", "Perfect", "Real"};
const std::vector<std::string> kMaaHeightItems = {"0",  "5",  "10", "15", "20", "25",
                                                  "30", "35", "40", "45", "50"};
const std::vector<std::string> kMaaMaterialItems = {"No Loss", "Cu wire", "Cu tube", "Al wire",
                                                    "Al tube", "Fe wire", "Fe tube", "User wire"};
const std::vector<std::string> kMaaDipoleItems = {"Single dipole", "Folded dipole"};

namespace {

using bs::YagiVar::State;

// The element formulas and the labels use the elements' fitted wavelength.
constexpr double kLightSpeed = bs::design::kElementFitLightSpeed;

// Coordinates and radii: metres in fixed(6, 4), always with a point.
std::string M(double metres) {
  return bs::FormatFixed(metres, 6, 4, '.');
}

std::string WireEnd(const std::string& radius) {
  return ",  " + radius + ",  -1";
}

void AddLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

int DirectorCount(const State& s) {
  return std::clamp(s.NumDirectors, 0, bs::YagiVar::kMaxDirectors);
}

}  // namespace

std::string SingleDipoleWireLine(const State& s) {
  const std::string h = M(s.SingleDipoleLength / 2000);
  return "0.0,  -" + h + ",  0.0, 0.0,  " + h + ",  0.0" + WireEnd(M(s.DipoleDiam / 2000));
}

std::array<std::string, 6> FoldedDipoleWireLines(const State& s) {
  const std::string a = M(s.FoldedBendSpan / 2000);
  const std::string t = M(s.FoldedTipToTip / 2000);
  const std::string m = M(s.FoldedBendDiam / 2000);
  const std::string r = WireEnd(M(s.DipoleDiam / 2000));
  const std::string q = bs::FormatFixed(s.FoldedBendDiam / 1000, 3, 3, '.');
  const std::string w = M(s.FoldedBendDiam / 1000);
  return {
      "0.0,  -" + a + ",  -" + q + ",  0.0,  " + a + ",  -" + q + r,
      "0.0,  -" + a + ",  0.0, 0.0,  " + a + ",  0.0" + r,
      "0.0,  -" + a + ",  0.0, 0.0,  -" + t + ",  -" + m + r,
      "0.0,  " + a + ",  0.0,  0.0,  " + t + ",  -" + m + r,
      "0.0,  -" + a + ",  -" + w + ",  0.0,    -" + t + ",  -" + m + r,
      "0.0,  " + a + ",  -" + w + ",  0.0,  " + t + ",  -" + m + r,
  };
}

std::string ReflectorWireLine(const State& s) {
  const std::string x = M(s.DipoleSpacing / 1000);
  const std::string g = M(s.ReflectorLength / 2000);
  return "-" + x + ",  -" + g + ",  0.0,  -" + x + ",  " + g + ",  0.0" +
         WireEnd(M(s.ElementDiamMm / 2000));
}

std::string DirectorWireLine(const State& s, int k, double x) {
  const std::string p = M(x);
  const std::string d = M(s.DirLength[k] / 2000);
  return p + ",  -" + d + ",  0.0,  " + p + ",  " + d + ",  0.0" +
         WireEnd(M(s.ElementDiamMm / 2000));
}

BoxTable MaaBoxes() {
  const auto row = [](int box, const char* name, const char* label, const char* option) {
    return BoxRow{.box = box,
                  .name = name,
                  .text = StateText::None(),
                  .labelName = nullptr,
                  .label = label,
                  .option = option,
                  .jsonKey = nullptr,
                  .help = nullptr};
  };
  static const BoxRow rows[] = {
      row(kMaaDm1Box, "ComboBox1", "DM1", "--dm1"),
      row(kMaaDm2Box, "ComboBox2", "DM2", "--dm2"),
      row(kMaaScBox, "ComboBox3", "SC", "--sc"),
      row(kMaaEcBox, "ComboBox4", "EC", "--ec"),
      row(kMaaHeightBox, "ComboBox6", "The height", "--height"),
  };
  return rows;
}

Refusal CheckMaaChoices(const MaaChoices& c) {
  for (const auto& [box, text] : {std::pair{kMaaDm1Box, &c.dm1},
                                  {kMaaDm2Box, &c.dm2},
                                  {kMaaScBox, &c.sc},
                                  {kMaaEcBox, &c.ec},
                                  {kMaaHeightBox, &c.height}}) {
    long double value = 0;
    const bool number = bs::TryStrToFloat(*text, '.', value) ||
                        bs::TryStrToFloat(*text, bs::DecimalSeparator(), value);
    const bool usable = box == kMaaHeightBox ? value >= 0 : value > 0;
    if (!number || !std::isfinite(static_cast<double>(value)) || !usable) {
      const BoxRow& row = RowOf(MaaBoxes(), box);
      return {&row, std::string(row.label) + kMaaNotANumber};
    }
  }
  return {};
}

std::string MaaFileText(const State& s, const MaaChoices& c) {
  if (c.folded && !HasFoldedDipole(s)) throw bs::Error(kFoldedNeedsDesign);
  if (const Refusal refusal = CheckMaaChoices(c)) Refuse(refusal);
  bs::RequireOneLine(c.name, "The file name");
  const int n = DirectorCount(s);
  std::string text;
  AddLine(text, c.name);
  AddLine(text, "*");
  AddLine(text, bs::FormatFixed(s.DesignFreq, 6, 3, '.'));
  AddLine(text, "***Wires***");
  AddLine(text, std::to_string(n + (c.folded ? 7 : 2)));
  if (c.folded) {
    for (const std::string& line : FoldedDipoleWireLines(s)) AddLine(text, line);
  } else {
    AddLine(text, SingleDipoleWireLine(s));
  }
  AddLine(text, ReflectorWireLine(s));
  double x = 0;
  for (int k = 1; k <= n; ++k) {
    x += s.DirSpacing[k] / 1000;
    AddLine(text, DirectorWireLine(s, k, x));
  }
  AddLine(text, "***Source***");
  AddLine(text, "1,    0");
  AddLine(text, "w1c,   0.0,    1.0");
  AddLine(text, "***Load***");
  AddLine(text, "0,     0");
  AddLine(text, "***Segmentation***");
  const auto number = [](const std::string& text) { return bs::WithDecimalSeparator(text, '.'); };
  AddLine(text,
          number(c.dm1) + ",   " + number(c.dm2) + ",   " + number(c.sc) + ",   " + number(c.ec));
  AddLine(text, "***G/H/M/R/AzEl/X***");
  const std::string z = bs::FormatFixed(c.folded ? 200.0 : 50.0, 6, 1, '.');
  AddLine(text, std::to_string(c.ground) + ",   " + number(c.height) + ",   " +
                    std::to_string(c.material) + ",   " + z + ",   " + "120,    60,    0.0");
  return text;
}

void WriteMaaFile(const State& state, const MaaChoices& choices, const std::string& path) {
  bs::WriteTextFile(path, MaaFileText(state, choices));
}

std::string SegmentLabel(State& s, const std::string& dm1) {
  const long double segments = bs::StrToFloat(dm1);
  s.MmanaSegLength = bs::ToDouble(bs::Divide(s.Wavelength, segments));
  return "Segment = " + bs::FormatFixed(s.MmanaSegLength, 6, 2) + " mm";
}

std::string RadSegLabel(const State& s, const std::string& dm1) {
  const long double segments = bs::StrToFloat(dm1);
  const long double ratio = bs::Divide(s.DipoleDiam * segments, 2.0L * s.Wavelength);
  return "Rad:Seg = " + std::to_string(bs::RoundToEven(ratio)) + ":1";
}

namespace {

// The row of a YO box; the directors past the screen's 16 have none.
const BoxRow* YORow(int box) {
  return &RowOf(YOBoxes(), box);
}
const BoxRow* DirectorRow(int k, bool length) {
  if (k > kScreenDirectors) return nullptr;
  return YORow(length ? DirLengthBox(k) : DirDistanceBox(k));
}

// The first director whose length and distance do not go together: a length without a distance
// beyond the previous one names its distance box, a distance without a length its length box.
const BoxRow* FirstUnmatchedDirector(const State& s, int directors) {
  for (int k = 1; k <= directors; ++k) {
    const bool hasLength = s.DirLength[k] != 0;
    const bool hasSpacing = s.DirSpacing[k] > 0;
    if (hasLength && !hasSpacing) return DirectorRow(k, false);
    if (hasSpacing && !hasLength) return DirectorRow(k, true);
  }
  return DirectorRow(1, true);
}

// The first of the reflector and dipole dimensions that is 0 or below: no model has an element
// without a length or a thickness.
Refusal FirstMissingElement(const State& s) {
  for (const auto& [box, field] : {std::pair{kYOElementDiamBox, &State::ElementDiamMm},
                                   {kYODipoleDiamBox, &State::DipoleDiam},
                                   {kYOReflectorBox, &State::ReflectorLength},
                                   {kYODipoleLengthBox, &State::SingleDipoleLength}}) {
    if (!(s.*field > 0)) {
      const BoxRow* row = YORow(box);
      return {row, std::string(row->label) + kElementMissing};
    }
  }
  return {};
}

}  // namespace

Refusal StoreTypedDimensions(State& s) {
  return StoreTypedDimensions(s, ScreenDimensions(s));
}

Refusal StoreTypedDimensions(State& s, const std::array<std::string, 40>& boxes) {
  State texts;
  texts.YOText = boxes;
  return StoreTypedDimensions(s, ScreenDimensions(texts));
}

Refusal StoreTypedDimensions(State& s, const YagDimensions& d) {
  const auto refuse = [](const BoxRow* row, const char* message) { return Refusal{row, message}; };
  if (d.frequency == "0") return refuse(YORow(kYOFreqBox), kFrequencyZero);
  long double value = 0;
  // Each box is stored as soon as it is read; a faulty box stops with the earlier ones stored.
  const auto read = [&](const std::string& text) { return bs::TryStrToFloat(text, value); };
  if (!read(d.frequency)) return refuse(YORow(kYOFreqBox), kBoxError);
  s.DesignFreq = value == 0 ? 0.001 : bs::ToDouble(value);
  s.Wavelength = kLightSpeed / s.DesignFreq;
  for (const auto& [box, text, field] :
       {std::tuple{kYOElementDiamBox, &d.elementDiam, &State::ElementDiamMm},
        {kYODipoleDiamBox, &d.dipoleDiam, &State::DipoleDiam},
        {kYOReflectorBox, &d.reflector, &State::ReflectorLength},
        {kYODipoleLengthBox, &d.dipoleLength, &State::SingleDipoleLength},
        {kYODipoleDistBox, &d.dipoleDistance, &State::DipoleSpacing}}) {
    if (!read(*text)) return refuse(YORow(box), kBoxError);
    s.*field = bs::ToDouble(value);
  }
  const int n = std::min(static_cast<int>(d.directors.size()), bs::YagiVar::kMaxDirectors);
  std::vector<double> distance(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    if (!read(d.directors[k - 1].length)) return refuse(DirectorRow(k, true), kBoxError);
    s.DirLength[k] = bs::ToDouble(value);
  }
  for (int k = 1; k <= n; ++k) {
    if (!read(d.directors[k - 1].distance)) return refuse(DirectorRow(k, false), kBoxError);
    distance[k] = bs::ToDouble(value);
    const double previous = k == 1 ? s.DipoleSpacing : distance[k - 1];
    s.DirSpacing[k] = distance[k] - previous;
  }
  int lengths = 0;
  int spacings = 0;
  for (int k = 1; k <= n; ++k) {
    if (s.DirLength[k] != 0) ++lengths;
    if (s.DirSpacing[k] > 0) ++spacings;
  }
  s.NumDirectors = lengths;
  if (spacings != lengths) return refuse(FirstUnmatchedDirector(s, n), kDirectorMismatch);
  // The directors with a length, in order, each at its own typed distance: a director typed
  // after an empty one keeps its place on the boom.
  const std::vector<double> length(s.DirLength.begin(), s.DirLength.begin() + n + 1);
  int j = 0;
  double previous = s.DipoleSpacing;
  for (int k = 1; k <= n; ++k) {
    if (length[k] == 0) continue;
    ++j;
    s.DirLength[j] = length[k];
    s.DirSpacing[j] = distance[k] - previous;
    previous = distance[k];
  }
  for (int k = j + 1; k <= n; ++k) s.DirLength[k] = s.DirSpacing[k] = 0;
  if (const Refusal missing = FirstMissingElement(s)) return missing;
  s.BoomMount = bs::design::kNonMetal.code;
  return {};
}

}  // namespace bs::exporting
