#include "core/platform/Strings.h"

#include "core/platform/Errors.h"

namespace bs {

std::string_view Trim(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string Trim(const std::string& text, std::string_view blanks) {
  return std::string(Trim(std::string_view(text), blanks));
}

std::string WithLfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

bool BreaksLine(std::string_view text) {
  return text.find_first_of("\r\n\t") != std::string_view::npos;
}

std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return text;
}

void RequireOneLine(std::string_view text, const std::string& what) {
  if (BreaksLine(text))
    throw Error(what + " holds a line break or a tab, which the file cannot keep");
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace bs
