#include "core/simulate/Measured.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/platform/Errors.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/Reflection.h"
#include "core/simulate/ReportFormat.h"

namespace bs::simulate {
namespace {

// The simulated impedance at a frequency inside the sweep, linear between the two points
// around it; nothing where either gave no result.
std::optional<std::complex<double>> SimulatedAt(const SweepResult& sweep, double mhz) {
  const auto& p = sweep.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].mhz == mhz) return p[i].ok ? std::optional(p[i].impedance) : std::nullopt;
    if (i + 1 < p.size() && p[i].mhz < mhz && mhz < p[i + 1].mhz) {
      if (!p[i].ok || !p[i + 1].ok) return std::nullopt;
      const double t = (mhz - p[i].mhz) / (p[i + 1].mhz - p[i].mhz);
      return p[i].impedance + t * (p[i + 1].impedance - p[i].impedance);
    }
  }
  return std::nullopt;
}

// The vertex of the parabola through three points, kept between the outer two; the middle
// point's frequency when they make no valley.
double ParabolaVertex(double x0, double y0, double x1, double y1, double x2, double y2) {
  const double denominator = (x0 - x1) * (x0 - x2) * (x1 - x2);
  const double a = (x2 * (y1 - y0) + x1 * (y0 - y2) + x0 * (y2 - y1)) / denominator;
  const double b = (x2 * x2 * (y0 - y1) + x1 * x1 * (y2 - y0) + x0 * x0 * (y1 - y2)) / denominator;
  if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b)) return x1;
  return std::clamp(-b / (2 * a), x0, x2);
}

// The lowest finite SWR of the curve, its frequency refined by the neighbours on both sides.
SwrMinimum Minimum(const std::vector<double>& mhz, const std::vector<double>& swr) {
  SwrMinimum minimum;
  std::size_t best = 0;
  for (std::size_t i = 0; i < swr.size(); ++i) {
    if (!std::isfinite(swr[i])) continue;
    if (!minimum.found || swr[i] < swr[best]) best = i;
    minimum.found = true;
  }
  if (!minimum.found) return minimum;
  minimum.swr = swr[best];
  minimum.mhz = mhz[best];
  if (best > 0 && best + 1 < swr.size() && std::isfinite(swr[best - 1]) &&
      std::isfinite(swr[best + 1]))
    minimum.mhz = ParabolaVertex(mhz[best - 1], swr[best - 1], mhz[best], swr[best], mhz[best + 1],
                                 swr[best + 1]);
  return minimum;
}

SwrMinimum SimulatedMinimum(const SweepResult& sweep) {
  std::vector<double> mhz, swr;
  for (const SweepPoint& p : sweep.points) {
    mhz.push_back(p.mhz);
    swr.push_back(p.ok ? p.swr : std::numeric_limits<double>::infinity());
  }
  return Minimum(mhz, swr);
}

SwrMinimum MeasuredMinimum(const std::vector<MeasuredRow>& rows) {
  std::vector<double> mhz, swr;
  for (const MeasuredRow& row : rows) {
    mhz.push_back(row.measured.mhz);
    swr.push_back(row.measured.swr);
  }
  return Minimum(mhz, swr);
}

std::string Columns(std::complex<double> z, double swr) {
  return Right(Fixed(z.real(), 1), 9) + Right(Fixed(z.imag(), 1), 9) + Right(Fixed(swr, 2), 8);
}

}  // namespace

OnePortData AtTheFeedPoint(const OnePortData& measured, double ratio) {
  OnePortData atFeed = measured;
  atFeed.referenceOhm *= ratio;
  return atFeed;
}

std::vector<MeasuredPoint> MeasuredAgainst(const OnePortData& data, double referenceOhm) {
  std::vector<MeasuredPoint> points;
  for (const S11Point& p : data.points)
    points.push_back({p.mhz, ImpedanceFromS11(p.s11, data.referenceOhm),
                      SwrFromS11(S11AgainstReference(p.s11, data.referenceOhm, referenceOhm))});
  return points;
}

