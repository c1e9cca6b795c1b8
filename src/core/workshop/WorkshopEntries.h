#pragma once
// The Workshop screen's entries as a box table (stock lengths, saw kerf, end allowance, hole
// clearance) and two choices (the driven element's rod, the paper), and their reading: every
// refusal names its box, and nothing is planned or written before all of them pass.
#include <string>
#include <vector>

#include "core/state/BoxTable.h"
#include "core/workshop/CutPlan.h"

namespace bs::workshop {

enum WorkshopBox : int { kStockBox = 1, kKerfBox = 2, kAllowanceBox = 3, kClearanceBox = 4 };
BoxTable WorkshopBoxes();
const BoxRow& WorkshopRow(WorkshopBox box);

enum WorkshopGroup : int { kDrivenGroup = 1, kPaperGroup = 2 };
ChoiceTable WorkshopChoices();

// The stock box holds its lengths separated by ';', each "MM" or "MM:PRICE".
inline constexpr char kStockSeparator = ';';
inline constexpr char kPriceSeparator = ':';

inline constexpr const char* kNoStock = "Give at least one stock length";
inline constexpr const char* kStockNotPositive = "Stock length must be greater than 0";
inline constexpr const char* kStockTooLong = "Stock length must be at most 100000 mm";
inline constexpr const char* kTooManyStockLengths = "Give at most 10 stock lengths";
inline constexpr const char* kPriceNegative = "Price must be 0 or more";
inline constexpr const char* kPriceTooLarge = "Price must be less than 1000000000";
inline constexpr const char* kPricesMixed = "Give a price for every stock length or for none";
inline constexpr const char* kKerfNegative = "Saw kerf must be 0 or more";
inline constexpr const char* kKerfTooWide = "Saw kerf must be less than the shortest stock length";
inline constexpr const char* kAllowanceNegative = "End allowance must be 0 or more";
inline constexpr const char* kAllowanceTooLong =
    "End allowance must be less than the longest stock length";
inline constexpr const char* kClearanceNegative = "Clearance must be 0 or more";
inline constexpr const char* kClearanceTooLarge = "Clearance must be less than 100 mm";

enum class DrivenRod { kFolded = 0, kSingle = 1 };

// ISO 216 A4 (210 by 297 mm) or ANSI Letter (8.5 by 11 inches).
enum class Paper { kA4 = 0, kLetter = 1 };
struct PaperSize {
  double width = 0, height = 0;  // mm, portrait
};
PaperSize SizeOf(Paper paper);
// The paper of a POSIX locale name ("en_US.UTF-8"): Letter in the territories that the Unicode
// CLDR's measurement data (UTS #35 part 6, paperSize US-Letter) lists, A4 everywhere else.
Paper PaperForLocale(const std::string& localeName);
// The paper of the user's locale: LC_ALL, else LC_PAPER, else LANG, as the C library takes them.
Paper PaperFromEnvironment();

struct WorkshopEntries {
  std::vector<StockLength> stock;
  double kerf = 0;
  double allowance = 0;
  double clearance = 0;
  DrivenRod driven = DrivenRod::kFolded;
  Paper paper = Paper::kA4;
};

// The picked items of the two choices.
struct WorkshopPicks {
  int driven = 0;
  int paper = 0;
};
// The choices' start: a folded dipole, the locale's paper.
WorkshopPicks StartPicks();

// Reads and checks the entries: a text that is not a number raises bs::ConvertError, and an
// entry out of range a refusal, each naming its box.
WorkshopEntries ReadWorkshopEntries(const BoxTexts& texts, const WorkshopPicks& picks);

}  // namespace bs::workshop
