#include "core/state/BoxTable.h"

#include <algorithm>
#include <stdexcept>

#include "core/platform/Numbers.h"
#include "core/state/SaveInfo.h"

namespace bs {

namespace {

template <typename Table, typename Number>
const auto& FindRow(Table table, Number number, int wanted, const char* what) {
  const auto at = std::find_if(table.begin(), table.end(),
                               [&](const auto& row) { return row.*number == wanted; });
  if (at == table.end())
    throw std::out_of_range(std::string("no ") + what + " " + std::to_string(wanted));
  return *at;
}

}  // namespace

const BoxRow& RowOf(BoxTable table, int box) {
  return FindRow(table, &BoxRow::box, box, "box");
}

const ChoiceRow& RowOf(ChoiceTable table, int group) {
  return FindRow(table, &ChoiceRow::group, group, "radio group");
}

std::string TextOf(const BoxTexts& texts, int box) {
  const auto text = texts.find(box);
  return text == texts.end() ? std::string() : text->second;
}

void Refuse(const Refusal& refusal) {
  throw Error(refusal.message, refusal.row);
}

int ChoiceItemOf(const ChoiceRow& row, std::string_view word) {
  for (std::size_t i = 0; i < row.optionItems.size(); ++i)
    if (word == row.optionItems[i]) return static_cast<int>(i);
  for (const auto& [alias, item] : row.optionAliases)
    if (word == alias) return item;
  return -1;
}

std::string OptionHelp(const BoxRow& row) {
  return row.help ? row.help : row.label;
}

std::string StartText(const BoxRow& row, char separator) {
  return row.start ? bs::WithDecimalSeparator(row.start, separator) : std::string();
}

std::size_t StateText::YOIndex() const {
  if (yoBox_ <= 0) throw std::logic_error("the shared state keeps no text for this box");
  return static_cast<std::size_t>(yoBox_);
}

}  // namespace bs
