// The stacking screen's "Simulate stack" and the stack screen it opens.
#include <QLineSeries>

#include "DesignScreenSupport.h"
#include "core/simulate/ChildProcess.h"
#include "gui/calculators/Stacking.h"
#include "gui/simulate/StackSim.h"
#include "support/RecordingPrinter.h"

namespace design_screens {
namespace {

using bs::gui::TStackForm;
using bs::gui::TYagibaseform4;

class StackScreenTest : public DesignScreenTest {
 protected:
  // Clicks "Simulate stack"; the stack screen, when it opens, goes to `check` and closes.
  bool SimulateStack(TYagibaseform4& stacking, const std::function<void(TStackForm&)>& check) {
    bool opened = false;
    testing_support::OnNextModal([&](QDialog* dialog) {
      if (auto* stack = qobject_cast<TStackForm*>(dialog)) {
        opened = true;
        stack->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(stack));
        check(*stack);
      }
      if (dialog) dialog->reject();
    });
    QTest::mouseClick(stacking.Button3, Qt::LeftButton);
    QCoreApplication::processEvents();
    return opened;
  }

  static bool WaitUntilDone(TStackForm& form) {
    for (int i = 0; i < 6000 && form.Running(); ++i) QTest::qWait(10);
    QCoreApplication::processEvents();
    return !form.Running();
  }
};

// The stack screen gets the stacking screen's distances for the design of the design screen;
// a frequency other than the design's is refused on the frequency box.
TEST_F(StackScreenTest, OpensWithTheCalculatedDistancesForTheDesignFrequency) {
  auto stacking = Open<TYagibaseform4>();
  Type(stacking->Edit1, "432");
  EXPECT_FALSE(SimulateStack(*stacking, [](TStackForm&) {}));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("The stack is simulated with the antenna of the design "
                                        "screen, designed for 144.100 MHz",
                                        0),
            0u)
      << dialogs.Messages()[0];
  EXPECT_TRUE(stacking->Edit1->hasFocus());

  Type(stacking->Edit1, "144.1");
  EXPECT_TRUE(SimulateStack(*stacking, [](TStackForm& stack) {
    EXPECT_EQ(stack.ComboBox1->currentIndex(), 1) << "vertical plane: one above the other";
    EXPECT_FALSE(stack.Edit1->isEnabled());
    EXPECT_TRUE(stack.Edit2->isEnabled());
    EXPECT_EQ(stack.Edit2->text(), "4022") << "the vertical distance the screen calculated";
    EXPECT_EQ(stack.Edit1->text(), "4125");
    // The keyboard: from the arrangement Tab skips the unused distance; Escape closes nothing.
    EXPECT_EQ(stack.focusWidget(), stack.ComboBox1);
    QTest::keyClick(stack.ComboBox1, Qt::Key_Tab);
    EXPECT_EQ(stack.focusWidget(), stack.Edit2);
    QTest::keyClick(stack.Edit2, Qt::Key_Return);  // Enter moves on as Tab does
    EXPECT_EQ(stack.focusWidget(), stack.ComboBox2);
    QTest::keyClick(stack.ComboBox2, Qt::Key_Escape);
    EXPECT_TRUE(stack.isVisible());
  }));
  EXPECT_TRUE(stacking->Memo1->toPlainText().contains("Estimated horiz. stacking:\t4125 mm"));
}

TEST_F(StackScreenTest, RunsTheStackRefusesABadDistanceAndPrints) {
  const bool haveNec2c = !bs::simulate::FindProgram("nec2c").empty();
  auto stacking = Open<TYagibaseform4>();
  Type(stacking->Edit2, "45");
  EXPECT_TRUE(SimulateStack(*stacking, [&](TStackForm& stack) {
    Type(stack.Edit2, "0");
    QTest::mouseClick(stack.RunButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.Messages().back(), "The stacking distance must be above 0 mm.");
    EXPECT_EQ(stack.focusWidget(), stack.Edit2) << "the refused box takes the screen's focus";
    EXPECT_FALSE(stack.Running());
    if (!haveNec2c) return;
    Type(stack.Edit2, "2000");
    stack.CheckBox1->setChecked(false);
    QTest::mouseClick(stack.RunButton, Qt::LeftButton);
    ASSERT_TRUE(WaitUntilDone(stack));
    ASSERT_TRUE(stack.Result());
    EXPECT_TRUE(stack.Result()->chosen.ok) << stack.Result()->chosen.failure;
    EXPECT_TRUE(stack.Memo1->toPlainText().contains("At 2000 mm (")) << "the typed distance";
    EXPECT_EQ(stack.Charts->EPlaneChart->chart()->series().size(), 1);
    testing_support::RecordingPrinter printer;
    QTest::mouseClick(stack.PrintButton, Qt::LeftButton);
    ASSERT_FALSE(printer.calls.empty());
    EXPECT_EQ(printer.calls.front(), "title Beamsmith stack simulation");
    EXPECT_EQ(printer.calls.back(), "end");
  }));
}

}  // namespace
}  // namespace design_screens
