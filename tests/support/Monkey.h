#pragma once
// A seeded monkey for the screen tests. One action at a time, from the event loop, it clicks,
// double-clicks, types, pastes, presses keys, turns the wheel, picks menu items, resizes and
// closes the window on top: an open popup (a menu or a drop-down list), else the last modal
// window, else the session's own window. The next action is queued before an action runs, so an
// action that opens a modal window goes on inside that window's event loop. A session reaches
// its window through scripted opening steps and lasts until that window closes or its actions
// are spent; then the monkey closes whatever it finds open, from the top down, and checks that
// nothing is left.
//
// Faults it reports, each with the seed and the action: an exception out of an event handler or
// out of an action, a modal window that is not one of the program's own (message boxes and file
// dialogs must go through the scripted dialogs), a window left open or left behind after its
// session. A crash or an action that hangs prints the seed and the action before the test ends.
//
// The same seed gives the same actions. BEAMSMITH_MONKEY_SEED and BEAMSMITH_MONKEY_ACTIONS
// override the test's seed and number of actions for a longer run; BEAMSMITH_MONKEY_TRACE=1
// prints every action as it starts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/MonkeyKit.h"
#include "support/TestApplication.h"

namespace testing_support {

class Monkey {
 public:
  // One step towards the window a session starts on, taken on the window on top; false when it
  // cannot be taken there.
  using Opener = std::function<bool(QWidget* top)>;

  struct Session {
    std::string name;
    // Sets up what the session starts from (shared state, locale); may be empty.
    std::function<void()> prepare;
    // The program's window, built but not shown.
    std::function<std::unique_ptr<QWidget>()> makeWindow;
    std::vector<Opener> opening;
    // At most this many actions in one run of the session (0: its share); a window with
    // little on it wants fewer.
    int mostActions = 0;
  };

