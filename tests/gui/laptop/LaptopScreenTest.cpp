// Every screen on a 1366 by 768 laptop screen, opened the way a user opens it from the main
// window at its first-run size: it lies inside the work area, over the main window (the
// MMANA-GAL screen and the small dialogs in the middle of the screen), no two of its controls
// overlap, none sticks out of its panel, and the text of every box and of the report stays
// readable.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <functional>

#include "core/state/YagiVar.h"
#include "gui/app/Opening.h"
#include "gui/calculators/Stacking.h"
#include "gui/design/DesignYagi.h"
#include "gui/design/Showdesign.h"
#include "gui/export/YOdetails.h"
#include "gui/platform/RadioGroup.h"
#include "gui/platform/ResizeKit.h"
#include "gui/simulate/Simulate.h"
#include "support/DecimalSeparator.h"
#include "support/GuiHelpers.h"
#include "support/ScriptedDialogs.h"

namespace {

using namespace bs::gui;

QString NameOf(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return "'" + label->text() + "'";
  return control->metaObject()->className();
}

// A panel or radio group holds controls; any other control is one piece, whatever it is made of.
bool HoldsControls(const QWidget* widget) {
  const QString kind = widget->metaObject()->className();
  return kind == "QFrame" || kind == "QWidget" || qobject_cast<const RadioGroup*>(widget);
}

// The faults of the controls in `holder` and in the panels under it: two controls that overlap,
// a control that sticks out of its panel.
QStringList LayoutFaults(const QWidget* holder) {
  QList<const QWidget*> controls;
  for (const QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && child->isVisibleTo(holder)) controls << child;
  QStringList faults;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    const QRect placed = controls[i]->geometry();
    if (!holder->rect().contains(placed))
      faults << NameOf(controls[i]) + " sticks out of " + NameOf(holder);
    for (qsizetype j = i + 1; j < controls.size(); ++j)
      if (placed.intersects(controls[j]->geometry()))
        faults << NameOf(controls[i]) + " overlaps " + NameOf(controls[j]);
    if (HoldsControls(controls[i])) faults << LayoutFaults(controls[i]);
    // A radio item lower than its round indicator shows it cut, run into its neighbours'.
    const int indicator = controls[i]->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight,
                                                            nullptr, controls[i]);
    if (qobject_cast<const QRadioButton*>(controls[i]) && placed.height() < indicator)
      faults << NameOf(controls[i]) + " is lower than its indicator";
  }
  return faults;
}

// The boxes whose text is smaller than the least readable size.
QStringList SmallBoxTexts(const QWidget* screen) {
  QStringList small;
  for (const QWidget* box : screen->findChildren<QWidget*>()) {
    const bool isBox = qobject_cast<const QLineEdit*>(box) || qobject_cast<const QComboBox*>(box) ||
                       qobject_cast<const QAbstractItemView*>(box) ||
                       qobject_cast<const QPlainTextEdit*>(box);
    if (!isBox || !box->isVisibleTo(screen) || box->parentWidget()->inherits("QComboBox")) continue;
    const double pixels = FontPixels(box->font());
    if (pixels < ResizeKit::kLeastBoxTextPixels)
      small << NameOf(box) + " " + QString::number(pixels) + " px";
  }
  return small;
}

class LaptopScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    auto& state = bs::YagiVar::Global();
    state = bs::YagiVar::State{};
    bs::YagiVar::StartUp(state);
    state.ProgramDir = dir_.path().toStdString();
    // No ini file yet: the main window takes its first-run size.
    main_.SetIniPath(dir_.filePath("beamsmith.ini").toStdString());
    main_.show();
    QCoreApplication::processEvents();
    area_ = main_.screen()->availableGeometry();
  }
  void TearDown() override { QDir::setCurrent(oldDir_); }

  // Where a screen goes: over the main window, in the middle of the work area, or where its
  // owner puts it.
  enum class Place { OverMain, Centred, Anywhere };

  void ExpectFits(QWidget& window, Place place) {
    SCOPED_TRACE(window.windowTitle().toStdString());
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area_.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                       << frame.width() << "x" << frame.height();
    if (place == Place::OverMain) {
      EXPECT_EQ(frame, main_.frameGeometry());
    }
    if (place == Place::Centred) {
      EXPECT_LE((frame.center() - area_.center()).manhattanLength(), 2);
    }
    if (auto* screen = qobject_cast<TYagibaseform*>(&window)) {
      EXPECT_EQ(LayoutFaults(screen->Client()).join("; ").toStdString(), "");
      EXPECT_EQ(SmallBoxTexts(screen).join("; ").toStdString(), "");
    }
  }

  // Opens a screen with `open`, which waits while it is shown; `look` sees it before it closes.
  static void WhileOpen(const std::function<void()>& open,
                        const std::function<void(QDialog&)>& look) {
    bool seen = false;
    testing_support::OnNextModal([&](QDialog* screen) {
      if (!screen) return;
      seen = true;
      look(*screen);
      screen->reject();
    });
    open();
    EXPECT_TRUE(seen);
  }

  // Opens a screen and checks it.
  void ExpectOpensFitting(const std::function<void()>& open, Place place,
                          const std::function<void(QDialog&)>& then = {}) {
    WhileOpen(open, [&](QDialog& screen) {
      ExpectFits(screen, place);
      if (then) then(screen);
    });
  }

  testing_support::ScriptedDialogs dialogs_;
  const testing_support::ScopedDecimalSeparator separator_{'.'};
  QTemporaryDir dir_;
  QString oldDir_;
  TYagibaseform1 main_;
  QRect area_;
};

TEST_F(LaptopScreenTest, TheMainWindowAndTheMenuScreensFit) {
  ExpectFits(main_, Place::OverMain);
  for (QAction* item : {main_.Gain_calc, main_.SWR1, main_.Impedance1})
    ExpectOpensFitting([item] { item->trigger(); }, Place::OverMain);
  ExpectOpensFitting([this] { main_.Stacking_calc->trigger(); }, Place::OverMain,
                     [&](QDialog& stacking) {
                       ExpectOpensFitting(
                           [&] { static_cast<TYagibaseform4&>(stacking).SimulateStack(); },
                           Place::OverMain);
                     });
  ExpectOpensFitting([this] { main_.About1->trigger(); }, Place::Centred);
}

TEST_F(LaptopScreenTest, TheDesignScreensAndTheScreensOpenedFromThemFit) {
  ExpectOpensFitting(
      [this] { main_.Design_yagi->trigger(); }, Place::OverMain,
      [&](QDialog& d) {
        auto& entry = static_cast<TYagibaseform7&>(d);
        entry.ListBox1->setCurrentRow(12);  // a coax, for the balun
        ExpectOpensFitting(
            [&] { entry.YagiDoCalculate(); }, Place::OverMain,
            [&](QDialog& r) {
              auto& results = static_cast<TYagibaseform2&>(r);
              ExpectOpensFitting([&] { results.MakeMMana(); }, Place::Centred);
              ExpectOpensFitting(
                  [&] { results.ShowSimulate(); }, Place::OverMain,
                  [&](QDialog& simulate) {
                    ExpectOpensFitting(
                        [&] { static_cast<TSimulateForm&>(simulate).ToleranceButtonClick(); },
                        Place::OverMain);
                  });
              ExpectOpensFitting([&] { results.ShowWorkshop(); }, Place::OverMain);
              ExpectOpensFitting([&] { results.Showbalun(); }, Place::Centred);
            });
      });
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>());
}

TEST_F(LaptopScreenTest, TheExportScreensFit) {
  // A typed six-director Zuzo for 144.1 MHz: YOText[box] by box number.
  auto& typed = bs::YagiVar::Global().YOText;
  const std::pair<int, const char*> boxes[] = {
      {38, "25"},  {39, "1016"},  {2, "416"},   {3, "980"},  {1, "10"},
      {4, "7"},    {37, "144.1"}, {5, "927"},   {6, "572"},  {7, "918"},
      {8, "947"},  {9, "909"},    {10, "1394"}, {11, "901"}, {12, "1914"},
      {13, "894"}, {14, "2497"},  {15, "887"},  {16, "3121"}};
  for (const auto& [box, text] : boxes) typed[box] = text;
  ExpectOpensFitting([this] { main_.YO_calc->trigger(); }, Place::OverMain,
                     [&](QDialog& d) {
                       auto& yo = static_cast<TYagibaseform5&>(d);
                       ExpectOpensFitting([&] { yo.ConvertScreen(); }, Place::Anywhere);
                       ExpectOpensFitting([&] { yo.PButton4Click(); }, Place::Centred);
                       ExpectOpensFitting([&] { yo.ShowSimulate(); }, Place::OverMain);
                     });
  EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>());
}

}  // namespace
