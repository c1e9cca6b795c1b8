#pragma once
// The pieces of the screen tests' monkey (support/Monkey.h): its settings, the texts and keys it
// types, the names it gives controls in its messages, and the crash note and watchdog that say
// where a crash or a hang happened.
#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace testing_support {

struct MonkeySettings {
  std::uint32_t seed = 0;
  int actions = 0;
  bool trace = false;
};

// The test's seed and number of actions, unless the environment names others.
inline MonkeySettings MonkeySettingsFromEnvironment(std::uint32_t seed, int actions) {
  const auto number = [](const char* name, unsigned long long fallback, unsigned long long most) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return (*end == '\0' && value <= most) ? value : fallback;
  };
  MonkeySettings settings;
  settings.seed = static_cast<std::uint32_t>(number("BEAMSMITH_MONKEY_SEED", seed, UINT32_MAX));
  settings.actions = static_cast<int>(number("BEAMSMITH_MONKEY_ACTIONS", actions, 10'000'000));
  const char* trace = std::getenv("BEAMSMITH_MONKEY_TRACE");
  settings.trace = trace && std::strcmp(trace, "1") == 0;
  return settings;
}

namespace monkey_detail {

// The action under way, written where a signal handler can print it.
inline char crashNote[1024] = {};
inline std::size_t crashNoteLength = 0;

inline void SetCrashNote(const std::string& note) {
  crashNoteLength = std::min(note.size(), sizeof crashNote - 1);
  std::memcpy(crashNote, note.data(), crashNoteLength);
  crashNote[crashNoteLength] = '\0';
}

inline void PrintNoteAndDie(int signal) {
  const char head[] = "\nmonkey: the test ended by a signal during ";
  [[maybe_unused]] auto written = ::write(2, head, sizeof head - 1);
  written = ::write(2, crashNote, crashNoteLength);
  written = ::write(2, "\n", 1);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Prints the action under way when a crash or an abort ends the test.
class CrashNote {
 public:
  CrashNote() {
    struct sigaction action {};
    action.sa_handler = PrintNoteAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      ::sigaction(kSignals[i], &action, &previous_[i]);
  }
  ~CrashNote() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;

 private:
  static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
  struct sigaction previous_[std::size(kSignals)]{};
};

// Ends the test when one action runs for longer than the limit: a hang would otherwise wait for
// the test command's time-out without saying where it hung.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : thread_([this, limit] { Watch(limit); }) {}
  ~Watchdog() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Progress() { ++progress_; }

 private:
  void Watch(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    long seen = progress_;
    auto since = std::chrono::steady_clock::now();
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
      if (progress_ != seen) {
        seen = progress_;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > limit) {
        std::fprintf(stderr, "\nmonkey: one action has run for more than %lld s\n",
                     static_cast<long long>(limit.count()));
        std::abort();
      }
    }
  }

  std::atomic<long> progress_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

// QTest warns about every mouse or key event that the control under it leaves unused, which a
// monkey's clicks on labels and frames mostly are, and the offscreen platform about every window
// feature it lacks; other messages pass on.
inline QtMessageHandler previousHandler = nullptr;
inline void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.contains(QLatin1String("not accepted by receiving widget")) ||
                               text.startsWith(QLatin1String("This plugin does not support"))))
    return;
  if (previousHandler) previousHandler(type, context, text);
}

inline std::string Text(const QString& text) {
  return text.toStdString();
}

// A control as a failure message names it: class, object name and caption.
inline std::string Name(const QObject* object) {
  if (!object) return "nothing";
  std::string name = object->metaObject()->className();
  if (!object->objectName().isEmpty()) name += " \"" + Text(object->objectName()) + "\"";
  if (const auto* button = qobject_cast<const QAbstractButton*>(object))
    if (!button->text().isEmpty()) name += " (" + Text(button->text()) + ")";
  if (const auto* widget = qobject_cast<const QWidget*>(object))
    if (widget->isWindow() && !widget->windowTitle().isEmpty())
      name += " [" + Text(widget->windowTitle()) + "]";
  return name;
}

inline bool TakesInput(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QGroupBox*>(w);
}

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
};

