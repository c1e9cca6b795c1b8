#include "core/simulate/Sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/platform/Process.h"
#include "core/simulate/EnginePool.h"
#include "core/simulate/NecCards.h"
#include "core/simulate/NecOutput.h"
#include "core/simulate/Reflection.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

// One nec2c run: a sub-range of the sweep, or the pattern cuts at the design frequency.
struct Task {
  int first = 0;
  int count = 0;
  bool patterns = false;
};

std::vector<Task> SplitTasks(int steps, unsigned workers) {
  std::vector<Task> tasks{{0, 1, true}};
  // Several sub-ranges per worker keep every core busy to the end and the progress moving.
  const int pieces = std::min(steps, static_cast<int>(workers) * 3);
  for (int k = 0; k < pieces; ++k) {
    const int first = steps * k / pieces;
    const int last = steps * (k + 1) / pieces;
    tasks.push_back({first, last - first, false});
  }
  return tasks;
}

std::string TaskDeck(const SweepRequest& request, const std::vector<double>& freqs,
                     const Task& task) {
  std::string deck = request.geometryCards;
  if (task.patterns) {
    deck += FrequencyCard(request.designMhz, 0, 1) + EPlaneCard() + HPlaneCard();
  } else {
    const double step = task.count > 1 ? freqs[1] - freqs[0] : 0;
    deck += FrequencyCard(freqs[static_cast<std::size_t>(task.first)], step, task.count) +
            ForwardBackCard();
  }
  return deck + EndCard();
}

class SweepRun {
 public:
  SweepRun(const SweepRequest& request, const ProgressFn& progress, const CancelCheck& cancelled)
      : request_(request),
        progress_(progress),
        freqs_(SweepFrequencies(request.designMhz, request.spanPercent, request.steps)),
        pool_(request.engine, request.processes, request.timeLimit, cancelled) {
    result_.designMhz = request.designMhz;
    result_.referenceOhm = request.referenceOhm;
    for (double f : freqs_) {
      SweepPoint point;
      point.mhz = f;
      result_.points.push_back(point);
    }
  }

  SweepResult Run() {
    tasks_ = SplitTasks(request_.steps, pool_.Workers());
    total_ = request_.steps + 1;
    pool_.Run(tasks_.size(), [this](std::size_t index) { RunTask(index); });
    return std::move(result_);
  }

 private:
  void RunTask(std::size_t index) {
    const Task& task = tasks_[index];
    const auto run = pool_.RunDeck(index, TaskDeck(request_, freqs_, task));
    if (!run) return;  // another task failed
    if (const std::string failure = RunFailure(*run, request_.timeLimit); !failure.empty())
      throw SimulationError(failure);
    const auto blocks = ReadNecOutputFile(run->outputPath);
    std::lock_guard lock(pool_.ResultsLock());
    if (task.patterns)
      StorePatterns(blocks);
    else
      StorePoints(task, blocks);
    done_ += task.count;
    if (progress_) progress_(done_, total_);
  }

  void StorePatterns(const std::vector<FrequencyBlock>& blocks) {
    const auto& block = blocks.front();
    if (block.failed || block.patterns.size() < 2)
      throw SimulationError("nec2c gave no radiation pattern at the design frequency.");
    result_.ePlane = PatternCutFrom(block.patterns[0], false);
    result_.hPlane = PatternCutFrom(block.patterns[1], true);
  }

  void StorePoints(const Task& task, const std::vector<FrequencyBlock>& blocks) {
    for (int i = 0; i < task.count && i < static_cast<int>(blocks.size()); ++i) {
      const double mhz = result_.points[static_cast<std::size_t>(task.first + i)].mhz;
      SweepPoint point =
          ForwardBackPoint(blocks[static_cast<std::size_t>(i)], request_.referenceOhm);
      point.mhz = mhz;
      result_.points[static_cast<std::size_t>(task.first + i)] = point;
    }
  }

  const SweepRequest& request_;
  const ProgressFn& progress_;
  std::vector<double> freqs_;
  std::vector<Task> tasks_;
  EnginePool pool_;
  SweepResult result_;
  int done_ = 0;
  int total_ = 0;
};

}  // namespace

