#include "core/simulate/ReportFormat.h"

#include <charconv>
#include <cmath>

#include "core/platform/Numbers.h"

namespace bs::simulate {

std::string Fixed(double value, int digits) {
  if (std::isinf(value)) return "inf";
  return FormatFixed(value, 15, digits);
}

std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string CsvNumber(double value, int digits) {
  if (!std::isfinite(value)) return "";
  char buffer[64];
  const auto [end, err] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
  return err == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace bs::simulate
