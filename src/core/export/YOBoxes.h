#pragma once
// The YO screen's boxes and radio groups as tables. The 39 boxes mirror the shared texts
// YOText[1..39]; the screen builds its captions and moves its texts through these rows, and
// beamsmith-cli yag lists a loaded file by them and takes its conversion options from them.
#include "core/state/BoxTable.h"

namespace bs::exporting {

// Box numbers with a role of their own; the directors hold 5 to 36, Dir k's length in 2k + 3
// and its distance from the reflector in 2k + 4.
enum YOBox : int {
  kYODipoleDiamBox = 1,
  kYODipoleDistBox = 2,
  kYODipoleLengthBox = 3,
  kYOElementDiamBox = 4,
  kYOFreqBox = 37,
  kYOBoomBox = 38,
  kYOReflectorBox = 39,
};

// The boxes of Dir k (1 to 16): its length and its distance from the reflector.
constexpr int DirLengthBox(int k) {
  return 2 * k + 3;
}
constexpr int DirDistanceBox(int k) {
  return 2 * k + 4;
}

// Radio groups: RadioGroup1 "Calculate frequency from", RadioGroup2 "Elements in boom".
enum YOGroup : int {
  kYOFreqFromGroup = 1,
  kYOBoomMountGroup = 2,
};

// The 39 boxes in the order the screen's Tab key visits them. Each label is what the box holds:
// "Boom diam", "Reflector length", ..., "Frequency", "Dir k length", "Dir k dist from reflector".
BoxTable YOBoxes();
ChoiceTable YOChoices();

// The label of a box (1..39).
std::string YOBoxLabel(int box);

}  // namespace bs::exporting
