#pragma once
// Small text helpers shared by the readers, the report texts and the front ends.
#include <string>
#include <string_view>
#include <vector>

namespace bs {

// Every file and report text of the program ends its lines with CR LF.
inline constexpr const char* kCrLf = "\r\n";

// The text without the blanks (by default spaces and tabs) at either end.
std::string_view Trim(std::string_view text, std::string_view blanks = " \t");
std::string Trim(const std::string& text, std::string_view blanks = " \t");

// The text with every CR LF made LF: what a terminal or a text box shows as a line end.
std::string WithLfLineEnds(const std::string& text);
// The lines of a text ended by LF, without their ends; a last line without an end counts.
std::vector<std::string> SplitLines(const std::string& text);

// True when the text holds a line break (CR or LF) or a tab: it cannot stand in a one-line box
// or a field of a line-based file.
bool BreaksLine(std::string_view text);
// The text with every CR, LF and tab made a space: what a one-line box keeps of a pasted text.
std::string OnOneLine(std::string text);
// Raises bs::Error "<what> holds a line break or a tab, which the file cannot keep" for such a
// text; writers call it for every field before they write anything.
void RequireOneLine(std::string_view text, const std::string& what);

}  // namespace bs
