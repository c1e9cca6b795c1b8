#include "core/workshop/CutPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace bs::workshop {

namespace {

// Lengths are searched in whole micrometres: a cut is rounded up and a piece down, so a plan
// that fits in micrometres fits in millimetres too.
using Micro = std::int64_t;
constexpr double kMicrons = 1000;
constexpr double kSameCost = 1e-9;
// The count bound looks at cuts longer than a half, a third ... of a piece, up to this share.
constexpr std::int64_t kCountedShares = 6;

Micro UpToMicro(double mm) {
  return static_cast<Micro>(std::ceil(mm * kMicrons - 1e-6));
}
Micro DownToMicro(double mm) {
  return static_cast<Micro>(std::floor(mm * kMicrons + 1e-6));
}

// What a plan costs: money or pieces first, then stock length.
struct Objective {
  double cost = 0;
  Micro length = 0;
};
bool Below(const Objective& a, const Objective& b) {
  if (a.cost < b.cost - kSameCost) return true;
  if (a.cost > b.cost + kSameCost) return false;
  return a.length < b.length;
}

struct Bin {
  int stock = 0;
  Micro residual = 0;
  std::vector<int> items;  // sorted positions
};

// The cuts sorted longest first, each with one kerf; a piece holds one kerf more than its
// length, since its last cut needs none.
struct Problem {
  std::vector<int> order;       // the cut's own index at each sorted position
  std::vector<Micro> size;      // cut + kerf
  std::vector<Micro> suffix;    // sizes from a position to the end
  std::vector<Micro> capacity;  // stock + kerf
  std::vector<Micro> stockLength;
  std::vector<double> cost;  // price, or 1 per piece
  Micro largest = 0;
  Micro shortestStock = 0;
  double cheapestPerMicro = 0;
  double cheapestPiece = 0;
  bool priced = false;
};

Problem MakeProblem(const std::vector<double>& cuts, const std::vector<StockLength>& stock,
                    double kerf) {
  Problem p;
  p.priced = !stock.empty() && stock.front().price.has_value();
  p.order.resize(cuts.size());
  std::iota(p.order.begin(), p.order.end(), 0);
  std::stable_sort(p.order.begin(), p.order.end(), [&](int a, int b) { return cuts[a] > cuts[b]; });
  for (int i : p.order) p.size.push_back(UpToMicro(cuts[i] + kerf));
  p.suffix.assign(p.size.size() + 1, 0);
  for (std::size_t i = p.size.size(); i-- > 0;) p.suffix[i] = p.suffix[i + 1] + p.size[i];
  p.cheapestPerMicro = std::numeric_limits<double>::max();
  p.shortestStock = std::numeric_limits<Micro>::max();
  p.cheapestPiece = std::numeric_limits<double>::max();
  for (const StockLength& s : stock) {
    p.capacity.push_back(DownToMicro(s.length + kerf));
    p.stockLength.push_back(DownToMicro(s.length));
    p.cost.push_back(p.priced ? s.price.value_or(0) : 1.0);
    p.largest = std::max(p.largest, p.capacity.back());
    p.shortestStock = std::min(p.shortestStock, p.stockLength.back());
    p.cheapestPerMicro = std::min(p.cheapestPerMicro, p.cost.back() / p.capacity.back());
    p.cheapestPiece = std::min(p.cheapestPiece, p.cost.back());
  }
  for (Micro size : p.size)
    if (size > p.largest) throw std::invalid_argument("a cut is longer than every stock length");
  return p;
}

Objective Cost(const Problem& p, const std::vector<Bin>& bins) {
  Objective o;
  for (const Bin& b : bins) {
    o.cost += p.cost[b.stock];
    o.length += p.stockLength[b.stock];
  }
  return o;
}

// The stock for a new piece: the cheapest per mm that takes the cut, the longer on a tie.
int NewPieceStock(const Problem& p, Micro size) {
  int best = -1;
  for (int j = 0; j < static_cast<int>(p.capacity.size()); ++j) {
    if (p.capacity[j] < size) continue;
    if (best < 0) {
      best = j;
      continue;
    }
    const double perMicro = p.cost[j] / p.capacity[j];
    const double bestPerMicro = p.cost[best] / p.capacity[best];
    if (perMicro < bestPerMicro - kSameCost ||
        (perMicro <= bestPerMicro + kSameCost && p.capacity[j] > p.capacity[best]))
      best = j;
  }
  return best;
}

// Each piece as the cheapest stock (then the shortest) that holds its cuts.
void ShortenPieces(const Problem& p, std::vector<Bin>& bins) {
  for (Bin& b : bins) {
    const Micro filled = p.capacity[b.stock] - b.residual;
    for (int j = 0; j < static_cast<int>(p.capacity.size()); ++j) {
      if (p.capacity[j] < filled) continue;
      const bool cheaper = p.cost[j] < p.cost[b.stock] - kSameCost;
      const bool sameCostShorter =
          std::abs(p.cost[j] - p.cost[b.stock]) <= kSameCost && p.capacity[j] < p.capacity[b.stock];
      if (cheaper || sameCostShorter) {
        b.residual = p.capacity[j] - filled;
        b.stock = j;
      }
    }
  }
}

std::vector<Bin> FirstFit(const Problem& p) {
  std::vector<Bin> bins;
  for (int i = 0; i < static_cast<int>(p.size.size()); ++i) {
    const auto open = std::find_if(bins.begin(), bins.end(),
                                   [&](const Bin& b) { return b.residual >= p.size[i]; });
    if (open != bins.end()) {
      open->residual -= p.size[i];
      open->items.push_back(i);
      continue;
    }
    const int stock = NewPieceStock(p, p.size[i]);
    bins.push_back({stock, p.capacity[stock] - p.size[i], {i}});
  }
  ShortenPieces(p, bins);
  return bins;
}

// Depth-first search over the cuts, longest first: each goes into an open piece or a new one
// of any stock length that takes it. A branch ends when even the cheapest cover of what is left
// cannot beat the best plan; pieces alike (same stock, same room) are tried once, and a cut as
// long as the one before goes into its piece or a later one.
class Search {
 public:
  Search(const Problem& p, std::vector<Bin> start, SearchBound bound)
      : p_(p),
        best_(std::move(start)),
        bestCost_(Cost(p, best_)),
        deadline_(std::chrono::steady_clock::now() + bound.time),
        nodeLimit_(bound.nodes),
        placedIn_(p.size.size(), -1) {}

