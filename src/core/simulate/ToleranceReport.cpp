#include "core/simulate/ToleranceReport.h"

#include "core/simulate/ReportFormat.h"

namespace bs::simulate {
namespace {

std::string Line(const std::string& name, const SweepPoint& design, double SweepPoint::*field,
                 const Spread& spread, int digits) {
  std::string line = "  " + name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ');
  line += Right(Fixed(design.*field, digits), 8);
  for (const double v : {spread.low, spread.median, spread.high})
    line += Right(Fixed(v, digits), 9);
  return line + "\n";
}

std::string EntriesText(const ToleranceResult& r) {
  const ToleranceEntries& e = r.entries;
  std::string text = std::to_string(e.builds) + " builds (seed " + std::to_string(e.seed) +
                     "): element lengths +/- " + Fixed(e.lengthTolMm, 2) + " mm";
  if (e.reportLengthTol) text += " (the report's tolerance)";
  text += ",\nboom positions +/- " + Fixed(e.positionTolMm, 2) + " mm\n";
  return text + "NEC-2 simulation (nec2c), free space, SWR against " + Fixed(r.referenceOhm, 0) +
         " ohm\n";
}

}  // namespace

std::string ToleranceSpreadText(const ToleranceResult& r) {
  std::string text;
  for (const FrequencySpread& f : r.frequencies) {
    const std::string at = "At " + Fixed(f.mhz, 3) + " MHz";
    text += at + std::string(at.size() < 20 ? 20 - at.size() : 1, ' ') + Right("design", 8) +
            Right("5 %", 9) + Right("50 %", 9) + Right("95 %", 9) + "\n";
    text += Line("Forward gain dBi", f.design, &SweepPoint::forwardDbi, f.gain, 2);
    text += Line("Front to back dB", f.design, &SweepPoint::frontToBackDb, f.frontToBack, 1);
    text += Line("SWR", f.design, &SweepPoint::swr, f.swr, 2);
  }
  if (r.failed > 0)
    text += std::to_string(r.failed) +
            " builds gave no result and are left out: " + r.firstFailure + "\n";
  return text;
}

std::string CuttingTableText(const ToleranceResult& r) {
  if (r.table.empty()) return "";
  std::string text = "What 95 % of the builds reach at " + Fixed(r.frequencies.front().mhz, 3) +
                     " MHz, report's tolerance +/- " + Fixed(r.reportTolMm, 2) + " mm:\n" +
                     "  Lengths +/- mm   Gain loss dB   F/B dB     SWR\n";
  for (const TableRow& row : r.table) {
    text += Right(Fixed(row.lengthTolMm, 2), 16) + Right(Fixed(row.gainLossDb, 2), 15) +
            Right(Fixed(row.frontToBackDb, 1), 9) + Right(Fixed(row.swr, 2), 8);
    if (row.failed > 0) text += "  (" + std::to_string(row.failed) + " left out)";
    text += "\n";
  }
  return text;
}

std::string ToleranceText(const ToleranceResult& r) {
  std::string text = EntriesText(r) + "\n" + ToleranceSpreadText(r);
  if (!r.table.empty()) text += "\n" + CuttingTableText(r);
  return text;
}

std::string ToleranceCsv(const ToleranceResult& r, const std::string& lineEnd) {
  std::string csv = "Build,MHz,Gain dBi,F/B dB,R ohm,X ohm,SWR" + lineEnd;
  const auto row = [&](const std::string& build, const SweepPoint& p) {
    csv += build + "," + CsvNumber(p.mhz, 4) + "," + CsvNumber(p.forwardDbi, 3) + "," +
           CsvNumber(p.frontToBackDb, 3) + "," + CsvNumber(p.impedance.real(), 3) + "," +
           CsvNumber(p.impedance.imag(), 3) + "," + CsvNumber(p.swr, 4) + lineEnd;
  };
  for (const FrequencySpread& f : r.frequencies) row("design", f.design);
  for (std::size_t b = 0; b < r.builds.size(); ++b)
    for (const SweepPoint& p : r.builds[b]) row(std::to_string(r.buildNumbers[b]), p);
  return csv;
}

}  // namespace bs::simulate