  // ownWindow: true for the program's own windows; any other modal window is a fault.
  Monkey(MonkeySettings settings, std::function<bool(const QWidget*)> ownWindow)
      : settings_(settings), rng_(settings.seed), ownWindow_(std::move(ownWindow)) {
    monkey_detail::previousHandler = qInstallMessageHandler(monkey_detail::QuietHandler);
    if (TestApplication* app = TestApplication::Instance()) {
      escapesSeen_ = app->Escapes().size();
      app->SetContext([this] { return Where(); });
    }
    std::printf("monkey: seed %u, %d actions\n", settings_.seed, settings_.actions);
    std::fflush(stdout);
  }
  ~Monkey() {
    if (TestApplication* app = TestApplication::Instance()) app->SetContext(nullptr);
    qInstallMessageHandler(monkey_detail::previousHandler);
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Runs the sessions in turn, again and again, until the actions are spent or a session has
  // failed; each takes an equal share of the actions, at most mostPerSession.
  void RunAll(const std::vector<Session>& sessions, int mostPerSession);
  // Runs a session of at most `actions` random actions on the session's window and whatever
  // opens over it; returns the number of actions taken.
  int Run(const Session& session, int actions);

  // Random choices, also for the program's answers to its questions.
  std::uint32_t Below(std::uint32_t n) { return monkey_detail::Below(rng_, n); }
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  QString Text(int maxLength = 100000) { return monkey_detail::RandomText(rng_, maxLength); }

  // True once the session's actions are spent: questions are then answered so that windows
  // close.
  bool WindingDown() const { return windingDown_; }
  // The program asked to end: the session takes no further actions and its windows close.
  void ProgramEnded() { actionsLeft_ = 0; }

  void Fail(const std::string& what) {
    ++failures_;
    ADD_FAILURE() << what << "\n  at " << Where();
  }
  int Failures() const { return failures_; }
  std::string Where() const {
    return "seed " + std::to_string(settings_.seed) + ", " + note_ +
           "\n  (rerun with BEAMSMITH_MONKEY_SEED=" + std::to_string(settings_.seed) +
           " BEAMSMITH_MONKEY_ACTIONS=" + std::to_string(settings_.actions) + ")";
  }

 private:
  static constexpr int kMaxModalDepth = 3;  // deeper, the monkey closes the top window
  static constexpr int kMaxFailures = 10;   // then the run winds down
  static constexpr int kForceCloseAfter = 20;
  static constexpr int kGiveUpAfter = 40;
  static constexpr int kMostClickWaits = 100;  // of 10 ms each

  void Step(int generation);
  void StepOnce();
  void Act(QWidget* top);
  void ActOnPopup(QWidget* popup);
  void WindDown(QWidget* top);
  void Finish();
  void CheckEscapes();
  void CheckNothingOpen(const QSet<QWidget*>& shownBefore);

  QWidget* Top() const;
  static int ModalDepth();
  static bool ClickPending();
  static QWidget* KeyTarget(QWidget* window);
  QWidget* EntryTarget(QWidget* window);
  static QSet<QWidget*> Windows(bool shownOnly);

  void Note(const std::string& what);
  std::pair<QWidget*, QPoint> PickPoint(QWidget* window);
  static bool PressAndRelease(QWidget* target, Qt::MouseButton button, QPoint point);
  void Click(QWidget* window, Qt::MouseButton button, bool twice);
  void Type(QWidget* target, const QString& text);
  void Paste(QWidget* target, const QString& text);
  void PressKey(QWidget* target);
  void Wheel(QWidget* window);
  bool PickMenuItem(QWidget* window);
  void Resize(QWidget* window);

  MonkeySettings settings_;
  std::mt19937 rng_;
  std::function<bool(const QWidget*)> ownWindow_;
  monkey_detail::CrashNote crashNote_;
  monkey_detail::Watchdog watchdog_{std::chrono::seconds(60)};
  QObject anchor_;  // the context of the queued steps

  std::string sessionName_;
  std::string note_ = "the start";
  QPointer<QWidget> window_;
  QPointer<QWidget> start_;  // the window the session reached through its opening steps
  QEventLoop* loop_ = nullptr;
  std::deque<Opener> opening_;
  int generation_ = 0;
  int actionsLeft_ = 0;
  int actionsTaken_ = 0;
  int actionNumber_ = 0;
  int openingStep_ = 0;
  int activationWaits_ = 0;
  int clickWaits_ = 0;
  int windDownSteps_ = 0;
  bool started_ = false;
  bool windingDown_ = false;
  bool finished_ = false;
  int failures_ = 0;
  std::size_t escapesSeen_ = 0;
};

inline void Monkey::RunAll(const std::vector<Session>& sessions, int mostPerSession) {
  if (sessions.empty()) return;
  const int count = static_cast<int>(sessions.size());
  const int share = std::clamp((settings_.actions + count - 1) / count, 1, mostPerSession);
  int taken = 0;
  for (std::size_t i = 0; taken < settings_.actions && failures_ == 0; ++i) {
    const Session& session = sessions[i % sessions.size()];
    if (session.prepare) session.prepare();
    const int most = session.mostActions > 0 ? std::min(share, session.mostActions) : share;
    taken += std::max(1, Run(session, std::min(most, settings_.actions - taken)));
  }
}

inline int Monkey::Run(const Session& session, int actions) {
  const QSet<QWidget*> windowsBefore = Windows(false);
  const QSet<QWidget*> shownBefore = Windows(true);
  sessionName_ = session.name;
  opening_.assign(session.opening.begin(), session.opening.end());
  start_ = nullptr;
  started_ = false;
  actionsLeft_ = actions;
  actionsTaken_ = 0;
  openingStep_ = 0;
  activationWaits_ = 0;
  windDownSteps_ = 0;
  windingDown_ = false;
  finished_ = false;
  const int generation = ++generation_;
  Note("opening the window");

  std::unique_ptr<QWidget> window = session.makeWindow();
  window_ = window.get();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) Fail("the session's window is not active");

  QEventLoop loop;
  loop_ = &loop;
  QTimer::singleShot(0, &anchor_, [this, generation] { Step(generation); });
  loop.exec();
  loop_ = nullptr;
  ++generation_;  // a step still queued belongs to no session

