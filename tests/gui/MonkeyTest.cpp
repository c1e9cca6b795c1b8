// The seeded monkey on every screen of the program: thousands of random clicks, keys, typed and
// pasted texts, with the scripted dialogs answering every question at random. No exception may
// escape an event handler, no message box or other window may open behind the dialogs' back,
// and every screen must close and leave nothing behind when the program ends.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/design/Design.h"
#include "core/platform/Numbers.h"
#include "core/platform/ProgramFiles.h"
#include "core/state/SaveInfo.h"
#include "core/state/StartUp.h"
#include "core/state/YagiVar.h"
#include "gui/app/About.h"
#include "gui/app/Opening.h"
#include "gui/calculators/GainCalc.h"
#include "gui/calculators/Impedance.h"
#include "gui/calculators/SWR.h"
#include "gui/calculators/Stacking.h"
#include "gui/design/BalunF.h"
#include "gui/design/DesignYagi.h"
#include "gui/design/Showdesign.h"
#include "gui/export/Converter.h"
#include "gui/export/MmanaFile.h"
#include "gui/export/YOdetails.h"
#include "gui/platform/Text.h"
#include "gui/simulate/Simulate.h"
#include "gui/simulate/StackSim.h"
#include "gui/simulate/ToleranceScreen.h"
#include "gui/workshop/Workshop.h"
#include "support/DecimalSeparator.h"
#include "support/Monkey.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace bs::gui;
using testing_support::Monkey;

constexpr std::uint32_t kSeed = 1245929;
constexpr int kActions = 3000;
constexpr int kMostActionsPerSession = 250;

bool IsOwnWindow(const QWidget* window) {
  return qobject_cast<const TYagibaseform*>(window) || qobject_cast<const TfmAboutBox*>(window) ||
         qobject_cast<const TfmBalunBox*>(window) || qobject_cast<const TConvertYagi*>(window);
}

// Every question answered at random. A file dialog gives Cancel or a path in the test's folder:
// a new file, one written before, the folder itself, a file in a missing folder, a hostile file.
class MonkeyDialogs : public testing_support::ScriptedDialogs {
 public:
  MonkeyDialogs(Monkey& monkey, fs::path folder) : monkey_(monkey), folder_(std::move(folder)) {}

  bool Confirm(const std::string& text, bs::ConfirmButtons buttons) override {
    confirmAnswers.push_back(monkey_.WindingDown() || monkey_.Chance(50));
    return ScriptedDialogs::Confirm(text, buttons);
  }
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& defaultAnswer) override {
    inputAnswers.push_back(Answer());
    return ScriptedDialogs::InputBox(caption, prompt, defaultAnswer);
  }
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultAnswer) override {
    inputAnswers.push_back(Answer());
    return ScriptedDialogs::InputQuery(caption, prompt, defaultAnswer);
  }
  std::optional<std::string> OpenFile(const bs::FileDialogOptions& options) override {
    fileAnswers.push_back(Path(options));
    return ScriptedDialogs::OpenFile(options);
  }
  std::optional<std::string> SaveFile(const bs::FileDialogOptions& options) override {
    fileAnswers.push_back(Path(options));
    return ScriptedDialogs::SaveFile(options);
  }
  bool PrintDialog() override {
    printAnswers.push_back(monkey_.Chance(60));
    return ScriptedDialogs::PrintDialog();
  }

 private:
  std::optional<std::string> Answer() {
    if (monkey_.Chance(25)) return std::nullopt;
    return bs::gui::FromQ(monkey_.Text(200));
  }

  std::optional<std::string> Path(const bs::FileDialogOptions& options) {
    if (monkey_.Chance(25)) return std::nullopt;
    const std::string ext = "." + (options.defaultExt.empty() ? "txt" : options.defaultExt);
    static const char* const names[] = {"monkey", "a", "é Ω µ", "x y", "1e400", ".hidden"};
    const std::string name = names[monkey_.Below(std::size(names))];
    switch (monkey_.Below(6)) {
      case 0:
        if (const auto existing = Existing()) return existing;
        break;
      case 1:
        return folder_.string();
      case 2:
        return (folder_ / "missing" / (name + ext)).string();
      case 3:
        return (folder_ / "hostile.yag").string();
      default:
        break;
    }
    return (folder_ / (name + ext)).string();
  }

  // Anything in the folder, in name order so that the same seed picks the same one.
  std::optional<std::string> Existing() {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path());
    if (entries.empty()) return std::nullopt;
    std::sort(entries.begin(), entries.end());
    return entries[monkey_.Below(static_cast<std::uint32_t>(entries.size()))];
  }

  Monkey& monkey_;
  fs::path folder_;
};