void CheckSweepRequest(const SweepRequest& request) {
  if (!(request.designMhz > 0) || !std::isfinite(request.designMhz))
    throw SimulationError("The design frequency must be above 0 MHz.");
  if (request.steps < 1 || request.steps > kMaxSteps)
    throw SimulationError("The number of sweep steps must be 1 to " + std::to_string(kMaxSteps) +
                          ".");
  if (!(request.spanPercent >= 0 && request.spanPercent < 100))
    throw SimulationError("The sweep span must be 0 to below 100 %.");
  if (!(request.referenceOhm > 0) || !std::isfinite(request.referenceOhm))
    throw SimulationError("The SWR reference must be above 0 ohm.");
}

std::vector<double> SweepFrequencies(double designMhz, double spanPercent, int steps) {
  if (steps <= 1) return {designMhz};
  const double low = designMhz * (1 - spanPercent / 100);
  const double step = 2 * designMhz * spanPercent / 100 / (steps - 1);
  std::vector<double> freqs;
  for (int i = 0; i < steps; ++i) freqs.push_back(low + i * step);
  return freqs;
}

SweepResult RunSweep(const SweepRequest& request, const ProgressFn& progress,
                     const CancelCheck& cancelled) {
  CheckSweepRequest(request);
  if (FindProgram(request.engine).empty()) throw EngineMissingError(kEngineMissing);
  SweepRun run(request, progress, cancelled);
  SweepResult result = run.Run();
  if (cancelled && cancelled()) throw SimulationCancelled();
  return result;
}

double Swr(std::complex<double> impedance, double referenceOhm) {
  return SwrFromS11(S11FromImpedance(impedance, referenceOhm));
}

PatternCut PatternCutFrom(const std::vector<PatternPoint>& table, bool hPlane) {
  PatternCut cut;
  for (const auto& p : table) {
    const double angle = hPlane ? p.thetaDeg - 90 : p.phiDeg;
    cut.points.push_back({angle, p.gainDbi});
  }
  cut.beamwidthDeg = BeamwidthDeg(cut.points);
  return cut;
}

double BeamwidthDeg(const std::vector<CutPoint>& cut) {
  if (cut.size() < 3) return 0;
  // The cut runs round the full circle with its last point on its first: drop the repeat.
  std::size_t n = cut.size();
  if (std::fabs(cut.back().angleDeg - cut.front().angleDeg - 360) < 1e-6) --n;
  std::size_t peak = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (cut[i].gainDbi > cut[peak].gainDbi) peak = i;
  const double level = cut[peak].gainDbi - 3;
  const double step = 360.0 / static_cast<double>(n);
  // Walks from the peak in one direction to the first point below the level; the angle
  // beyond the peak where the gain crosses it, interpolated linearly.
  const auto side = [&](int dir) -> double {
    for (std::size_t k = 1; k < n; ++k) {
      const auto at = [&](std::size_t j) {
        const auto signedIndex = static_cast<long>(peak) + dir * static_cast<long>(j);
        return cut[static_cast<std::size_t>(
                       (signedIndex % static_cast<long>(n) + static_cast<long>(n)) %
                       static_cast<long>(n))]
            .gainDbi;
      };
      const double g1 = at(k - 1);
      const double g2 = at(k);
      if (g2 < level) return step * (static_cast<double>(k - 1) + (g1 - level) / (g1 - g2));
    }
    return -1;
  };
  const double up = side(+1);
  const double down = side(-1);
  if (up < 0 || down < 0) return 360;
  return std::min(360.0, up + down);
}

SweepPoint ForwardBackPoint(const FrequencyBlock& block, double referenceOhm) {
  SweepPoint point;
  point.mhz = block.mhz;
  if (block.failed || block.patterns.empty() || block.patterns[0].size() < 2) return point;
  point.ok = true;
  point.forwardDbi = block.patterns[0][0].gainDbi;
  point.backDbi = block.patterns[0][1].gainDbi;
  point.frontToBackDb = point.forwardDbi - point.backDbi;
  point.impedance = block.impedance;
  point.swr = Swr(block.impedance, referenceOhm);
  return point;
}

const SweepPoint* DesignPoint(const SweepResult& result) {
  const SweepPoint* best = nullptr;
  for (const auto& p : result.points)
    if (!best || std::fabs(p.mhz - result.designMhz) < std::fabs(best->mhz - result.designMhz))
      best = &p;
  return best;
}

}  // namespace bs::simulate