  Note("the end of the session");
  CheckNothingOpen(shownBefore);
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* left : Windows(false))
    if (!windowsBefore.contains(left))
      Fail("a window outlived its session: " + monkey_detail::Name(left));
  CheckEscapes();
  return actionsTaken_;
}

inline void Monkey::Step(int generation) {
  if (generation != generation_ || finished_) return;
  if (clickWaits_ < kMostClickWaits && !QApplication::activePopupWidget() && ClickPending()) {
    ++clickWaits_;
    QTimer::singleShot(10, &anchor_, [this, generation] { Step(generation); });
    return;
  }
  clickWaits_ = 0;
  QTimer::singleShot(0, &anchor_, [this, generation] { Step(generation); });
  watchdog_.Progress();
  CheckEscapes();
  try {
    StepOnce();
  } catch (const std::exception& e) {
    Fail(std::string("an exception escaped the action: ") + e.what());
  } catch (...) {
    Fail("an exception of unknown type escaped the action");
  }
  CheckEscapes();
}

inline void Monkey::StepOnce() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && !ownWindow_(modal)) {
    std::string what = monkey_detail::Name(modal);
    if (const auto* box = qobject_cast<const QMessageBox*>(modal))
      what += ": " + monkey_detail::Text(box->text());
    Fail("a window opened that the program must not open: " + what);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->done(QDialog::Rejected);
    else
      modal->close();
    return;
  }
  if (QWidget* popup = QApplication::activePopupWidget()) {
    if (actionsLeft_ > 0 && !windingDown_ && failures_ < kMaxFailures) {
      --actionsLeft_;
      ++actionsTaken_;
      ++actionNumber_;
      ActOnPopup(popup);
    } else {
      Note("close the popup " + monkey_detail::Name(popup));
      popup->close();
    }
    return;
  }
  QWidget* top = Top();
  if (!top) return Finish();
  // Focus moves, and shortcuts work, only in the active window.
  if (!top->isActiveWindow() && activationWaits_ < 2) {
    ++activationWaits_;
    top->activateWindow();
    return;
  }
  activationWaits_ = 0;
  if (!opening_.empty()) {
    const Opener next = opening_.front();
    opening_.pop_front();
    Note("opening step " + std::to_string(++openingStep_) + " on " + monkey_detail::Name(top));
    if (!next(top)) {
      Fail("the session could not reach its window");
      opening_.clear();
      actionsLeft_ = 0;
    }
    return;
  }
  // The session is about the window it started on: once that one has closed, it ends.
  if (!started_) {
    started_ = true;
    start_ = top;
  }
  if (!start_ || !start_->isVisible()) actionsLeft_ = 0;
  if (actionsLeft_ > 0 && !windingDown_ && failures_ < kMaxFailures) {
    --actionsLeft_;
    ++actionsTaken_;
    ++actionNumber_;
    if (ModalDepth() > kMaxModalDepth) {
      Note("close " + monkey_detail::Name(top) + " (too many windows open)");
      top->close();
    } else {
      Act(top);
    }
    return;
  }
  WindDown(top);
}

inline void Monkey::Act(QWidget* top) {
  enum Kind {
    kClick,
    kDoubleClick,
    kRightClick,
    kType,
    kPaste,
    kKey,
    kWheel,
    kMenu,
    kResize,
    kClose
  };
  static constexpr int kWeights[] = {30, 3, 3, 22, 6, 22, 4, 6, 2, 2};
  int pick = static_cast<int>(Below(100));
  int kind = 0;
  while (pick >= kWeights[kind]) pick -= kWeights[kind++];
  switch (kind) {
    case kClick:
      return Click(top, Qt::LeftButton, false);
    case kDoubleClick:
      return Click(top, Qt::LeftButton, true);
    case kRightClick:
      return Click(top, Qt::RightButton, false);
    case kType:
      return Type(EntryTarget(top), Text(60));
    case kPaste:
      return Paste(EntryTarget(top), Text());
    case kKey:
      return PressKey(KeyTarget(top));
    case kWheel:
      return Wheel(top);
    case kMenu:
      if (!PickMenuItem(top)) PressKey(KeyTarget(top));
      return;
    case kResize:
      return Resize(top);
    default:
      Note("close " + monkey_detail::Name(top));
      top->close();
  }
}

