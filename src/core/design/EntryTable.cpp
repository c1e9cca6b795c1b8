#include "core/design/EntryTable.h"

#include "core/design/Mounting.h"

namespace bs::design {

namespace {

using S = bs::YagiVar::State;

}  // namespace

BoxTable DesignBoxes() {
  static const BoxRow rows[] = {
      {.box = kFreqBox,
       .name = "Edit1",
       .text = StateText(&S::DesignFreqText),
       .labelName = "Label4",
       .label = "Frequency in MHz",
       .option = "--freq",
       .jsonKey = "frequency",
       .help = nullptr},
      {.box = kDirectorsBox,
       .name = "Edit2",
       .text = StateText(&S::DesignDirectorsText),
       .labelName = "Label5",
       .label = "Number of directors",
       .option = "--directors",
       .jsonKey = "directors",
       .help = nullptr},
      {.box = kElemDiamBox,
       .name = "Edit3",
       .text = StateText(&S::DesignElemDiamText),
       .labelName = "Label6",
       .label = "Diameter of element (mm)",
       .option = "--element-diam",
       .jsonKey = "elementDiameter",
       .help = "Directors/reflector: diameter of element mm"},
      {.box = kElemWidthBox,
       .name = "Edit10",
       .text = StateText(&S::DesignElemWidthText),
       .labelName = "Label16",
       .label = "Width of element (mm)",
       .option = "--element-width",
       .jsonKey = "elementWidth",
       .help = "Directors/reflector: width of element mm"},
      {.box = kElemThickBox,
       .name = "Edit11",
       .text = StateText(&S::DesignElemThickText),
       .labelName = "Label17",
       .label = "Thickness of element (mm)",
       .option = "--element-thickness",
       .jsonKey = "elementThickness",
       .help = "Directors/reflector: thickness of element mm"},
      {.box = kBoomBox,
       .name = "Edit5",
       .text = StateText(&S::DesignBoomText),
       .labelName = "Label8",
       .label = "Cross-section of boom mm",
       .option = "--boom",
       .jsonKey = "boom",
       .help = nullptr},
      {.box = kDipoleDiamBox,
       .name = "Edit6",
       .text = StateText(&S::DesignDipoleDiamText),
       .labelName = "Label9",
       .label = "Diameter of element (mm)",
       .option = "--dipole-diam",
       .jsonKey = "dipoleDiameter",
       .help = "Dipole: diameter of element mm"},
      {.box = kDipoleWidthBox,
       .name = "Edit4",
       .text = StateText(&S::DesignDipoleWidthText),
       .labelName = "Label7",
       .label = "Width of element (mm)",
       .option = "--dipole-width",
       .jsonKey = "dipoleWidth",
       .help = "Dipole: width of element mm"},
      {.box = kDipoleThickBox,
       .name = "Edit9",
       .text = StateText(&S::DesignDipoleThickText),
       .labelName = "Label13",
       .label = "Thickness of element (mm)",
       .option = "--dipole-thickness",
       .jsonKey = "dipoleThickness",
       .help = "Dipole: thickness of element mm"},
      {.box = kBendBox,
       .name = "Edit7",
       .text = StateText(&S::DesignBendText),
       .labelName = "Label10",
       .label = "Diameter of dipole bend mm",
       .option = "--bend",
       .jsonKey = "bend",
       .help = nullptr},
      {.box = kGapBox,
       .name = "Edit8",
       .text = StateText(&S::DesignGapText),
       .labelName = "Label11",
       .label = "Dipole gap at feed point mm",
       .option = "--gap",
       .jsonKey = "gap",
       .help = nullptr},
  };
  return rows;
}

ChoiceTable DesignChoices() {
  static const std::vector<const char*> shapes = {"Round", "Square", "Flat ribbon"};
  static const std::vector<const char*> shapeValues = {"round", "square", "strip"};
  static const ChoiceRow rows[] = {
      {kElementShapeGroup, "RadioGroup4", "Metal shape", shapes, "--element-shape", "elementShape",
       "Directors/reflector metal shape", shapeValues},
      {kBoomTypeGroup,
       "RadioGroup1",
       "Boom type",
       {"Square section", "Round"},
       "--boom-shape",
       "boomShape",
       "Boom type",
       {"square", "round"}},
      {kMountingGroup,
       "RadioGroup2",
       "Directors/Reflector mounting",
       {"bonded through metal boom", "insulated through metal boom",
        "non metal boom (or standoffs)"},
       "--mount",
       "mount",
       "Directors/reflector mounting",
       MountingWords(),
       {{kBondedAlias, kBonded.index}}},
      {kDipoleShapeGroup, "RadioGroup3", "Metal shape", shapes, "--dipole-shape", "dipoleShape",
       "Dipole metal shape", shapeValues},
      {kDipoleMountGroup,
       "RadioGroup5",
       "Folded Dipole mounting",
       {"Same as Dir/Reflector", "Fully insulated"},
       "--dipole-mount",
       "dipoleMount",
       "Folded dipole mounting",
       {"same", "insulated"}},
  };
  return rows;
}

const BoxRow& DesignRow(Box box) {
  return RowOf(DesignBoxes(), box);
}

Box ElementSizeBox(int elementShape) {
  return elementShape == 0 ? kElemDiamBox : kElemWidthBox;
}

Box DipoleSizeBox(int dipoleShape) {
  return dipoleShape == 0 ? kDipoleDiamBox : kDipoleWidthBox;
}

const BoxRow& VelocityFactorRow() {
  static const BoxRow row{.box = 0,
                          .name = "ListBox1",
                          .text = StateText::None(),
                          .labelName = "Label12",
                          .label = "Coax for balun",
                          .option = "--velocity-factor",
                          .jsonKey = "velocityFactor",
                          .help = nullptr};
  return row;
}

}  // namespace bs::design
