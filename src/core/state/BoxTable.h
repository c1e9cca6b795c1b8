#pragma once
// A screen's boxes as one table. Each row ties a box to its text in the shared state, the label
// the screen shows beside it, its command-line option and its JSON key, so the screen, the
// core's conversions and the command line all read the same row. The saved-data file's layout
// names its texts the same way (StateText).
//
// A screen declares its table once, each row with designated initializers so that no two texts
// can swap places unseen, for example
//   const bs::BoxRow kGainBoxes[] = {
//       {.box = 1, .name = "Edit1", .text = bs::StateText(&bs::YagiVar::State::GainFreqText),
//        .labelName = "Label2", .label = "Frequency in MHz", .option = "--freq",
//        .jsonKey = "frequency", .help = nullptr},
//   };
// and the YO screen's boxes name their entry of YOText: bs::StateText::YOBox(12).
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/Errors.h"
#include "core/state/YagiVar.h"

namespace bs {

// Where a text lives in the shared state: a string field, an entry of the YO screen's YOText
// (indexed 1 to 39 by box number), or nowhere for a box whose text the state does not keep.
class StateText {
 public:
  constexpr explicit StateText(std::string YagiVar::State::*field) : field_(field) {}
  static constexpr StateText YOBox(int box) { return StateText(box); }
  static constexpr StateText None() { return StateText(0); }

  bool IsKept() const { return field_ || yoBox_ > 0; }
  // Raises std::logic_error for a text the state does not keep.
  std::string& Of(YagiVar::State& state) const {
    return field_ ? state.*field_ : state.YOText.at(YOIndex());
  }
  const std::string& Of(const YagiVar::State& state) const {
    return field_ ? state.*field_ : state.YOText.at(YOIndex());
  }

 private:
  constexpr explicit StateText(int yoBox) : yoBox_(yoBox) {}
  std::size_t YOIndex() const;
  std::string YagiVar::State::*field_ = nullptr;
  int yoBox_ = 0;
};

struct BoxRow {
  int box;                // the box's number on its screen (the index of its entry)
  const char* name;       // the box's object name ("Edit1")
  StateText text;         // the box's text in the shared state
  const char* labelName;  // the object name of the label beside it ("Label4"); nullptr: none
  const char* label;      // what that label says
  const char* option;     // the command-line option ("--freq"); nullptr: none
  const char* jsonKey;    // the key among the JSON entries; nullptr: none
  const char* help;       // the option's help line; nullptr: the label
  // The text the box shows at first, with a full stop for a decimal separator, for a box whose
  // text the state does not keep; nullptr: empty.
  const char* start = nullptr;
};

using BoxTable = std::span<const BoxRow>;

// A calculation's entries: the texts of its table's boxes, by box number.
using BoxTexts = std::map<int, std::string>;
// The text of a box among the entries; empty when they hold none.
std::string TextOf(const BoxTexts& texts, int box);

// A radio group as a row: its items on the screen and as the values of its option.
struct ChoiceRow {
  int group;                             // the group's number on its screen
  const char* name;                      // its object name ("RadioGroup1")
  const char* title;                     // its caption on the screen
  std::vector<const char*> items;        // its items on the screen, in order
  const char* option;                    // the command-line option; nullptr: none
  const char* jsonKey;                   // the key among the JSON entries; nullptr: none
  const char* help;                      // the option's help line
  std::vector<const char*> optionItems;  // the option's values, one per item
  // Further words the option takes, each for an item (its index); none by default.
  std::vector<std::pair<const char*, int>> optionAliases = {};
};

// The item a word of the group's option names (an option value or an alias); -1 for none.
int ChoiceItemOf(const ChoiceRow& row, std::string_view word);

using ChoiceTable = std::span<const ChoiceRow>;

// The row of group number `group`; raises std::out_of_range when the table has none.
const ChoiceRow& RowOf(ChoiceTable table, int group);

// The row of box number `box`; raises std::out_of_range when the table has none.
const BoxRow& RowOf(BoxTable table, int box);
// Runs a step that reads the text or value of `row`'s box: an error the step raises names that
// box, unless a step further in named its own. Returns what the step returns.
template <typename Step>
decltype(auto) Reading(const BoxRow& row, Step&& step) {
  try {
    return step();
  } catch (Error& e) {
    e.NameRowUnlessNamed(row);
    throw;
  }
}

// An entry check's refusal: the box it comes from and the message the user sees; an empty
// message when the entries pass.
struct Refusal {
  const BoxRow* row = nullptr;
  std::string message;
  explicit operator bool() const { return !message.empty(); }
};

// The refusal as an error, for a road that stops at the first refused entry.
[[noreturn]] void Refuse(const Refusal& refusal);

// The option's help line: `help`, or else the label.
std::string OptionHelp(const BoxRow& row);
// The box's start text with the given decimal separator.
std::string StartText(const BoxRow& row, char separator);

}  // namespace bs
