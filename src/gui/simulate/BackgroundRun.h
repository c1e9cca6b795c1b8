#pragma once
// A simulation run off the GUI thread. The job gets a progress callback and a cancel check;
// its progress and its end come back to the owner on the GUI thread. Stopping (or destroying)
// the run cancels the job and waits for it, so no engine outlives the screen that started it.
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/simulate/ChildProcess.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Sweep.h"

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

}  // namespace bs::gui
