// Every screen scales all its controls with the window, captions without a name included: at a
// fraction of the design size nothing sticks out of the window. The ResizeKit moves the controls
// registered with it, and only those.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "core/state/YagiVar.h"
#include "gui/app/Screens.h"
#include "gui/app/YagiForm.h"
#include "gui/platform/ResizeKit.h"
#include "gui/platform/WidgetKit.h"
#include "gui/simulate/Simulate.h"
#include "support/DecimalSeparator.h"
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
  const testing_support::ScopedDecimalSeparator separator('.');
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

// A client at half its design size: the kit's controls and a control registered by hand, even
// after the capture, follow it; a control that was never registered stays where it was put,
// whatever its name.
TEST(ScreenScaling, TheKitScalesTheRegisteredControlsOnly) {
  QWidget client;
  client.resize(400, 300);
  auto* kit = new ResizeKit(&client, QSize(400, 300));
  QLabel* caption = MakeLabel(&client, nullptr, "caption", {40, 60, 100, 20}, Arial(16), Qt::black);
  auto* unregistered = new QWidget(&client);
  unregistered->setObjectName("Unregistered");
  unregistered->setGeometry(200, 100, 80, 40);
  auto* byHand = new QWidget(&client);
  byHand->setGeometry(100, 200, 60, 30);
  kit->Register(byHand);
  kit->Capture();
  auto* late = new QWidget(&client);
  late->setGeometry(300, 200, 40, 40);
  kit->Register(late);
  EXPECT_EQ(ResizeKit::Of(caption), kit);

  client.show();
  client.resize(200, 150);
  QCoreApplication::processEvents();
  EXPECT_EQ(caption->geometry(), QRect(20, 30, 50, 10));
  EXPECT_EQ(caption->font().pixelSize(), 8);
  EXPECT_EQ(byHand->geometry(), QRect(50, 100, 30, 15));
  EXPECT_EQ(late->geometry(), QRect(150, 100, 20, 20));
  EXPECT_EQ(unregistered->geometry(), QRect(200, 100, 80, 40));
}

}  // namespace
