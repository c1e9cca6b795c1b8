#pragma once
// The application's top-level handler: every event handler of every screen runs through
// Guarded, which shows the message of any error in a message box and stops that action.
#include <QApplication>

#include <exception>
#include <utility>
#include "core/platform/Process.h"

namespace bs::gui {

// The focus reason of the box an error names taking the focus after its message: the program's
// own move, which a box's exit handler does not count as the user leaving it.
inline constexpr Qt::FocusReason kRefusedBoxFocusReason = Qt::NoFocusReason;

// Whether the event is the focus leaving a box for another control of the screen: not for a
// menu, a popup or another window, and not the program's own move to a refused box. A box's
// exit handler runs on this.
bool LeftForAnotherControl(const QEvent* event);

// Shows the message of the error in flight; call from a catch block. When the error names a box
// that the active screen shows, that box takes the focus.
void ShowCurrentError();

template <typename F>
bool Guarded(F&& action) {
  try {
    std::forward<F>(action)();
    return true;
  } catch (...) {
    ShowCurrentError();
    return false;
  }
}

// Binds a handler so that it runs guarded: connect(button, &QPushButton::clicked, this,
// GuardedSlot(this, &Screen::Button1Click)).
template <typename Object, typename Method>
auto GuardedSlot(Object* object, Method method) {
  return [object, method] { Guarded([&] { (object->*method)(); }); };
}

// Watches the guard: once an interrupt, SIGTERM or SIGHUP has come, every event loop ends (the
// modal screens' too), so the screens close and a running simulation ends its engines and
// removes their folder before the program goes. The caller then ends by the signal.
void ExitEventLoopsOnInterrupt(QObject* owner, const bs::InterruptGuard& interrupt);

// Catches anything that escapes an event handler, so that no input can end the program.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace bs::gui
