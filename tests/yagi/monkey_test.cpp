// The seeded monkey on yagi's windows: random clicks, keys, typed and pasted texts on ZUZO and
// its two modal windows, in a French and an English locale, with every message and the quit
// question answered by a scripted desktop. No exception may escape, no message box may open
// behind the desktop's back, and every window must close and leave nothing behind.
#include "desktop.h"
#include "infoyagi.h"
#include "schemasyagi.h"
#include "testapplication.h"
#include "zuzo.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>

#include "support/Monkey.h"

namespace yagi {
namespace {

using testing_support::Monkey;

constexpr std::uint32_t kSeed = 4410;
constexpr int kActions = 1000;
constexpr int kMostActionsPerSession = 150;

bool isOwnWindow(const QWidget* window) {
  return qobject_cast<const Zuzo*>(window) || qobject_cast<const InfoYAGI*>(window) ||
         qobject_cast<const SchemasYAGI*>(window);
}

// Answers the quit question at random; a Yes ends the program, which ends the session.
class MonkeyDesktop : public Desktop {
 public:
  explicit MonkeyDesktop(Monkey& monkey) : monkey_(monkey) {}
  void showMessage(QWidget*, const QString&, const QString&) override {}
  bool askYesNo(QWidget*, const QString&, const QString&) override {
    return monkey_.WindingDown() || monkey_.Chance(30);
  }
  void endProgram() override { monkey_.ProgramEnded(); }

 private:
  Monkey& monkey_;
};

template <typename Window>
Monkey::Opener expect() {
  return [](QWidget* top) { return qobject_cast<Window*>(top) != nullptr; };
}

Monkey::Opener press(Zuzo::Command command) {
  return [command](QWidget* top) {
    auto* button = top->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(int(command)));
    if (!button) return false;
    button->click();
    return true;
  };
}

TEST(YagiMonkey, RandomInputOnEveryWindowEndsCleanly) {
  test::application();
  const QLocale userLocale;
  const auto settings = testing_support::MonkeySettingsFromEnvironment(kSeed, kActions);
  {
    Monkey monkey(settings, isOwnWindow);
    MonkeyDesktop desktop(monkey);
    // Each session in a comma or a point locale.
    const auto pickLocale = [&monkey] {
      QLocale::setDefault(monkey.Chance(50) ? test::commaLocale() : test::pointLocale());
    };
    const auto makeZuzo = [&desktop] { return std::unique_ptr<QWidget>(new Zuzo(desktop)); };
    monkey.RunAll(
        {{"ZUZO", pickLocale, makeZuzo, {expect<Zuzo>()}},
         {"Informations", pickLocale, makeZuzo, {press(Zuzo::Informations), expect<InfoYAGI>()}},
         {"Schémas", pickLocale, makeZuzo, {press(Zuzo::Schemas), expect<SchemasYAGI>()}}},
        kMostActionsPerSession);
  }
  QLocale::setDefault(userLocale);
}

}  // namespace
}  // namespace yagi
