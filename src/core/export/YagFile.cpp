#include "core/export/YagFile.h"

#include <algorithm>
#include <cctype>

#include "core/export/YOBoxes.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"
#include "core/platform/TextFile.h"
#include "core/state/SaveInfo.h"

namespace bs::exporting {

namespace {

using bs::YagiVar::State;

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A character of a number: a digit, a point, or a comma between two digits.
bool IsNumberChar(const std::string& line, std::size_t i) {
  const char c = line[i];
  if (IsDigit(c) || c == '.') return true;
  return c == ',' && i > 0 && i + 1 < line.size() && IsDigit(line[i - 1]) && IsDigit(line[i + 1]);
}

// A number as a box shows it: with the user's decimal separator.
std::string ShownNumber(const std::string& number) {
  return bs::WithDecimalSeparator(number, bs::DecimalSeparator());
}

// A typed number as the file keeps it: with a point.
std::string FileNumber(const std::string& text) {
  return bs::WithDecimalSeparator(text, '.');
}

void AddLine(std::string& text, const std::string& line) {
  text += line;
  text += kCrLf;
}

// The director lines written: distance and length, left out when the two make three
// characters or fewer (a director whose boxes hold "0").
std::vector<std::string> DirectorLines(const YagDimensions& d) {
  std::vector<std::string> lines;
  for (const YagDimensions::Director& director : d.directors) {
    const std::string line = FileNumber(director.distance) + "\t" + FileNumber(director.length);
    if (line.size() > 3) lines.push_back(line);
  }
  return lines;
}

void RequireOneLineFields(const std::string& description, const YagDimensions& d) {
  bs::RequireOneLine(description, "The description");
  for (const std::string* text : {&d.frequency, &d.elementDiam, &d.dipoleDiam, &d.reflector,
                                  &d.dipoleDistance, &d.dipoleLength})
    bs::RequireOneLine(*text, "A dimension");
  for (std::size_t k = 0; k < d.directors.size(); ++k) {
    const std::string name = "Director " + std::to_string(k + 1);
    bs::RequireOneLine(d.directors[k].distance, name + "'s distance");
    bs::RequireOneLine(d.directors[k].length, name + "'s length");
  }
}

// The lines before the directors; the frequency comes first so that a caller can show it
// before the element count is checked.
void ReadFrequency(bs::TextFileReader& file, YagDimensions& d) {
  bs::SaveInfo::ReadValue(file);  // the description
  d.frequency = FirstNumber(bs::SaveInfo::ReadValue(file));
}

void ReadElements(bs::TextFileReader& file, YagDimensions& d) {
  const auto next = [&] { return bs::SaveInfo::ReadValue(file); };
  const std::int32_t elements = bs::StrToInt(FirstNumber(next()));
  const std::string diameters = next();
  d.elementDiam = FirstNumber(diameters);
  d.dipoleDiam = LastNumber(diameters);
  d.reflector = LastNumber(next());
  const std::string dipole = next();
  d.dipoleDistance = FirstNumber(dipole);
  d.dipoleLength = LastNumber(dipole);
  // Every director the count announces (the reflector and the dipole are the other two), and
  // the screen's 16 in any case; the element table holds 100.
  const int directors = std::clamp(elements - 2, kScreenDirectors, bs::YagiVar::kMaxDirectors);
  for (int k = 1; k <= directors; ++k) {
    const std::string line = next();
    d.directors.push_back({FirstNumber(line), LastNumber(line)});
  }
}

// The directors the file holds: up to the last one with a distance or a length.
int DirectorsHeld(const YagDimensions& d) {
  int held = 0;
  for (std::size_t k = 0; k < d.directors.size(); ++k)
    if (d.directors[k].distance != "0" || d.directors[k].length != "0")
      held = static_cast<int>(k) + 1;
  return held;
}

}  // namespace

std::string NoYagFileMessage(const std::string& path) {
  return std::string(kNoYagFile) + ": '" + bs::PathForMessage(path) + "'";
}

std::string DirectorsLeftOutMessage(int directorsInFile) {
  return "This file holds " + std::to_string(directorsInFile) +
         " directors; the screen shows the first " + std::to_string(kScreenDirectors);
}

std::optional<int> DirectorsLeftOut(const YagDimensions& dimensions) {
  const int held = DirectorsHeld(dimensions);
  if (held <= kScreenDirectors) return std::nullopt;
  return held;
}

YagDimensions ScreenDimensions(const State& state) {
  const auto& t = state.YOText;
  YagDimensions d{t[kYOFreqBox],
                  t[kYOElementDiamBox],
                  t[kYODipoleDiamBox],
                  t[kYOReflectorBox],
                  t[kYODipoleDistBox],
                  t[kYODipoleLengthBox],
                  {}};
  for (int k = 1; k <= kScreenDirectors; ++k)
    d.directors.push_back({t[DirDistanceBox(k)], t[DirLengthBox(k)]});
  return d;
}

void ShowDimensions(State& state, const YagDimensions& d) {
  auto& t = state.YOText;
  t[kYOFreqBox] = d.frequency;
  t[kYOElementDiamBox] = d.elementDiam;
  t[kYODipoleDiamBox] = d.dipoleDiam;
  t[kYOReflectorBox] = d.reflector;
  t[kYODipoleDistBox] = d.dipoleDistance;
  t[kYODipoleLengthBox] = d.dipoleLength;
  for (int k = 1; k <= kScreenDirectors; ++k) {
    const bool held = k <= static_cast<int>(d.directors.size());
    t[DirDistanceBox(k)] = held ? d.directors[k - 1].distance : "0";
    t[DirLengthBox(k)] = held ? d.directors[k - 1].length : "0";
  }
}

std::string YagFileText(const std::string& description, const YagDimensions& d) {
  RequireOneLineFields(description, d);
  const std::vector<std::string> directors = DirectorLines(d);
  std::string text;
  AddLine(text, description);
  AddLine(text, FileNumber(d.frequency) + " MHz");
  AddLine(text, std::to_string(directors.size() + 2) + "  elements,  millimeters");
  AddLine(text, "\t" + FileNumber(d.elementDiam) + "\t" + FileNumber(d.dipoleDiam));
  AddLine(text, "0\t" + FileNumber(d.reflector));
  AddLine(text, FileNumber(d.dipoleDistance) + "\t\t" + FileNumber(d.dipoleLength));
  for (const std::string& line : directors) AddLine(text, line);
  return text;
}

std::string YagFileText(const State& state) {
  return YagFileText(state.YODescription, ScreenDimensions(state));
}

void GenerateYOfile(const State& state, const std::string& path) {
  bs::WriteTextFile(path, YagFileText(state));
}

void WriteYagFile(const std::string& description, const YagDimensions& dimensions,
                  const std::string& path) {
  bs::WriteTextFile(path, YagFileText(description, dimensions));
}

std::string DesignYagText(const State& s) {
  bs::RequireOneLine(s.YODescription, "The description");
  const auto mm = [](double value, int precision, int digits) {
    return FormatFixed(value, precision, digits, '.');
  };
  std::string text;
  AddLine(text, s.YODescription);
  AddLine(text, mm(s.DesignFreq, 6, 2) + " MHz");
  AddLine(text, mm(s.NumDirectors + 2.0, 2, 0) + " Elements, millimetres");
  AddLine(text, "\t" + mm(s.ElementDiamMm, 3, 1) + "\t" + mm(s.DipoleDiam, 3, 1));
  AddLine(text, "0\t" + mm(s.ReflectorLength, 6, 0));
  AddLine(text, mm(s.DipoleSpacing, 6, 0) + "\t\t" + mm(s.SingleDipoleLength, 6, 0));
  const int n = std::min(s.NumDirectors, bs::YagiVar::kMaxDirectors);
  for (int k = 1; k <= n; ++k)
    AddLine(text, mm(s.DirPosition[k], 6, 0) + "\t" + mm(s.DirLength[k], 6, 0));
  return text;
}

void WriteDesignYag(const State& state, const std::string& path) {
  bs::WriteTextFile(path, DesignYagText(state));
}

std::string FirstNumber(const std::string& line) {
  std::size_t start = 0;
  while (start < line.size() && !IsNumberChar(line, start)) ++start;
  std::size_t end = start;
  while (end < line.size() && IsNumberChar(line, end)) ++end;
  // A line without a digit or a point has no number; it reads as 0 like an empty line.
  if (end == start) return "0";
  return ShownNumber(line.substr(start, end - start));
}

std::string LastNumber(const std::string& line) {
  std::size_t start = line.size();
  while (start > 0 && IsNumberChar(line, start - 1)) --start;
  if (start == line.size()) return "0";
  return ShownNumber(line.substr(start));
}

std::optional<YagDimensions> ReadYagDimensions(const std::string& path) {
  if (!bs::SaveInfo::DataFileExists(path)) return std::nullopt;
  bs::TextFileReader file(path, kYagFileMaxBytes);
  YagDimensions d;
  ReadFrequency(file, d);
  ReadElements(file, d);
  return d;
}

std::optional<YagDimensions> ReadYagFile(State& state, const std::string& path) {
  state.YagLoadFailed = false;
  if (!bs::SaveInfo::DataFileExists(path)) {
    state.YagLoadFailed = true;
    return std::nullopt;
  }
  bs::TextFileReader file(path, kYagFileMaxBytes);
  YagDimensions d;
  ReadFrequency(file, d);
  state.YOText[kYOFreqBox] = d.frequency;
  ReadElements(file, d);
  ShowDimensions(state, d);
  state.YOText[kYOBoomBox] = "0";
  state.YOBoomMountText = "2";
  state.YOFreqFromText = "3";
  return d;
}

std::string ExportStartFolder(const std::string& name) {
  const std::string dir = bs::CurrentDir();
  const std::string folder = bs::JoinPath(dir, "\\" + name);
  return bs::DirectoryExists(folder) ? folder : dir;
}

std::string YagLoadedMessage(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return "   " + name + " loaded   ";
}

}  // namespace bs::exporting