  void Run() { Place(0, {0, 0}); }
  bool Stopped() const { return stopped_; }
  bool Improved() const { return improved_; }
  std::vector<Bin> Best() const { return best_; }

 private:
  bool OutOfTime() {
    if (++nodes_ > nodeLimit_) return true;
    return (nodes_ & 255) == 0 && std::chrono::steady_clock::now() > deadline_;
  }

  // New pieces the cuts from i on need at least: by their length, and by their count, since a
  // piece takes at most q cuts longer than a (q+1)th of it.
  Micro NewPiecesNeeded(int i, Micro excess) const {
    Micro pieces = excess > 0 ? (excess + p_.largest - 1) / p_.largest : 0;
    for (Micro q = 1; q <= kCountedShares; ++q) {
      const Micro floor = p_.largest / (q + 1) + 1;  // a cut this long or longer
      Micro count = 0;
      for (int k = i; k < static_cast<int>(p_.size.size()) && p_.size[k] >= floor; ++k) ++count;
      for (const Bin& b : bins_) count -= b.residual / floor;
      if (count > 0) pieces = std::max(pieces, (count + q - 1) / q);
    }
    return pieces;
  }

  Objective LowerBound(int i, const Objective& sofar) const {
    Micro room = 0;
    for (const Bin& b : bins_) room += b.residual;
    const Micro excess = p_.suffix[i] - room;
    const Micro newPieces = NewPiecesNeeded(i, excess);
    if (newPieces == 0) return sofar;
    double cost = static_cast<double>(newPieces);
    if (p_.priced) cost = std::max(excess * p_.cheapestPerMicro, newPieces * p_.cheapestPiece);
    return {sofar.cost + cost, sofar.length + newPieces * p_.shortestStock};
  }