inline void Monkey::ActOnPopup(QWidget* popup) {
  if (auto* menu = qobject_cast<QMenu*>(popup); menu && Chance(40)) {
    std::vector<QAction*> items;
    for (QAction* item : menu->actions())
      if (item->isVisible() && !item->isSeparator()) items.push_back(item);
    if (!items.empty()) {
      QAction* item = items[Below(static_cast<std::uint32_t>(items.size()))];
      const QPoint centre = menu->actionGeometry(item).center();
      Note("click the menu item " + monkey_detail::Text(item->text()));
      PressAndRelease(menu, Qt::LeftButton, centre);
      return;
    }
  }
  if (Chance(15)) {
    // A click outside the popup closes it.
    Note("click outside the popup " + monkey_detail::Name(popup));
    PressAndRelease(popup, Qt::LeftButton, QPoint(-5, -5));
    return;
  }
  if (Chance(30)) return Click(popup, Qt::LeftButton, false);
  PressKey(KeyTarget(popup));
}

inline void Monkey::WindDown(QWidget* top) {
  windingDown_ = true;
  ++windDownSteps_;
  if (windDownSteps_ >= kGiveUpAfter) {
    Fail("the windows do not close; the session ends with " + monkey_detail::Name(top) + " open");
    return Finish();
  }
  if (windDownSteps_ >= kForceCloseAfter) {
    if (windDownSteps_ == kForceCloseAfter)
      Fail(monkey_detail::Name(top) + " does not close when asked to");
    Note("force " + monkey_detail::Name(top) + " closed");
    if (auto* dialog = qobject_cast<QDialog*>(top))
      dialog->done(QDialog::Rejected);
    else
      top->hide();
    return;
  }
  Note("close " + monkey_detail::Name(top) + " at the end of the session");
  top->close();
}

inline void Monkey::Finish() {
  finished_ = true;
  if (loop_) loop_->quit();
}

// The application has reported each escape with the action under way; they count as failures.
inline void Monkey::CheckEscapes() {
  const TestApplication* app = TestApplication::Instance();
  if (!app) return;
  failures_ += static_cast<int>(app->Escapes().size() - escapesSeen_);
  escapesSeen_ = app->Escapes().size();
}

inline void Monkey::CheckNothingOpen(const QSet<QWidget*>& shownBefore) {
  if (QWidget* modal = QApplication::activeModalWidget())
    Fail("a modal window is left open: " + monkey_detail::Name(modal));
  if (QWidget* popup = QApplication::activePopupWidget())
    Fail("a popup is left open: " + monkey_detail::Name(popup));
  for (QWidget* shown : Windows(true))
    if (!shownBefore.contains(shown)) Fail("a window is left open: " + monkey_detail::Name(shown));
}

inline QWidget* Monkey::Top() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (window_ && window_->isVisible()) return window_;
  return nullptr;
}

inline int Monkey::ModalDepth() {
  int depth = 0;
  for (const QWidget* window : QApplication::topLevelWidgets())
    depth += window->isVisible() && window->isModal();
  return depth;
}

// A button pressed by its access key clicks after a short animation. The monkey waits for the
// click, so that the same seed meets the same windows however fast the actions run.
inline bool Monkey::ClickPending() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible())
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isDown() && button->isVisible()) return true;
  return false;
}

inline QWidget* Monkey::KeyTarget(QWidget* window) {
  QWidget* focus = window->focusWidget();
  return focus && focus->isVisible() ? focus : window;
}

