// The Touchstone reader: any bytes as a one-port file; every point read is converted to its
// impedance and SWR against another reference and laid beside a small sweep.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/platform/Errors.h"
#include "core/simulate/Measured.h"
#include "core/simulate/Touchstone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bs::simulate::OnePortData measured;
  try {
    measured = bs::simulate::ReadTouchstone(fuzz::InputFile(data, size));
  } catch (const bs::Error&) {
    return 0;
  }
  bs::simulate::SweepResult sweep;
  sweep.designMhz = 144;
  sweep.referenceOhm = 200;
  for (const double mhz : bs::simulate::SweepFrequencies(144, 5, 5)) {
    bs::simulate::SweepPoint point;
    point.mhz = mhz;
    point.ok = mhz != 144;
    point.impedance = {mhz, -mhz / 3};
    sweep.points.push_back(point);
  }
  try {
    const auto comparison = bs::simulate::CompareWithSweep(measured, sweep);
    bs::simulate::ComparisonText(comparison);
    bs::simulate::ComparisonCsv(comparison, "\n");
  } catch (const bs::Error&) {
  }
  return 0;
}
