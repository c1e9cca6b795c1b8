#pragma once
// Small text helpers shared by the readers, the report texts and the front ends.
#include <string>
#include <string_view>

namespace bs {

// Every file and report text of the program ends its lines with CR LF.
inline constexpr const char* kCrLf = "\r\n";

// The text without the blanks (by default spaces and tabs) at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " \t");
std::string Trim(const std::string& text, std::string_view blanks = " \t");

// The text with every CR LF made LF: what a terminal or a text box shows as a line end.
std::string WithLfLineEnds(const std::string& text);

}  // namespace bs
