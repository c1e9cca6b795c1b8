#include "core/calculators/CoaxData.h"

#include <cctype>

#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Swr.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/platform/ProgramFiles.h"
#include "core/platform/TextFile.h"

namespace bs::calculators {

namespace {

constexpr const char* kNameEnd = "     ";  // five spaces end a coax name
constexpr long double kMetresPer100Feet = 30.48L;

// A loss figure read with a full stop or a comma whatever the locale: the file is written with a
// full stop, and a comma is taken too, so either locale reads it.
bool TryLossFigure(const std::string& figure, long double& value) {
  return bs::TryStrToFloat(figure, '.', value) || bs::TryStrToFloat(figure, ',', value);
}

// The first band whose figure on the line is a number below 0; nullptr when there is none.
const char* BandWithNegativeLoss(const std::string& line) {
  const std::string entries = LossEntries(line);
  for (const char* band : kBands) {
    const auto figure = LossFigureText(entries, BandKey(band));
    long double value = 0;
    if (figure && TryLossFigure(*figure, value) && value < 0) return band;
  }
  return nullptr;
}

std::string LeftOutText(const std::string& path, int lineNumber, const std::string& name,
                        const char* band) {
  return bs::PathForMessage(path) + " line " + std::to_string(lineNumber) + ": Loss below 0 for " +
         bs::TextForMessage(name) + " at " + band + " - coax left out of the list";
}

const BoxRow& LengthRow() {
  return RowOf(SwrBoxes(), kSwrLengthBox);
}

// The length of coax in metres, or its refusal.
Refusal ReadLength(const std::string& lengthText, long double& length) {
  try {
    length = bs::StrToFloat(lengthText);
  } catch (const bs::Error& e) {
    return {&LengthRow(), e.what()};
  }
  if (!(length >= 0)) return {&LengthRow(), kNegativeLength};
  return {};
}

}  // namespace

std::string CoaxFilePath() {
  return bs::ShippedFile(kCoaxFileName);
}

CoaxList ReadCoaxFile(const std::string& path) {
  bs::TextFileReader file(path, kCoaxFileMaxBytes);
  CoaxList list;
  while (!file.AtEnd()) {
    std::string line = file.ReadLine();
    if (line.empty() || line.front() == '#') continue;
    if (const char* band = BandWithNegativeLoss(line)) {
      const std::string name = CoaxLineName(line);
      list.leftOut.push_back({name, LeftOutText(path, file.LineNumber(), name, band)});
      continue;
    }
    list.lines.push_back(std::move(line));
  }
  return list;
}

std::string LeftOutMessage(const CoaxList& list) {
  if (list.leftOut.empty()) return "";
  std::string message = list.leftOut.front().message;
  if (const std::size_t more = list.leftOut.size() - 1; more > 0)
    message += " (and " + std::to_string(more) + " more coax lines with a loss below 0)";
  return message;
}

std::string CoaxLineName(const std::string& line) {
  return line.substr(0, line.find(kNameEnd));
}

std::optional<std::string> FindCoaxLine(const std::vector<std::string>& lines,
                                        const std::string& name) {
  for (const auto& line : lines)
    if (CoaxLineName(line) == name) return line;
  return std::nullopt;
}

std::string LossEntries(const std::string& line) {
  const std::string padded = line + " ";
  const auto run = padded.find(kNameEnd);
  if (run == std::string::npos) return padded;
  return padded.substr(run + 1);
}

std::string BandKey(const std::string& bandText) {
  std::string key = bandText;
  if (const auto space = key.find(' '); space != std::string::npos) key.erase(space, 1);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

std::optional<std::string> LossFigureText(const std::string& entries, const std::string& key) {
  if (key.empty()) return std::nullopt;
  const auto at = entries.find(key);
  if (at == std::string::npos) return std::nullopt;
  const std::string rest = entries.substr(at);
  const auto equals = rest.find('=');
  const auto space = rest.find(' ');
  // The characters after "=" up to and including the first space; none when either is missing
  // or the space comes first.
  if (equals == std::string::npos || space == std::string::npos || space < equals) return "";
  return rest.substr(equals + 1, space - equals);
}

long double ParseLossFigure(const std::string& figure) {
  long double value = 0;
  if (TryLossFigure(figure, value)) return value;
  return bs::StrToFloat(figure);
}

LossLookup GetLoss(const std::string& line, const std::string& bandText,
                   const std::string& lengthText) {
  const auto figure = LossFigureText(LossEntries(line), BandKey(bandText));
  if (!figure) return {kNoLossData, {}};
  const double perHundredFeet = bs::ToDouble(ParseLossFigure(*figure));
  long double length = 0;
  if (Refusal refusal = ReadLength(lengthText, length)) return {0, std::move(refusal)};
  try {
    const double loss = bs::ToDouble(length * perHundredFeet / kMetresPer100Feet);
    return {bs::ToDouble(bs::RoundToEven(loss * 100.0L) / 100.0L), {}};
  } catch (const bs::Error& e) {
    return {0, {&LengthRow(), e.what()}};
  }
}

std::string CoaxLossLabel(double coaxLoss) {
  return "Coax loss= " + bs::FormatGeneral(coaxLoss) + " dB";
}

}  // namespace bs::calculators
