// The coax data reader: any bytes as "Coax.dta"; every line's name, entries and loss on each
// band are looked up as the SWR screen does.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "core/calculators/CoaxData.h"
#include "core/platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bs::calculators::CoaxList list;
  try {
    list = bs::calculators::ReadCoaxFile(fuzz::InputFile(data, size));
  } catch (const bs::Error&) {
    return 0;
  }
  bs::calculators::LeftOutMessage(list);
  for (const auto& line : list.lines) {
    bs::calculators::FindCoaxLine(list.lines, bs::calculators::CoaxLineName(line));
    for (const char* band : bs::calculators::kBands) {
      try {
        bs::calculators::CoaxLossLabel(bs::calculators::GetLoss(line, band, "12.5").loss);
      } catch (const bs::Error&) {
      }
    }
  }
  return 0;
}