// The keys a user presses besides typing: moving, editing, the clipboard, menus, Enter and
// Escape, the keypad's separators.
inline constexpr Key kKeys[] = {{Qt::Key_Tab, Qt::NoModifier, "\t"},
                                {Qt::Key_Backtab, Qt::ShiftModifier, ""},
                                {Qt::Key_Return, Qt::NoModifier, "\r"},
                                {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                                {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
                                {Qt::Key_Up, Qt::NoModifier, ""},
                                {Qt::Key_Down, Qt::NoModifier, ""},
                                {Qt::Key_Left, Qt::NoModifier, ""},
                                {Qt::Key_Right, Qt::NoModifier, ""},
                                {Qt::Key_Home, Qt::NoModifier, ""},
                                {Qt::Key_End, Qt::NoModifier, ""},
                                {Qt::Key_PageUp, Qt::NoModifier, ""},
                                {Qt::Key_PageDown, Qt::NoModifier, ""},
                                {Qt::Key_Backspace, Qt::NoModifier, "\b"},
                                {Qt::Key_Delete, Qt::NoModifier, "\x7f"},
                                {Qt::Key_Space, Qt::NoModifier, " "},
                                {Qt::Key_F1, Qt::NoModifier, ""},
                                {Qt::Key_F4, Qt::NoModifier, ""},
                                {Qt::Key_Menu, Qt::NoModifier, ""},
                                {Qt::Key_Down, Qt::AltModifier, ""},
                                {Qt::Key_A, Qt::ControlModifier, "\x01"},
                                {Qt::Key_C, Qt::ControlModifier, "\x03"},
                                {Qt::Key_X, Qt::ControlModifier, "\x18"},
                                {Qt::Key_V, Qt::ControlModifier, "\x16"},
                                {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
                                {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
                                {Qt::Key_Insert, Qt::ShiftModifier, ""},
                                {Qt::Key_Period, Qt::KeypadModifier, "."},
                                {Qt::Key_Comma, Qt::KeypadModifier, ","}};

// Texts to type, paste and answer with: numbers in both decimal separators, numbers beyond
// double, words, non-ASCII letters and units, separated by '|'.
inline const QStringList& Samples() {
  static const QStringList samples =
      QString::fromUtf8(
          "|0|-0|1|7|50|144|432|144.1|144,1|0.5|0,5|,5|.5|1,,5|1.2.3|1e400|-1e400|1e-400|1E5|"
          "99999999999999999999|-99999999999999999999|2147483648|-2147483649|4294967296|1e308|"
          "4.9e-324|nan|NaN|-nan|inf|-inf|Infinity|abc|µ|é|Ω|12µ|5 Ω|é1| 7|7 |+5|0x1A|1e|e|-|+|.|,|"
          "--1|1/2|%|'|\"|\\|１２|٣|½|💥")
          .split(QLatin1Char('|'));
  return samples;
}

inline std::uint32_t Below(std::mt19937& rng, std::uint32_t n) {
  return n == 0 ? 0 : rng() % n;
}

// Digits, both separators, signs, exponents, letters and non-ASCII letters in any order.
inline QString Mixed(std::mt19937& rng) {
  static const QString alphabet = QString::fromUtf8("0123456789.,-+eE xaµéΩ");
  QString text;
  const int length = 1 + static_cast<int>(Below(rng, 16));
  for (int i = 0; i < length; ++i)
    text +=
        alphabet[static_cast<qsizetype>(Below(rng, static_cast<std::uint32_t>(alphabet.size())))];
  return text;
}

// Texts no keyboard gives: lone surrogates, a NUL, bytes that are no UTF-8, a direction mark,
// line ends inside a number.
inline QString Hostile(std::mt19937& rng) {
  switch (Below(rng, 8)) {
    case 0:
      return QString(QChar(char16_t{0xD800})) + QStringLiteral("5");
    case 1:
      return QStringLiteral("1") + QChar(char16_t{0xDC00});
    case 2:
      return QStringLiteral("1") + QChar(char16_t{0}) + QStringLiteral("2");
    case 3:
      return QString::fromUtf8("\xff\xfe\xc3\x28");
    case 4:
      return QString(QChar(char16_t{0xFFFF}));
    case 5:
      return QString(QChar(char16_t{0x202E})) + QStringLiteral("144");
    case 6:
      return QStringLiteral("14\r\n4");
    default:
      return QStringLiteral("1\t2");
  }
}

inline QString Long(std::mt19937& rng) {
  switch (Below(rng, 5)) {
    case 0:
      return QString(300, QLatin1Char('9'));
    case 1:
      return QStringLiteral("1e") + QString(400, QLatin1Char('9'));
    case 2:
      return QString(5000, QLatin1Char('x'));
    case 3:
      return QStringLiteral("144.1").repeated(200);
    default:
      return QString::fromUtf8("Ω").repeated(500);
  }
}

// A text of at most maxLength characters: a sample, a mixture, a hostile or a long text.
inline QString RandomText(std::mt19937& rng, int maxLength) {
  QString text;
  const std::uint32_t kind = Below(rng, 10);
  if (kind < 5)
    text =
        Samples()[static_cast<qsizetype>(Below(rng, static_cast<std::uint32_t>(Samples().size())))];
  else if (kind < 8)
    text = Mixed(rng);
  else if (kind < 9)
    text = Hostile(rng);
  else
    text = Long(rng);
  return text.left(maxLength);
}

}  // namespace monkey_detail

}  // namespace testing_support
