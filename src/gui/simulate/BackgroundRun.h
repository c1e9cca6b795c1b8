#pragma once
// A simulation run off the GUI thread, and the way the simulation screens show it. The job gets a
// progress callback and a cancel check; its progress and its end come back to the owner on the GUI
// thread. Stopping (or destroying) the run cancels the job and waits for it, so no engine outlives
// the screen that started it.
#include <QLabel>
#include <QMetaObject>
#include <QObject>
#include <QProgressBar>
#include <QPushButton>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/platform/Dialogs.h"
#include "core/simulate/ChildProcess.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Sweep.h"
#include "gui/platform/ErrorGuard.h"

namespace bs::gui {

template <class Result>
class BackgroundRun {
 public:
  using Job =
      std::function<Result(const bs::simulate::ProgressFn&, const bs::simulate::CancelCheck&)>;
  using Progress = std::function<void(int done, int total)>;
  // The result (none when the job failed or was cancelled), the error's message, and whether
  // it was cancelled.
  using Finish = std::function<void(std::optional<Result>, const std::string&, bool)>;

  explicit BackgroundRun(QObject* owner) : owner_(owner) {}
  ~BackgroundRun() { Stop(); }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  bool Running() const { return worker_.joinable() && !finished_; }

  void Start(Job job, Progress progress, Finish finish) {
    Stop();
    cancel_ = false;
    finished_ = false;
    const int run = ++run_;
    worker_ = std::thread([this, run, job = std::move(job), progress = std::move(progress),
                           finish = std::move(finish)] {
      auto result = std::make_shared<std::optional<Result>>();
      std::string error;
      bool cancelled = false;
      try {
        *result = job(
            [this, progress](int done, int total) {
              QMetaObject::invokeMethod(
                  owner_, [progress, done, total] { progress(done, total); }, Qt::QueuedConnection);
            },
            [this] { return cancel_.load(); });
      } catch (const bs::simulate::SimulationCancelled&) {
        cancelled = true;
      } catch (const std::exception& e) {
        error = e.what();
      }
      QMetaObject::invokeMethod(
          owner_,
          [this, run, result, error, cancelled, finish] {
            if (run != run_) return;  // a run stopped before its end came through
            Join();
            finish(std::move(*result), error, cancelled);
          },
          Qt::QueuedConnection);
    });
  }

  void Cancel() { cancel_ = true; }
  // Cancels the job and waits for its end; its finish is not called.
  void Stop() {
    cancel_ = true;
    Join();
    ++run_;
  }

 private:
  void Join() {
    if (worker_.joinable()) worker_.join();
    finished_ = true;
  }

  QObject* owner_;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool finished_ = true;
  int run_ = 0;
};

// A background run as the simulation screens show it: Run and Cancel, a progress bar and a
// status line ("Running nec2c ...", "Done", "Cancelled", "Failed"); the screen enables its
// entries (setRunning) and shows a result (show); an error's message comes in a message box.
template <class Result>
class ScreenRun {
 public:
  struct Widgets {
    QPushButton* run;
    QPushButton* cancel;
    QProgressBar* progress;
    QLabel* status;
  };

  ScreenRun(QObject* owner, Widgets widgets, std::function<void(bool)> setRunning,
            std::function<void(Result&&)> show)
      : run_(owner),
        widgets_(widgets),
        setRunning_(std::move(setRunning)),
        show_(std::move(show)) {}

  bool Running() const { return run_.Running(); }

  void Start(typename BackgroundRun<Result>::Job job) {
    widgets_.progress->setRange(0, 1);
    widgets_.progress->setValue(0);
    widgets_.status->setText("Running nec2c ...");
    setRunning_(true);
    widgets_.cancel->setFocus();
    run_.Start(
        std::move(job),
        [this](int done, int total) {
          widgets_.progress->setRange(0, total);
          widgets_.progress->setValue(done);
        },
        [this](std::optional<Result> result, const std::string& error, bool cancelled) {
          Finish(std::move(result), error, cancelled);
        });
  }

  void Cancel() {
    run_.Cancel();
    widgets_.status->setText("Cancelling ...");
  }
  void Stop() { run_.Stop(); }

 private:
  void Finish(std::optional<Result> result, const std::string& error, bool cancelled) {
    if (result) {
      show_(std::move(*result));
      widgets_.status->setText("Done");
    } else {
      widgets_.status->setText(cancelled ? "Cancelled" : "Failed");
    }
    setRunning_(false);
    widgets_.run->setFocus();
    if (!error.empty()) Guarded([&] { bs::TheDialogs().ShowMessage(error); });
  }

  BackgroundRun<Result> run_;
  Widgets widgets_;
  std::function<void(bool)> setRunning_;
  std::function<void(Result&&)> show_;
};

}  // namespace bs::gui