Comparison CompareWithSweep(const OnePortData& data, const SweepResult& sweep) {
  Comparison comparison;
  comparison.referenceOhm = sweep.referenceOhm;
  const double low = sweep.points.empty() ? 0 : sweep.points.front().mhz;
  const double high = sweep.points.empty() ? 0 : sweep.points.back().mhz;
  for (const MeasuredPoint& m : MeasuredAgainst(data, sweep.referenceOhm)) {
    if (sweep.points.empty() || m.mhz < low || m.mhz > high) continue;
    MeasuredRow row;
    row.measured = m;
    if (const auto z = SimulatedAt(sweep, m.mhz)) {
      row.simulated = true;
      row.simulatedImpedance = *z;
      row.simulatedSwr = Swr(*z, sweep.referenceOhm);
    }
    comparison.rows.push_back(row);
  }
  if (comparison.rows.empty())
    throw bs::Error("The measurement has no point inside the sweep from " + Fixed(low, 3) + " to " +
                        Fixed(high, 3) + " MHz.",
                    &MeasurementRow());
  comparison.measured = MeasuredMinimum(comparison.rows);
  comparison.simulated = SimulatedMinimum(sweep);
  if (comparison.measured.found && comparison.simulated.found)
    comparison.differencePercent =
        (comparison.measured.mhz - comparison.simulated.mhz) / comparison.simulated.mhz * 100;
  return comparison;
}

std::string MinimaText(const Comparison& c) {
  const auto at = [](const SwrMinimum& m) {
    return m.found ? Fixed(m.mhz, 3) + " MHz (SWR " + Fixed(m.swr, 2) + ")" : std::string("none");
  };
  std::string text = "SWR minimum: measured " + at(c.measured) + ", simulated " + at(c.simulated);
  if (c.differencePercent)
    text += ", difference " + std::string(*c.differencePercent >= 0 ? "+" : "") +
            Fixed(*c.differencePercent, 2) + " %";
  return text + "\n";
}

std::string ComparisonText(const Comparison& c) {
  const std::string columns = Right("R", 9) + Right("X", 9) + Right("SWR", 8);
  std::string text = "Measured beside simulated, R + jX in ohm, SWR against " +
                     Fixed(c.referenceOhm, 0) + " ohm:\n" + std::string(9, ' ') +
                     Right("measured", 26) + "  " + Right("simulated", 26) + "\n" +
                     Right("MHz", 9) + columns + "  " + columns + "\n";
  for (const MeasuredRow& row : c.rows) {
    text +=
        Right(Fixed(row.measured.mhz, 3), 9) + Columns(row.measured.impedance, row.measured.swr);
    text += row.simulated ? "  " + Columns(row.simulatedImpedance, row.simulatedSwr) : "    failed";
    text += "\n";
  }
  return text + MinimaText(c);
}

std::string ComparisonCsv(const Comparison& c, const std::string& lineEnd) {
  std::string csv =
      "MHz,Measured R ohm,Measured X ohm,Measured SWR,Simulated R ohm,Simulated X "
      "ohm,Simulated SWR" +
      lineEnd;
  for (const MeasuredRow& row : c.rows) {
    csv += CsvNumber(row.measured.mhz, 6) + "," + CsvNumber(row.measured.impedance.real(), 3) +
           "," + CsvNumber(row.measured.impedance.imag(), 3) + "," + CsvNumber(row.measured.swr, 4);
    if (row.simulated)
      csv += "," + CsvNumber(row.simulatedImpedance.real(), 3) + "," +
             CsvNumber(row.simulatedImpedance.imag(), 3) + "," + CsvNumber(row.simulatedSwr, 4);
    else
      csv += ",,,";
    csv += lineEnd;
  }
  return csv;
}

}  // namespace bs::simulate
