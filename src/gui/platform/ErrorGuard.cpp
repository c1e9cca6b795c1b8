#include "gui/platform/ErrorGuard.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "core/platform/Dialogs.h"
#include "core/platform/Errors.h"
#include "core/state/BoxTable.h"

namespace bs::gui {

namespace {

void FocusNamedBox(const bs::Error& error) {
  const bs::BoxRow* row = error.Row();
  if (!row || !row->name) return;
  QWidget* screen = QApplication::activeModalWidget();
  if (!screen) screen = QApplication::activeWindow();
  if (!screen) return;
  auto* box = screen->findChild<QWidget*>(QString::fromUtf8(row->name));
  if (!box || !box->isVisible() || !box->isEnabled()) return;
  box->setFocus(kRefusedBoxFocusReason);
  // The refused text is selected: typing replaces it.
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
}

}  // namespace

bool LeftForAnotherControl(const QEvent* event) {
  if (event->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason && reason != kRefusedBoxFocusReason;
}

void ShowCurrentError() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    bs::TheDialogs().ShowMessage("Out of memory");
  } catch (const bs::Error& e) {
    bs::TheDialogs().ShowMessage(bs::VisibleText(e.what()));
    FocusNamedBox(e);
  } catch (const std::exception& e) {
    bs::TheDialogs().ShowMessage(bs::VisibleText(e.what()));
  } catch (...) {
    bs::TheDialogs().ShowMessage("Unexpected error");
  }
}

void ExitEventLoopsOnInterrupt(QObject* owner, const bs::InterruptGuard& interrupt) {
  auto* watch = new QTimer(owner);
  QObject::connect(watch, &QTimer::timeout, owner, [&interrupt] {
    if (interrupt.Caught()) QCoreApplication::exit(128 + interrupt.Caught());
  });
  watch->start(100);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentError();
    return false;
  }
}

}  // namespace bs::gui
