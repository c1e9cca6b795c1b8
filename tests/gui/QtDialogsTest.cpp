// The desktop's message, confirmation and input boxes: each is wide enough for its whole title
// beside the icon and buttons of a title bar, however short its text.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <functional>

#include "gui/platform/QtDialogs.h"
#include "support/GuiHelpers.h"

namespace {

// The title in a bold face with room for an icon and three buttons of the title's height.
int LeastWidthFor(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

TEST(QtDialogs, EveryBoxLeavesRoomForItsWholeTitle) {
  bs::gui::QtDialogs dialogs;
  const std::function<void()> boxes[] = {
      [&] { dialogs.ShowMessage("Old data reloaded"); },
      [&] { dialogs.Confirm("Close program?", bs::ConfirmButtons::OkCancel); },
      [&] { dialogs.InputQuery("Zuzo description", "Describe yagi", ""); },
  };
  for (const auto& open : boxes) {
    QString title;
    int width = 0;
    testing_support::OnNextModal([&](QDialog* box) {
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      width = box->width();
      box->reject();
    });
    open();
    SCOPED_TRACE(title.toStdString());
    EXPECT_GE(width, LeastWidthFor(title));
  }
}

}  // namespace
