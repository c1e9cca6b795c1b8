#pragma once
// The number formats of the simulation's tables and CSV files.
#include <string>

namespace bs::simulate {

// Fixed with the user's decimal separator; "inf" for an infinity.
std::string Fixed(double value, int digits);
// The text right-aligned in a column of the width.
std::string Right(const std::string& text, std::size_t width);
// Fixed with a full stop for a CSV file; empty for a value that is not finite.
std::string CsvNumber(double value, int digits);

}  // namespace bs::simulate
