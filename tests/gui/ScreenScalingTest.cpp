// Every screen scales all its controls with the window, captions without a name included: at a
// fraction of the design size nothing sticks out of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/platform/Numbers.h"
#include "core/state/YagiVar.h"
#include "gui/app/Screens.h"
#include "gui/app/YagiForm.h"
#include "gui/simulate/Simulate.h"
#include "support/ScriptedDialogs.h"

namespace {

using namespace bs::gui;

// The controls that reach outside the client area: an unscaled control keeps its design
// position and so sticks out once the window is smaller than the design size.
QStringList ControlsOutside(TYagibaseform* screen) {
  QWidget* client = screen->Client();
  const QRect area = client->rect().adjusted(-2, -2, 2, 2);
  QStringList outside;
  for (QWidget* control : client->findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisibleTo(client)) continue;
    const QRect placed(control->mapTo(client, QPoint(0, 0)), control->size());
    if (!area.contains(placed)) {
      const auto* label = qobject_cast<QLabel*>(control);
      outside << control->objectName() + (label ? " '" + label->text() + "'" : QString());
    }
  }
  return outside;
}

void ExpectScaled(TYagibaseform* screen, const char* what) {
  SCOPED_TRACE(what);
  screen->show();
  screen->resize(700, 520);
  QCoreApplication::processEvents();
  EXPECT_TRUE(ControlsOutside(screen).isEmpty())
      << ControlsOutside(screen).join(", ").toStdString();
}

TEST(ScreenScaling, EveryControlFollowsASmallWindow) {
  testing_support::ScriptedDialogs dialogs;
  bs::SetDecimalSeparator('.');
  auto& state = bs::YagiVar::Global();
  state = bs::YagiVar::State{};
  bs::YagiVar::StartUp(state);
  const std::pair<ScreenId, const char*> screens[] = {
      {ScreenId::DesignYagi, "design"},   {ScreenId::YO, "YO"},
      {ScreenId::Mmana, "MMANA-GAL"},     {ScreenId::Gain, "gain"},
      {ScreenId::Stacking, "stacking"},   {ScreenId::SWR, "SWR"},
      {ScreenId::Impedance, "impedance"},
  };
  for (const auto& [id, what] : screens) {
    std::unique_ptr<QDialog> screen(CreateScreen(id, nullptr));
    ExpectScaled(static_cast<TYagibaseform*>(screen.get()), what);
  }
  TSimulateForm simulate(nullptr, false);
  ExpectScaled(&simulate, "simulate");
}

}  // namespace
