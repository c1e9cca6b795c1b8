#include "core/simulate/StackReport.h"

#include "core/simulate/ReportFormat.h"

namespace bs::simulate {
namespace {

std::string Line(const std::string& name, const std::string& value) {
  return "  " + name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') + value + "\n";
}

std::string SideLobe(double db) {
  return db > -999 ? Fixed(db, 1) + " dB" : std::string("none");
}

std::string SweepRow(StackArrangement arrangement, const StackPoint& p) {
  std::string row =
      Right(Fixed(p.scale, 2), 7) + Right(DistancesText(arrangement, p.distances), 20);
  if (!p.ok) return row + "   failed\n";
  return row + Right(Fixed(p.gainDbi, 2), 10) + Right(Fixed(p.stackGainDb, 2), 10) +
         Right(p.sideLobeDb > -999 ? Fixed(p.sideLobeDb, 1) : std::string("-"), 11) + "\n";
}

}  // namespace

std::string DistancesText(StackArrangement arrangement, const StackDistances& d) {
  const ArrangementInfo& info = InfoOf(arrangement);
  if (info.horizontal && info.vertical)
    return Fixed(d.horizontalMm, 0) + " x " + Fixed(d.verticalMm, 0) + " mm";
  return Fixed(info.horizontal ? d.horizontalMm : d.verticalMm, 0) + " mm";
}

std::string StackTableText(const StackResult& r) {
  const ArrangementInfo& info = InfoOf(r.arrangement);
  std::string text = "NEC-2 simulation (nec2c) of a stack at " + Fixed(r.designMhz, 3) +
                     " MHz, free space\n" + info.name + ", fed in phase\n";
  text += "DL6WU distance " + DistancesText(r.arrangement, r.dl6wu) + "\n\n";
  const StackPoint& c = r.chosen;
  text +=
      "At " + DistancesText(r.arrangement, c.distances) + " (" + Fixed(c.scale, 2) + " x DL6WU):\n";
  if (!c.ok) {
    text += "  nec2c gave no result: " + c.failure + "\n";
  } else {
    text += Line("Forward gain", Fixed(c.gainDbi, 2) + " dBi");
    text += Line("  one antenna", Fixed(r.singleGainDbi, 2) + " dBi");
    text += Line("Stack gain", Fixed(c.stackGainDb, 2) + " dB");
    text += Line("Front to back", Fixed(c.frontToBackDb, 1) + " dB");
    text += Line("Highest side lobe", SideLobe(c.sideLobeDb));
    text += Line("Beamwidth E", Fixed(c.ePlane.beamwidthDeg, 1) + " deg");
    text += Line("Beamwidth H", Fixed(c.hPlane.beamwidthDeg, 1) + " deg");
  }
  if (r.sweep.empty()) return text;
  text += "\nDistance sweep:\n";
  text += "x DL6WU            Distance  Gain dBi  Stack dB  Side lobe\n";
  for (const StackPoint& p : r.sweep) text += SweepRow(r.arrangement, p);
  if (const StackPoint* best = r.Optimum())
    text += "Simulated optimum (highest gain): " + DistancesText(r.arrangement, best->distances) +
            " (" + Fixed(best->scale, 2) + " x DL6WU), stack gain " + Fixed(best->stackGainDb, 2) +
            " dB\n";
  return text;
}

std::string StackSweepCsv(const StackResult& r, const std::string& lineEnd) {
  std::string csv =
      "x DL6WU,Horizontal mm,Vertical mm,Gain dBi,Stack gain dB,Side lobe dB" + lineEnd;
  for (const StackPoint& p : r.sweep) {
    csv += CsvNumber(p.scale, 2) + "," + CsvNumber(p.distances.horizontalMm, 1) + "," +
           CsvNumber(p.distances.verticalMm, 1);
    if (p.ok)
      csv += "," + CsvNumber(p.gainDbi, 2) + "," + CsvNumber(p.stackGainDb, 2) + "," +
             (p.sideLobeDb > -999 ? CsvNumber(p.sideLobeDb, 1) : std::string());
    else
      csv += ",,,";
    csv += lineEnd;
  }
  return csv;
}

}  // namespace bs::simulate
