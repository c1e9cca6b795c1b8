#pragma once
// The cut plan of one rod kind: every element assigned to a piece of stock so that the pieces
// cost least (the number of pieces when no stock length has a price, then the least stock
// length). Between two cuts on a piece the saw takes its kerf; an element may end flush with
// the end of the stock, so a piece holds its cuts when their lengths plus one kerf between each
// two fit in it. The search is exact within a time and node bound; when the bound stops it, the
// best plan found stands, marked as such, and never a worse one than first fit decreasing.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace bs::workshop {

struct StockLength {
  double length = 0;            // mm
  std::optional<double> price;  // per piece; none for unpriced stock
};

// How the plan was found.
enum class PlanQuality {
  kOptimal,             // the search finished: no plan costs less
  kFirstFitDecreasing,  // the bound stopped the search before it bettered first fit decreasing
  kBestFound,           // the bound stopped the search after it bettered first fit decreasing
};

struct CutPiece {
  int stock = 0;          // index into the stock lengths
  std::vector<int> cuts;  // indexes into the cut lengths, longest first
  double used = 0;        // the cuts and the kerfs between them, mm
  double offcut = 0;      // what is left after the last cut and its kerf, mm
};

struct CutPlan {
  std::vector<CutPiece> pieces;
  PlanQuality quality = PlanQuality::kOptimal;
  bool priced = false;   // cost is money rather than a count of pieces
  double cost = 0;       // sum of the prices, or the number of pieces
  double stockUsed = 0;  // sum of the stock lengths, mm
};

struct SearchBound {
  std::chrono::milliseconds time{40};
  std::int64_t nodes = 2'000'000;
};

// The stock lengths are all priced or all unpriced, each above 0; the kerf is 0 or more; every
// cut length fits the longest stock length (std::invalid_argument otherwise: the entry checks
// refuse such entries before a plan is made).
CutPlan PlanCuts(const std::vector<double>& cuts, const std::vector<StockLength>& stock,
                 double kerf, SearchBound bound = {});
// The first-fit-decreasing plan alone: each cut, longest first, into the first piece it fits,
// else into a new piece of the stock length cheapest per mm; then every piece shortened to the
// cheapest stock length that still holds its cuts.
CutPlan FirstFitDecreasing(const std::vector<double>& cuts, const std::vector<StockLength>& stock,
                           double kerf);

// The length the cuts take on a piece: their sum and one kerf between each two.
double UsedLength(const std::vector<double>& cutLengths, double kerf);

}  // namespace bs::workshop