// Where a text goes: mostly an entry box that the monkey clicks first, and whose text it
// selects to type over it, as a user does; else the control that has the focus.
inline QWidget* Monkey::EntryTarget(QWidget* window) {
  std::vector<QWidget*> boxes;
  for (QWidget* child : window->findChildren<QWidget*>())
    if (child->isVisible() && child->isEnabled() && child->window() == window &&
        (qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
         (qobject_cast<QComboBox*>(child) && static_cast<QComboBox*>(child)->isEditable()) ||
         qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child) ||
         qobject_cast<QAbstractItemView*>(child)))
      boxes.push_back(child);
  if (boxes.empty() || Chance(30)) return KeyTarget(window);
  QWidget* box = boxes[Below(static_cast<std::uint32_t>(boxes.size()))];
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) box = area->viewport();
  const QPoint point(
      static_cast<int>(Below(static_cast<std::uint32_t>(std::max(1, box->width())))),
      static_cast<int>(Below(static_cast<std::uint32_t>(std::max(1, box->height())))));
  Note("click " + monkey_detail::Name(box) + " to type");
  const bool clicked = PressAndRelease(box, Qt::LeftButton, point);
  QWidget* focus = KeyTarget(window);
  if (clicked && Chance(70))
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_A, QStringLiteral("\x01"),
                        Qt::ControlModifier);
  return focus;
}

inline QSet<QWidget*> Monkey::Windows(bool shownOnly) {
  QSet<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowType() != Qt::ToolTip && window->windowType() != Qt::Desktop &&
        (!shownOnly || window->isVisible()))
      windows.insert(window);
  return windows;
}

inline void Monkey::Note(const std::string& what) {
  note_ =
      "action " + std::to_string(actionNumber_) + " in session \"" + sessionName_ + "\": " + what;
  monkey_detail::SetCrashNote("seed " + std::to_string(settings_.seed) + ", " + note_);
  if (settings_.trace) std::fprintf(stderr, "monkey %s\n", note_.c_str());
}

// A control of the window (mostly one that takes input) and a point in it; the point's deepest
// control receives the click, as it would under a real mouse.
inline std::pair<QWidget*, QPoint> Monkey::PickPoint(QWidget* window) {
  std::vector<QWidget*> all, inputs;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (!child->isVisible() || child->window() != window) continue;
    all.push_back(child);
    if (monkey_detail::TakesInput(child)) inputs.push_back(child);
  }
  QWidget* target = window;
  if (!inputs.empty() && Chance(85))
    target = inputs[Below(static_cast<std::uint32_t>(inputs.size()))];
  else if (!all.empty() && Chance(80))
    target = all[Below(static_cast<std::uint32_t>(all.size()))];
  QPoint point(static_cast<int>(Below(static_cast<std::uint32_t>(std::max(1, target->width())))),
               static_cast<int>(Below(static_cast<std::uint32_t>(std::max(1, target->height())))));
  if (QWidget* deepest = target->childAt(point)) {
    point = deepest->mapFrom(target, point);
    target = deepest;
  }
  return {target, point};
}

// A press and, unless the press did away with the control, its release; true when both
// reached it.
inline bool Monkey::PressAndRelease(QWidget* target, Qt::MouseButton button, QPoint point) {
  const QPointer<QWidget> alive(target);
  QTest::mousePress(target, button, {}, point);
  if (!alive) return false;
  QTest::mouseRelease(target, button, {}, point);
  return alive;
}

inline void Monkey::Click(QWidget* window, Qt::MouseButton button, bool twice) {
  const auto [target, point] = PickPoint(window);
  const char* what = twice                       ? "double-click "
                     : button == Qt::RightButton ? "right-click "
                                                 : "click ";
  Note(what + monkey_detail::Name(target) + " at " + std::to_string(point.x()) + "," +
       std::to_string(point.y()));
  const QPointer<QWidget> alive(target);
  PressAndRelease(target, button, point);
  if (twice && alive) QTest::mouseDClick(target, button, {}, point);
  if (twice && alive) QTest::mouseRelease(target, button, {}, point);
  if (button == Qt::RightButton && alive) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
    QCoreApplication::sendEvent(target, &menu);
  }
}

