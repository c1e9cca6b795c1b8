#pragma once
// A finished stack run as text: the table printed by the command line and the stack screen's
// Print, and the CSV of its distance sweep.
#include <string>

#include "core/simulate/Stack.h"

namespace bs::simulate {

// The stack's distances as its arrangement uses them: "1234 mm", or "1234 x 1180 mm"
// (horizontal by vertical) for a square; the user's decimal separator.
std::string DistancesText(StackArrangement arrangement, const StackDistances& distances);

// The heading, the figures at the chosen distances beside the single antenna, and the distance
// sweep with its optimum when there is one. Lines end with LF.
std::string StackTableText(const StackResult& result);

// Comma-separated values of the distance sweep with a full stop as the decimal separator, one
// header line, one line per distance (empty fields where nec2c gave nothing).
std::string StackSweepCsv(const StackResult& result, const std::string& lineEnd);

}  // namespace bs::simulate
