#include "cli/Command.h"

#include <algorithm>
#include <limits>

#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

namespace bs::cli {

namespace {

// Filled by the registrations while the program starts; a function-local static, so it exists
// before the first registration whatever the order of the files.
std::vector<RegisteredCommand>& Registry() {
  static std::vector<RegisteredCommand> commands;
  return commands;
}

}  // namespace

Registration::Registration(std::string name, std::string description, CommandFactory make) {
  Registry().push_back({std::move(name), std::move(description), std::move(make)});
}

std::vector<RegisteredCommand> RegisteredCommands() {
  std::vector<RegisteredCommand> commands = Registry();
  std::sort(commands.begin(), commands.end(),
            [](const RegisteredCommand& a, const RegisteredCommand& b) { return a.name < b.name; });
  return commands;
}

std::string BoxText(const std::string& typed) {
  return bs::WithDecimalSeparator(typed, bs::DecimalSeparator());
}

CLI::Validator LocaleNumber() {
  return CLI::Validator(
      [](std::string& text) {
        long double value = 0;
        if (!bs::TryStrToFloat(BoxText(text), value))
          return "'" + bs::TextForMessage(text) + "' is not a valid floating point value";
        text = bs::FormatGeneral(value, '.');
        return std::string();
      },
      "NUMBER");
}

CLI::Validator PositiveNumber() {
  return CLI::Validator(
      [](const std::string& text) {
        double value = 0;
        const bool positive = CLI::detail::lexical_cast(text, value) && value > 0 &&
                              value <= std::numeric_limits<double>::max();
        return positive ? std::string() : "'" + text + "' is not a positive number";
      },
      "POSITIVE");
}

}  // namespace bs::cli