// Types character by character with the text on each key event, so any character gets in as
// from a keyboard of its language (QTest::keyClicks takes ASCII only).
inline void Monkey::Type(QWidget* target, const QString& text) {
  Note("type \"" + monkey_detail::Text(text) + "\" into " + monkey_detail::Name(target));
  const QPointer<QWidget> alive(target);
  for (qsizetype i = 0; i < text.size() && alive; ++i) {
    QString piece(text[i]);
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      piece += text[++i];
    const char16_t c = piece[0].unicode();
    Qt::Key key = Qt::Key_unknown;
    if (c == u'\t')
      key = Qt::Key_Tab;
    else if (c == u'\r' || c == u'\n')
      key = Qt::Key_Return;
    else if (c >= 0x20 && c < 0x7f)
      key = static_cast<Qt::Key>(QChar(c).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, target, key, piece, Qt::NoModifier);
  }
}

inline void Monkey::Paste(QWidget* target, const QString& text) {
  Note("paste \"" + monkey_detail::Text(text.left(80)) + "\" (" + std::to_string(text.size()) +
       " characters) into " + monkey_detail::Name(target));
  QGuiApplication::clipboard()->setText(text);
  if (Chance(80))
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_V, QStringLiteral("\x16"),
                        Qt::ControlModifier);
  else
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Insert, QString(), Qt::ShiftModifier);
}

inline void Monkey::PressKey(QWidget* target) {
  if (Chance(12)) {
    // An access key: a menu title or a button's underlined letter.
    const auto letter = static_cast<char>('a' + Below(26));
    Note(std::string("press Alt+") + letter + " in " + monkey_detail::Name(target));
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')),
                        QString(QChar(letter)), Qt::AltModifier);
    return;
  }
  const monkey_detail::Key& key =
      monkey_detail::kKeys[Below(static_cast<std::uint32_t>(std::size(monkey_detail::kKeys)))];
  Note("press " + monkey_detail::Text(QKeySequence(key.key | key.modifiers).toString()) + " in " +
       monkey_detail::Name(target));
  QTest::sendKeyEvent(QTest::Click, target, key.key, QString::fromLatin1(key.text), key.modifiers);
}

inline void Monkey::Wheel(QWidget* window) {
  const auto [target, point] = PickPoint(window);
  const int delta = Chance(50) ? 120 : -120;
  Note("turn the wheel by " + std::to_string(delta) + " over " + monkey_detail::Name(target));
  QWheelEvent wheel(QPointF(point), QPointF(target->mapToGlobal(point)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QCoreApplication::sendEvent(target, &wheel);
}

// Any visible, enabled item of the window's menu bar, as picked from its menu.
inline bool Monkey::PickMenuItem(QWidget* window) {
  auto* bar = window->findChild<QMenuBar*>();
  if (!bar || !bar->isVisible() || bar->window() != window) return false;
  std::vector<QAction*> items;
  const std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& list) {
    for (QAction* item : list) {
      if (!item->isVisible() || !item->isEnabled() || item->isSeparator()) continue;
      if (QMenu* menu = item->menu())
        collect(menu->actions());
      else
        items.push_back(item);
    }
  };
  collect(bar->actions());
  if (items.empty()) return false;
  QAction* item = items[Below(static_cast<std::uint32_t>(items.size()))];
  Note("pick the menu item " + monkey_detail::Name(item) + " (" +
       monkey_detail::Text(item->text()) + ") of " + monkey_detail::Name(window));
  item->trigger();
  return true;
}

inline void Monkey::Resize(QWidget* window) {
  if (Chance(20)) {
    const bool maximize = Chance(60);
    Note((maximize ? "maximize " : "minimize ") + monkey_detail::Name(window));
    window->setWindowState(maximize ? Qt::WindowMaximized : Qt::WindowMinimized);
    return;
  }
  const bool tiny = Chance(15);
  const QSize size =
      tiny ? QSize(1 + static_cast<int>(Below(80)), 1 + static_cast<int>(Below(80)))
           : QSize(200 + static_cast<int>(Below(1600)), 150 + static_cast<int>(Below(1000)));
  Note("resize " + monkey_detail::Name(window) + " to " + std::to_string(size.width()) + "x" +
       std::to_string(size.height()));
  window->setWindowState(Qt::WindowNoState);
  window->resize(size);
}

}  // namespace testing_support
