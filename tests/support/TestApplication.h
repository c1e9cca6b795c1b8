#pragma once
// The application of the screen tests. An exception that escapes an event handler would end the
// program; here notify catches it, records it and fails the running test, naming the event and
// the control it came out of.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QPointer>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class TestApplication : public QApplication {
 public:
  TestApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // The running test application, or nullptr when the application is another one.
  static TestApplication* Instance() {
    return dynamic_cast<TestApplication*>(QCoreApplication::instance());
  }

  // Every escape so far: its message, event and receiver.
  const std::vector<std::string>& Escapes() const { return escapes_; }

  // What the test was doing, added to the failure message of an escape (empty: nothing).
  void SetContext(std::function<std::string()> context) { context_ = std::move(context); }

  bool notify(QObject* receiver, QEvent* event) override {
    const QPointer<QObject> alive(receiver);
    const char* receiverClass = receiver ? receiver->metaObject()->className() : "nothing";
    const QEvent::Type type = event->type();
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      Record(alive, receiverClass, type);
      return false;
    }
  }

 private:
  void Record(const QPointer<QObject>& receiver, const char* receiverClass, QEvent::Type type) {
    std::string what = "an exception of unknown type";
    try {
      throw;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    const char* event = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    std::string text = "exception escaped an event handler: \"" + what + "\" from " +
                       (event ? event : std::to_string(int(type))) + " to " + receiverClass;
    if (receiver && !receiver->objectName().isEmpty())
      text += " \"" + receiver->objectName().toStdString() + "\"";
    escapes_.push_back(text);
    ADD_FAILURE() << text << (context_ ? "\n  at " + context_() : std::string());
  }

  std::vector<std::string> escapes_;
  std::function<std::string()> context_;
};

}  // namespace testing_support
