#include "core/workshop/WorkshopEntries.h"

#include <algorithm>
#include <cstdlib>

#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"

namespace bs::workshop {

namespace {

constexpr StateText kNotKept = StateText::None();
// Bounds that keep every sum of the plan exact in micrometres.
constexpr long double kLongestStock = 100000;
constexpr std::size_t kMostStockLengths = 10;
constexpr long double kLargestClearance = 100;
constexpr long double kLargestPrice = 1e9;

long double Number(WorkshopBox box, const std::string& text) {
  return Reading(WorkshopRow(box), [&] { return bs::StrToFloat(text); });
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(bs::Trim(text.substr(start, end - start), " "));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

StockLength ReadStockLength(const std::string& entry) {
  const auto parts = Split(entry, kPriceSeparator);
  const BoxRow& row = WorkshopRow(kStockBox);
  const long double length = Number(kStockBox, parts[0]);
  if (!(length > 0)) Refuse({&row, kStockNotPositive});
  if (length > kLongestStock) Refuse({&row, kStockTooLong});
  StockLength stock{static_cast<double>(length), std::nullopt};
  if (parts.size() > 1) {
    const long double price = Number(kStockBox, parts[1]);
    if (!(price >= 0) || parts.size() > 2) Refuse({&row, kPriceNegative});
    if (price >= kLargestPrice) Refuse({&row, kPriceTooLarge});
    stock.price = static_cast<double>(price);
  }
  return stock;
}

std::vector<StockLength> ReadStock(const std::string& text) {
  std::vector<StockLength> stock;
  for (const std::string& entry : Split(text, kStockSeparator))
    if (!entry.empty()) stock.push_back(ReadStockLength(entry));
  const BoxRow& row = WorkshopRow(kStockBox);
  if (stock.empty()) Refuse({&row, kNoStock});
  if (stock.size() > kMostStockLengths) Refuse({&row, kTooManyStockLengths});
  const auto priced = std::count_if(stock.begin(), stock.end(),
                                    [](const StockLength& s) { return s.price.has_value(); });
  if (priced != 0 && priced != static_cast<long>(stock.size())) Refuse({&row, kPricesMixed});
  return stock;
}

// What a POSIX locale name says of its territory: "en_US.UTF-8@euro" gives "US".
std::string Territory(const std::string& localeName) {
  const auto underscore = localeName.find('_');
  if (underscore == std::string::npos) return {};
  const auto end = localeName.find_first_of(".@", underscore);
  return localeName.substr(underscore + 1, end == std::string::npos ? end : end - underscore - 1);
}

}  // namespace

BoxTable WorkshopBoxes() {
  static const BoxRow rows[] = {
      {.box = kStockBox,
       .name = "Edit1",
       .text = kNotKept,
       .labelName = "Label4",
       .label = "Stock lengths mm[:price]",
       .option = "--stock",
       .jsonKey = "stockText",
       .help = "A stock length in mm, with its price per piece after a colon (MM or MM:PRICE); "
               "give the option once for each length",
       .start = "1000"},
      {.box = kKerfBox,
       .name = "Edit2",
       .text = kNotKept,
       .labelName = "Label5",
       .label = "Saw kerf mm",
       .option = "--kerf",
       .jsonKey = "kerfText",
       .help = "Width of the saw cut in mm",
       .start = "2"},
      {.box = kAllowanceBox,
       .name = "Edit3",
       .text = kNotKept,
       .labelName = "Label6",
       .label = "End allowance per cut mm",
       .option = "--allowance",
       .jsonKey = "allowanceText",
       .help = "Length added to every element when it is cut, for filing the ends, in mm",
       .start = "0"},
      {.box = kClearanceBox,
       .name = "Edit4",
       .text = kNotKept,
       .labelName = "Label7",
       .label = "Hole clearance mm",
       .option = "--clearance",
       .jsonKey = "clearanceText",
       .help = "What a hole or bush bore is drilled over the element's size, in mm",
       .start = "0.2"},
  };
  return rows;
}

const BoxRow& WorkshopRow(WorkshopBox box) {
  return RowOf(WorkshopBoxes(), box);
}

ChoiceTable WorkshopChoices() {
  static const ChoiceRow rows[] = {
      {kDrivenGroup,
       "RadioGroup1",
       "Driven element",
       {"Folded dipole", "Single dipole"},
       "--dipole",
       "dipole",
       "The driven element to cut, mark and bend",
       {"folded", "single"}},
      {kPaperGroup,
       "RadioGroup2",
       "Paper",
       {"A4", "Letter"},
       "--paper",
       "paper",
       "Paper of the builder's sheet; the locale's by default",
       {"a4", "letter"}},
  };
  return rows;
}

PaperSize SizeOf(Paper paper) {
  if (paper == Paper::kLetter) return {215.9, 279.4};
  return {210, 297};
}

Paper PaperForLocale(const std::string& localeName) {
  static const char* const kLetterTerritories[] = {"BZ", "CA", "CL", "CO", "CR", "GT", "MX",
                                                   "NI", "PA", "PH", "PR", "SV", "US", "VE"};
  const std::string territory = Territory(localeName);
  for (const char* letter : kLetterTerritories)
    if (territory == letter) return Paper::kLetter;
  return Paper::kA4;
}

Paper PaperFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return PaperForLocale(value);
  }
  return Paper::kA4;
}

WorkshopPicks StartPicks() {
  return {static_cast<int>(DrivenRod::kFolded), static_cast<int>(PaperFromEnvironment())};
}

WorkshopEntries ReadWorkshopEntries(const BoxTexts& texts, const WorkshopPicks& picks) {
  WorkshopEntries e;
  e.stock = ReadStock(TextOf(texts, kStockBox));
  const long double kerf = Number(kKerfBox, TextOf(texts, kKerfBox));
  const long double allowance = Number(kAllowanceBox, TextOf(texts, kAllowanceBox));
  const long double clearance = Number(kClearanceBox, TextOf(texts, kClearanceBox));
  double shortest = e.stock.front().length, longest = shortest;
  for (const StockLength& s : e.stock) {
    shortest = std::min(shortest, s.length);
    longest = std::max(longest, s.length);
  }
  if (!(kerf >= 0)) Refuse({&WorkshopRow(kKerfBox), kKerfNegative});
  if (kerf >= shortest) Refuse({&WorkshopRow(kKerfBox), kKerfTooWide});
  if (!(allowance >= 0)) Refuse({&WorkshopRow(kAllowanceBox), kAllowanceNegative});
  if (allowance >= longest) Refuse({&WorkshopRow(kAllowanceBox), kAllowanceTooLong});
  if (!(clearance >= 0)) Refuse({&WorkshopRow(kClearanceBox), kClearanceNegative});
  if (clearance >= kLargestClearance) Refuse({&WorkshopRow(kClearanceBox), kClearanceTooLarge});
  e.kerf = static_cast<double>(kerf);
  e.allowance = static_cast<double>(allowance);
  e.clearance = static_cast<double>(clearance);
  e.driven = picks.driven == 1 ? DrivenRod::kSingle : DrivenRod::kFolded;
  e.paper = picks.paper == 1 ? Paper::kLetter : Paper::kA4;
  return e;
}

}  // namespace bs::workshop
