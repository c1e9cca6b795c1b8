#include "core/simulate/Touchstone.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/platform/Errors.h"
#include "core/simulate/NecCards.h"
#include "core/simulate/Reflection.h"

namespace bs::simulate {
namespace {

enum class Format { RealImaginary, MagnitudeAngle, DecibelAngle };

struct Options {
  double mhzPerUnit = 1000;  // GHz
  Format format = Format::MagnitudeAngle;
  double referenceOhm = 50;
};

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  const auto blank = [&](std::size_t at) {
    return line[at] == ' ' || line[at] == '\t' || line[at] == '\r' || line[at] == '\f';
  };
  while (i < line.size()) {
    while (i < line.size() && blank(i)) ++i;
    const std::size_t start = i;
    while (i < line.size() && !blank(i)) ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

std::string Upper(std::string_view token) {
  std::string text(token);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A number in the C form with a full stop; nothing for anything else, infinities and NaN too.
std::optional<double> Number(std::string_view token) {
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, err] = std::from_chars(first, last, value);
  if (err != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(const std::string& name) : name_(name) {}

  void Line(std::string_view line, int number) {
    line_ = number;
    if (const auto bang = line.find('!'); bang != std::string_view::npos)
      line = line.substr(0, bang);
    const auto tokens = Tokens(line);
    if (tokens.empty()) return;
    if (tokens[0].front() == '#')
      OptionLine(tokens);
    else if (tokens[0].front() == '[')
      Fail("Touchstone 2 keywords are not read; save the measurement as Touchstone 1");
    else
      DataLine(tokens);
  }

  OnePortData Finish() {
    if (data_.points.empty())
      throw bs::Error("'" + bs::PathForMessage(name_) + "' holds no measured points.");
    return std::move(data_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw bs::Error("'" + bs::PathForMessage(name_) + "' line " + std::to_string(line_) + ": " +
                    message + ".");
  }

  // Only the first option line counts, as Touchstone says; it comes before the data.
  void OptionLine(const std::vector<std::string_view>& tokens) {
    if (!data_.points.empty()) Fail("the option line must come before the data");
    if (sawOptions_) return;
    sawOptions_ = true;
    std::vector<std::string_view> words = tokens;
    if (words[0].size() > 1)
      words[0].remove_prefix(1);  // "#GHz" written without a space
    else
      words.erase(words.begin());
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string word = Upper(words[i]);
      if (word == "R") {
        const auto ohm = i + 1 < words.size() ? Number(words[++i]) : std::nullopt;
        if (!ohm || !(*ohm > 0)) Fail("the reference resistance after R must be above 0 ohm");
        options_.referenceOhm = *ohm;
      } else if (!Option(word)) {
        Fail("'" + bs::TextForMessage(std::string(words[i])) + "' is not a Touchstone option");
      }
    }
    data_.referenceOhm = options_.referenceOhm;
  }

  bool Option(const std::string& word) {
    static const std::pair<const char*, double> units[] = {
        {"HZ", 1e-6}, {"KHZ", 1e-3}, {"MHZ", 1}, {"GHZ", 1e3}};
    for (const auto& [unit, mhz] : units)
      if (word == unit) return options_.mhzPerUnit = mhz, true;
    if (word == "RI") return options_.format = Format::RealImaginary, true;
    if (word == "MA") return options_.format = Format::MagnitudeAngle, true;
    if (word == "DB") return options_.format = Format::DecibelAngle, true;
    if (word == "S") return true;
    if (word == "Y" || word == "Z" || word == "H" || word == "G")
      Fail("only S parameters are read, not " + word);
    return false;
  }

  void DataLine(const std::vector<std::string_view>& tokens) {
    if (tokens.size() != 3)
      Fail("a one-port data line holds three numbers (frequency and S11), this one " +
           std::to_string(tokens.size()));
    double values[3];
    for (std::size_t i = 0; i < 3; ++i) {
      const auto value = Number(tokens[i]);
      if (!value) Fail("'" + bs::TextForMessage(std::string(tokens[i])) + "' is not a number");
      values[i] = *value;
    }
    const double mhz = values[0] * options_.mhzPerUnit;
    if (!(mhz >= 0) || !std::isfinite(mhz)) Fail("a frequency below 0");
    if (!data_.points.empty() && !(mhz > data_.points.back().mhz))
      Fail("the frequency is not above the one before");
    const auto s11 = S11(values[1], values[2]);
    if (!std::isfinite(s11.real()) || !std::isfinite(s11.imag())) Fail("S11 is out of range");
    data_.points.push_back({mhz, s11});
  }

  std::complex<double> S11(double a, double b) const {
    const double angle = b * std::numbers::pi / 180;
    switch (options_.format) {
      case Format::RealImaginary:
        return {a, b};
      case Format::MagnitudeAngle:
        return std::polar(a, angle);
      case Format::DecibelAngle:
        return std::polar(std::pow(10.0, a / 20), angle);
    }
    return {};
  }

  std::string name_;
  int line_ = 0;
  bool sawOptions_ = false;
  Options options_;
  OnePortData data_;
};

// A number with all its digits, so that it reads back as the same double.
std::string ExactNumber(double value) {
  char buffer[64];
  const auto [end, err] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return err == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

OnePortData ParseTouchstone(std::string_view text, const std::string& name) {
  Parser parser(name);
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    parser.Line(text.substr(start, end - start), ++number);
    // CR LF, LF or CR end a line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return parser.Finish();
}

OnePortData ReadTouchstone(const std::string& path) {
  std::string text;
  try {
    text = bs::ReadFileBytes(path, kTouchstoneMaxBytes);
  } catch (const bs::InOutError& e) {
    if (e.Code() != ENOENT) throw;
    throw bs::InOutError("No measurement file found: '" + bs::PathForMessage(path) + "'", ENOENT);
  }
  return ParseTouchstone(text, path);
}

std::string TouchstoneText(const SweepResult& result) {
  const std::string end = kCardEnd;
  std::string body;
  int failed = 0;
  for (const SweepPoint& p : result.points) {
    if (!p.ok || !std::isfinite(p.impedance.real()) || !std::isfinite(p.impedance.imag())) {
      ++failed;
      continue;
    }
    const auto s11 = S11FromImpedance(p.impedance, result.referenceOhm);
    body +=
        ExactNumber(p.mhz) + " " + ExactNumber(s11.real()) + " " + ExactNumber(s11.imag()) + end;
  }
  std::string text =
      "! Beamsmith: NEC-2 simulation (nec2c) in free space, S11 at the feed point" + end;
  text += "! Design frequency " + NecNumber(result.designMhz) + " MHz" + end;
  if (failed > 0)
    text +=
        "! Left out: " + std::to_string(failed) + " frequencies where nec2c gave no result" + end;
  return text + "# MHz S RI R " + NecNumber(result.referenceOhm) + end + body;
}

void WriteTouchstone(const std::string& path, const SweepResult& result) {
  WriteTextFile(path, TouchstoneText(result));
}

}  // namespace bs::simulate