  void Place(int i, Objective sofar) {
    if (stopped_ || (stopped_ = OutOfTime())) return;
    if (i == static_cast<int>(p_.size.size())) {
      if (Below(sofar, bestCost_)) {
        best_ = bins_;
        bestCost_ = sofar;
        improved_ = true;
      }
      return;
    }
    if (!Below(LowerBound(i, sofar), bestCost_)) return;
    const Micro size = p_.size[i];
    const bool sameAsBefore = i > 0 && p_.size[i - 1] == size;
    const int first = sameAsBefore ? placedIn_[i - 1] : 0;
    for (int b = first; b < static_cast<int>(bins_.size()); ++b) {
      if (bins_[b].residual < size || AlikeEarlier(b, first)) continue;
      bins_[b].residual -= size;
      bins_[b].items.push_back(i);
      placedIn_[i] = b;
      Place(i + 1, sofar);
      bins_[b].items.pop_back();
      bins_[b].residual += size;
    }
    for (int j = 0; j < static_cast<int>(p_.capacity.size()); ++j) {
      if (p_.capacity[j] < size) continue;
      bins_.push_back({j, p_.capacity[j] - size, {i}});
      placedIn_[i] = static_cast<int>(bins_.size()) - 1;
      Place(i + 1, {sofar.cost + p_.cost[j], sofar.length + p_.stockLength[j]});
      bins_.pop_back();
    }
  }

  bool AlikeEarlier(int b, int first) const {
    for (int e = first; e < b; ++e)
      if (bins_[e].stock == bins_[b].stock && bins_[e].residual == bins_[b].residual) return true;
    return false;
  }

  const Problem& p_;
  std::vector<Bin> best_;
  Objective bestCost_;
  std::chrono::steady_clock::time_point deadline_;
  std::int64_t nodeLimit_;
  std::int64_t nodes_ = 0;
  bool stopped_ = false;
  bool improved_ = false;
  std::vector<Bin> bins_;
  std::vector<int> placedIn_;
};

CutPlan MakePlan(const Problem& p, const std::vector<Bin>& bins, const std::vector<double>& cuts,
                 const std::vector<StockLength>& stock, double kerf) {
  CutPlan plan;
  plan.priced = p.priced;
  for (const Bin& b : bins) {
    CutPiece piece;
    piece.stock = b.stock;
    double sum = 0;
    for (int position : b.items) {
      piece.cuts.push_back(p.order[position]);
      sum += cuts[p.order[position]];
    }
    const double k = static_cast<double>(piece.cuts.size());
    const double length = stock[b.stock].length;
    piece.used = sum + kerf * std::max(0.0, k - 1);
    piece.offcut = std::max(0.0, length - sum - kerf * k);
    plan.cost += p.cost[b.stock];
    plan.stockUsed += length;
    plan.pieces.push_back(std::move(piece));
  }
  return plan;
}

}  // namespace

double UsedLength(const std::vector<double>& cutLengths, double kerf) {
  if (cutLengths.empty()) return 0;
  const double sum = std::accumulate(cutLengths.begin(), cutLengths.end(), 0.0);
  return sum + kerf * static_cast<double>(cutLengths.size() - 1);
}

CutPlan FirstFitDecreasing(const std::vector<double>& cuts, const std::vector<StockLength>& stock,
                           double kerf) {
  const Problem p = MakeProblem(cuts, stock, kerf);
  CutPlan plan = MakePlan(p, FirstFit(p), cuts, stock, kerf);
  plan.quality = PlanQuality::kFirstFitDecreasing;
  return plan;
}

CutPlan PlanCuts(const std::vector<double>& cuts, const std::vector<StockLength>& stock,
                 double kerf, SearchBound bound) {
  const Problem p = MakeProblem(cuts, stock, kerf);
  Search search(p, FirstFit(p), bound);
  search.Run();
  std::vector<Bin> bins = search.Best();
  CutPlan plan = MakePlan(p, bins, cuts, stock, kerf);
  if (!search.Stopped())
    plan.quality = PlanQuality::kOptimal;
  else
    plan.quality = search.Improved() ? PlanQuality::kBestFound : PlanQuality::kFirstFitDecreasing;
  return plan;
}

}  // namespace bs::workshop