// Files the monkey may be offered to open: a .yag file of impossible numbers and broken bytes,
// an empty one, and saved data of the same kind.
void WriteHostileFiles(const fs::path& folder) {
  const std::string numbers =
      "1e400\r\n99999999999999999999 MHz\r\nnan  elements, millimeters\r\n\t-0\t1e400\r\n"
      "-1e400\t\t\xff\xfe\r\n0\t0\r\n\xc3\x28\t\xb5\r\n" +
      std::string(20000, '9') + "\r\n" + std::string("1\0002\r\n", 5);
  std::ofstream(folder / "hostile.yag", std::ios::binary) << numbers;
  std::ofstream(folder / "empty.yag", std::ios::binary);
  std::ofstream(folder / bs::SaveInfo::kDataFileName, std::ios::binary) << numbers << numbers;
}

// The NEC-2 engine out of reach, so that Run on the Simulate screen ends at once with its
// message instead of a sweep whose length would depend on the random entries.
class EngineOutOfReach {
 public:
  EngineOutOfReach() {
    if (const char* path = std::getenv("PATH")) path_ = path;
    ::setenv("PATH", "", 1);
  }
  ~EngineOutOfReach() {
    if (path_)
      ::setenv("PATH", path_->c_str(), 1);
    else
      ::unsetenv("PATH");
  }

 private:
  std::optional<std::string> path_;
};

// ---- The steps from the main window to the screen a session starts on ---------------------

template <typename Screen>
Monkey::Opener Expect() {
  return [](QWidget* top) { return qobject_cast<Screen*>(top) != nullptr; };
}

Monkey::Opener Pick(QAction* TYagibaseform::*item) {
  return [item](QWidget* top) {
    auto* form = qobject_cast<TYagibaseform*>(top);
    if (!form) return false;
    (form->*item)->trigger();
    return true;
  };
}

Monkey::Opener ShowResults() {
  return [](QWidget* top) {
    auto* main = qobject_cast<TYagibaseform1*>(top);
    if (!main) return false;
    main->EnableShowDesign();
    return true;
  };
}

// Presses a button whatever its size: the window may start as small as the last session left
// it.
Monkey::Opener Press(const char* button) {
  return [button](QWidget* top) {
    auto* control = top->findChild<QPushButton*>(button);
    if (!control) return false;
    control->click();
    return true;
  };
}

// A Zuzo whose typed dimensions the YO screen accepts, with its boom.
Monkey::Opener TypeYOZuzo() {
  return [](QWidget* top) {
    auto* yo = qobject_cast<TYagibaseform5*>(top);
    if (!yo) return false;
    const std::pair<int, const char*> boxes[] = {
        {37, "144.1"}, {4, "7"},   {1, "10"},    {39, "1011"}, {2, "416"},
        {3, "980"},    {6, "572"}, {5, "934"},   {8, "946"},   {7, "925"},
        {10, "1394"},  {9, "917"}, {14, "2445"}, {13, "905"},  {38, "25"}};
    for (const auto& [box, text] : boxes)
      yo->Edit[box]->setText(QString(text).replace('.', QChar(bs::DecimalSeparator())));
    return true;
  };
}

void Nothing(bs::YagiVar::State&) {}
void StoreDesign(bs::YagiVar::State& state) {
  bs::design::StoreDesignInputs(bs::design::EntriesFromState(state), state);
}
void StoreDesignWithCoax(bs::YagiVar::State& state) {
  bs::design::NoteCoax(state, 12);
  StoreDesign(state);
}

