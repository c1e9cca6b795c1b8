#include "core/export/YOconversion.h"

#include "core/design/Constants.h"
#include "core/design/ElementFormulas.h"
#include "core/export/YOBoxes.h"
#include "core/platform/Arith.h"
#include "core/platform/Numbers.h"

namespace bs::YOconversion {

namespace {

using bs::YagiVar::State;
using namespace bs::exporting;  // the YO screen's box numbers

// The number in a YO box; a text that is not one names the box.
double YONumber(const State& state, int box) {
  return Reading(RowOf(YOBoxes(), box),
                 [&] { return bs::ToDouble(bs::StrToFloat(state.YOText[box])); });
}

constexpr int kReflectorSlot = 17;

int LengthBox(int slot) {
  return slot == kReflectorSlot ? kYOReflectorBox : DirLengthBox(slot);
}

// How much longer than on a non-metallic boom an element of this mounting is, in units of C.
double CorrectionShare(int mounting) {
  return bs::design::MountingFromIndex(mounting).correctionShare;
}

bool IsMounting(int m) {
  return m >= bs::design::kBonded.index && m <= bs::design::kNonMetal.index;
}

void ConvertAll(const State& state, int from, int to, ConvLengths& lengths) {
  if (!IsMounting(from) || from == to) return;
  const double c = BoomCorrectionMm(state);
  for (int i = 1; i <= kReflectorSlot; ++i) lengths[i] = ConvertLength(lengths[i], from, to, c);
}

}  // namespace

double BoomCorrectionMm(double boomMm, double freqMHz) {
  const double lambda = bs::ToDouble(bs::Divide(bs::design::kDesignLightSpeed, freqMHz));
  const double b = bs::ToDouble(bs::Divide(boomMm, lambda));
  return bs::ToDouble(static_cast<long double>(bs::design::FullBoomCorrection(b)) * lambda);
}

double ConvertLength(double length, int from, int to, double correctionMm) {
  if (length <= 0 || from == to || !IsMounting(from) || !IsMounting(to)) return length;
  const double shift = (CorrectionShare(to) - CorrectionShare(from)) * correctionMm;
  return static_cast<double>(
      bs::RoundToEven(bs::Checked(static_cast<long double>(length) + shift)));
}

ConvLengths ReadConversionLengths(const State& state) {
  ConvLengths lengths{};
  for (int i = 1; i <= kReflectorSlot; ++i) lengths[i] = YONumber(state, LengthBox(i));
  return lengths;
}

void WriteConversionLengths(State& state, const ConvLengths& lengths) {
  for (int i = 1; i <= kReflectorSlot; ++i)
    state.YOText[LengthBox(i)] = bs::FormatGeneral(lengths[i]);
}

double BoomCorrectionMm(const State& state) {
  const double boom = YONumber(state, kYOBoomBox);
  const double freq = YONumber(state, kYOFreqBox);
  // The boom is divided by the wavelength of the frequency: a fault names the frequency's box.
  return Reading(RowOf(YOBoxes(), kYOFreqBox), [&] { return BoomCorrectionMm(boom, freq); });
}

void ConvertToThrough(const State& state, int from, ConvLengths& lengths) {
  ConvertAll(state, from, bs::design::kBonded.index, lengths);
}

void ConvertToInsulated(const State& state, int from, ConvLengths& lengths) {
  ConvertAll(state, from, bs::design::kInsulated.index, lengths);
}

void ConvertToNonMetal(const State& state, int from, ConvLengths& lengths) {
  ConvertAll(state, from, bs::design::kNonMetal.index, lengths);
}

void ConvertLengths(State& state, int from, int to) {
  ConvLengths lengths = ReadConversionLengths(state);
  if (IsMounting(to)) ConvertAll(state, from, to, lengths);
  WriteConversionLengths(state, lengths);
}

void ConvertDimensions(YagDimensions& d, int from, int to, double correctionMm) {
  std::vector<std::string*> texts = {&d.reflector};
  std::vector<int> boxes = {kYOReflectorBox};
  for (std::size_t k = 0; k < d.directors.size(); ++k) {
    texts.push_back(&d.directors[k].length);
    boxes.push_back(static_cast<int>(k) < kScreenDirectors ? DirLengthBox(static_cast<int>(k) + 1)
                                                           : 0);
  }
  std::vector<double> lengths;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto parse = [&] { return bs::ToDouble(bs::StrToFloat(*texts[i])); };
    lengths.push_back(boxes[i] ? Reading(RowOf(YOBoxes(), boxes[i]), parse) : parse());
  }
  const bool converts = IsMounting(from) && IsMounting(to) && from != to;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const double length = converts ? ConvertLength(lengths[i], from, to, correctionMm) : lengths[i];
    *texts[i] = bs::FormatGeneral(length);
  }
}

Refusal CheckConversionTexts(const State& state) {
  struct Check {
    int box;
    const char* message;
  };
  static constexpr Check kChecks[] = {
      {kYOReflectorBox, "Reflector length box empty or zero!"},
      {kYOBoomBox, "Boom diameter box empty or zero!"},
      {kYODipoleDiamBox, "Dipole Diameter box empty or zero!"},
      {kYODipoleLengthBox, "Dipole length box empty or zero!"},
      {kYOElementDiamBox, "Director/Reflector diameter box empty or zero!"},
      {kYOFreqBox, "Frequency box empty or zero!"},
  };
  for (const Check& check : kChecks) {
    const BoxRow& row = RowOf(YOBoxes(), check.box);
    if (Reading(row, [&] { return EmptyOrZero(state.YOText[check.box]); }))
      return {&row, check.message};
  }
  return {};
}

}  // namespace bs::YOconversion
