// The cut plan: its invariants on random element sets, the optimum on sets small enough to
// enumerate, and the first-fit-decreasing fallback when the bound stops the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/workshop/CutPlan.h"

namespace {

using bs::workshop::CutPlan;
using bs::workshop::PlanQuality;
using bs::workshop::StockLength;

constexpr double kSlack = 1e-9;

// Every cut once, each piece's cuts plus the kerfs between them within its stock, the offcut
// what is left after the last kerf, the cost the sum of the pieces.
void ExpectSound(const CutPlan& plan, const std::vector<double>& cuts,
                 const std::vector<StockLength>& stock, double kerf) {
  std::vector<int> seen(cuts.size(), 0);
  double cost = 0;
  for (const auto& piece : plan.pieces) {
    ASSERT_GE(piece.stock, 0);
    ASSERT_LT(piece.stock, static_cast<int>(stock.size()));
    ASSERT_FALSE(piece.cuts.empty());
    double sum = 0;
    for (int cut : piece.cuts) {
      ++seen.at(cut);
      sum += cuts[cut];
    }
    const double length = stock[piece.stock].length;
    const double k = static_cast<double>(piece.cuts.size());
    EXPECT_LE(sum + kerf * (k - 1), length + kSlack);
    EXPECT_NEAR(piece.offcut, std::max(0.0, length - sum - kerf * k), 1e-6);
    cost += plan.priced ? *stock[piece.stock].price : 1.0;
  }
  for (int n : seen) EXPECT_EQ(n, 1);
  EXPECT_NEAR(plan.cost, cost, 1e-6);
}

// The least cost (then stock length) over every way of grouping the cuts, each group on the
// cheapest stock that holds it.
std::pair<double, double> Optimum(const std::vector<double>& cuts,
                                  const std::vector<StockLength>& stock, double kerf) {
  const int n = static_cast<int>(cuts.size());
  std::vector<int> group(n, 0);
  std::pair<double, double> best{1e300, 1e300};
  // Restricted growth strings: each cut joins a group already open or the next one.
  const auto visit = [&](auto&& self, int i, int groups) -> void {
    if (i == n) {
      std::pair<double, double> total{0, 0};
      for (int g = 0; g < groups; ++g) {
        std::vector<double> members;
        for (int j = 0; j < n; ++j)
          if (group[j] == g) members.push_back(cuts[j]);
        const double used = bs::workshop::UsedLength(members, kerf);
        std::pair<double, double> cheapest{1e300, 1e300};
        for (const StockLength& s : stock)
          if (used <= s.length + kSlack)
            cheapest = std::min(cheapest, {s.price.value_or(1.0), s.length});
        if (cheapest.first > 1e299) return;
        total.first += cheapest.first;
        total.second += cheapest.second;
      }
      best = std::min(best, total);
      return;
    }
    for (int g = 0; g <= groups; ++g) {
      group[i] = g;
      self(self, i + 1, std::max(groups, g + 1));
    }
  };
  visit(visit, 0, 0);
  return best;
}

struct Case {
  const char* name;
  std::vector<StockLength> stock;
  double kerf;
  double shortest, longest;  // of the random cuts
};

const Case kCases[] = {
    {"one length, 432 MHz-like cuts", {{1000, {}}}, 2, 300, 345},
    {"one length, mixed cuts", {{1000, {}}}, 3, 60, 700},
    {"two lengths unpriced", {{1000, {}}, {2000, {}}}, 2, 200, 950},
    {"two lengths priced", {{1000, 4.0}, {2000, 6.5}}, 2, 150, 990},
    {"three lengths priced", {{500, 2.0}, {1000, 3.5}, {3000, 9.0}}, 1.5, 90, 480},
    {"no kerf", {{1200, {}}}, 0, 100, 600},
};

TEST(CutPlan, RandomSetsKeepEveryInvariantAndNeverLoseToFirstFitDecreasing) {
  std::mt19937 random(22);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::uniform_real_distribution<double> length(c.shortest, c.longest);
    for (int n : {1, 2, 5, 13, 31, 60}) {
      std::vector<double> cuts(n);
      for (double& cut : cuts) cut = length(random);
      const CutPlan plan = bs::workshop::PlanCuts(cuts, c.stock, c.kerf);
      const CutPlan ffd = bs::workshop::FirstFitDecreasing(cuts, c.stock, c.kerf);
      ExpectSound(plan, cuts, c.stock, c.kerf);
      ExpectSound(ffd, cuts, c.stock, c.kerf);
      EXPECT_LE(plan.cost, ffd.cost + 1e-9) << n << " cuts";
    }
  }
}

TEST(CutPlan, SmallSetsGetTheOptimum) {
  std::mt19937 random(7);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::uniform_real_distribution<double> length(c.shortest, c.longest);
    for (int trial = 0; trial < 12; ++trial) {
      std::vector<double> cuts(1 + trial % 7);
      for (double& cut : cuts) cut = length(random);
      const CutPlan plan = bs::workshop::PlanCuts(cuts, c.stock, c.kerf);
      ExpectSound(plan, cuts, c.stock, c.kerf);
      const auto [cost, stockUsed] = Optimum(cuts, c.stock, c.kerf);
      EXPECT_EQ(plan.quality, PlanQuality::kOptimal);
      EXPECT_NEAR(plan.cost, cost, 1e-9) << "trial " << trial;
      EXPECT_NEAR(plan.stockUsed, stockUsed, 1e-9) << "trial " << trial;
    }
  }
}

// First fit decreasing needs four pieces of 100 here; three do.
const std::vector<double> kFfdLoses = {57, 46, 41, 40, 31, 29, 27, 26};

TEST(CutPlan, SearchBettersFirstFitDecreasingWhereItLoses) {
  const std::vector<StockLength> stock = {{100, {}}};
  EXPECT_EQ(bs::workshop::FirstFitDecreasing(kFfdLoses, stock, 0).pieces.size(), 4u);
  const CutPlan plan = bs::workshop::PlanCuts(kFfdLoses, stock, 0);
  EXPECT_EQ(plan.pieces.size(), 3u);
  EXPECT_EQ(plan.quality, PlanQuality::kOptimal);
}

TEST(CutPlan, BoundReachedGivesTheFirstFitDecreasingPlanMarkedAsSuch) {
  const std::vector<StockLength> stock = {{100, {}}};
  const CutPlan plan = bs::workshop::PlanCuts(kFfdLoses, stock, 0, {.nodes = 1});
  EXPECT_EQ(plan.quality, PlanQuality::kFirstFitDecreasing);
  EXPECT_EQ(plan.pieces.size(), 4u);
  ExpectSound(plan, kFfdLoses, stock, 0);
}

TEST(CutPlan, AnElementAsLongAsTheStockNeedsNoKerf) {
  const CutPlan plan = bs::workshop::PlanCuts({1000, 500, 498}, {{1000, {}}}, 2);
  ASSERT_EQ(plan.pieces.size(), 2u);
  EXPECT_EQ(plan.pieces[0].offcut, 0);
  EXPECT_EQ(plan.pieces[1].used, 1000);  // 500 + 2 + 498
  EXPECT_EQ(plan.pieces[1].offcut, 0);
}

}  // namespace