// One session per screen, each from the main window as the program opens the screen. Each
// starts as the program does, with the decimal separator of a point or a comma locale, and its
// own addition to the shared state.
std::vector<Monkey::Session> Sessions(Monkey& monkey, const fs::path& folder) {
  using F = TYagibaseform;
  struct Start {
    const char* name;
    void (*prepare)(bs::YagiVar::State&);
    std::vector<Monkey::Opener> opening;
  };
  const Start starts[] = {
      {"main window", Nothing, {Expect<TYagibaseform1>()}},
      {"About", Nothing, {Pick(&F::About1), Expect<TfmAboutBox>()}},
      {"design entry", Nothing, {Pick(&F::Design_yagi), Expect<TYagibaseform7>()}},
      {"results", StoreDesign, {ShowResults(), Expect<TYagibaseform2>()}},
      {"balun", StoreDesignWithCoax, {ShowResults(), Press("Button3"), Expect<TfmBalunBox>()}},
      {"YO", Nothing, {Pick(&F::YO_calc), Expect<TYagibaseform5>()}},
      {"conversion",
       Nothing,
       {Pick(&F::YO_calc), TypeYOZuzo(), Press("PButton3"), Expect<TConvertYagi>()}},
      {"MMANA-GAL",
       Nothing,
       {Pick(&F::YO_calc), TypeYOZuzo(), Press("PButton4"), Expect<TYagibaseform6>()}},
      {"gain", Nothing, {Pick(&F::Gain_calc), Expect<TYagibaseform3>()}},
      {"stacking", Nothing, {Pick(&F::Stacking_calc), Expect<TYagibaseform4>()}},
      {"SWR", Nothing, {Pick(&F::SWR1), Expect<TForm1>()}},
      {"impedance", Nothing, {Pick(&F::Impedance1), Expect<TForm2>()}},
      {"Simulate", StoreDesign, {ShowResults(), Press("Button7"), Expect<TSimulateForm>()}},
      {"Tolerance",
       StoreDesign,
       {ShowResults(), Press("Button7"), Expect<TSimulateForm>(), Press("ToleranceButton"),
        Expect<bs::gui::TToleranceForm>()}},
      {"stack",
       Nothing,
       {Pick(&F::Stacking_calc), Expect<TYagibaseform4>(), Press("Button3"),
        Expect<bs::gui::TStackForm>()}},
      {"Workshop", StoreDesign, {ShowResults(), Press("Button8"), Expect<TWorkshopForm>()}},
  };
  const auto makeMain = [folder] {
    auto main = std::make_unique<TYagibaseform1>();
    main->SetIniPath((folder / "beamsmith.ini").string());
    return std::unique_ptr<QWidget>(std::move(main));
  };
  std::vector<Monkey::Session> sessions;
  for (const Start& start : starts) {
    const auto prepare = [&monkey, folder, addition = start.prepare] {
      bs::SetDecimalSeparator(monkey.Chance(50) ? ',' : '.');
      auto& state = bs::YagiVar::Global();
      state = bs::YagiVar::State{};
      bs::YagiVar::StartUpSequence(state);
      state.ProgramDir = folder.string();
      addition(state);
    };
    sessions.push_back({start.name, prepare, makeMain, start.opening});
  }
  sessions.front().mostActions = 40;  // the main window has a menu and a picture on it
  return sessions;
}

TEST(MonkeyTest, RandomInputOnEveryScreenEndsCleanly) {
  const auto settings = testing_support::MonkeySettingsFromEnvironment(kSeed, kActions);
  // Each session picks its own separator; the one before comes back at the end.
  const testing_support::ScopedDecimalSeparator separator('.');
  const fs::path folder = testing_support::FreshTempDir("monkey");
  const fs::path oldDir = fs::current_path();
  fs::current_path(folder);
  WriteHostileFiles(folder);
  const std::string oldExecutable = bs::ExecutablePath();
  // The shipped files (Coax.dta) are found beside the "program": the source tree's data folder.
  bs::SetExecutablePath(std::string(BEAMSMITH_DATA_DIR) + "/Beamsmith");
  {
    Monkey monkey(settings, IsOwnWindow);
    MonkeyDialogs dialogs(monkey, folder);
    testing_support::RecordingPrinter printer;
    const EngineOutOfReach engine;
    monkey.RunAll(Sessions(monkey, folder), kMostActionsPerSession);
  }
  bs::SetExecutablePath(oldExecutable);
  fs::current_path(oldDir);
  fs::remove_all(folder);
}

}  // namespace
