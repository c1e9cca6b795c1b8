#include "core/design/ReportText.h"

#include "core/design/DesignValues.h"

#include "core/design/Engine.h"
#include "core/design/Mounting.h"
#include "core/platform/Numbers.h"
#include "core/platform/Strings.h"

namespace bs::design {

namespace {

std::string BoomLine(const bs::YagiVar::State& s) {
  const std::string section = s.BoomIsSquare ? "square section metal" : "round section metal";
  const std::string size = FormatFixed(s.BoomSizeEntered, 5, 0);
  const MountingKind mounting = MountingFromCode(s.BoomMount).kind;
  if (mounting == MountingKind::Insulated)
    return "Parasitic elements insulated through a " + section + " boom " + size + " mm across.";
  if (mounting == MountingKind::Bonded)
    return "Parasitic elements contacting a " + section + " boom " + size + " mm across.";
  return "Parasitic elements fastened to a non-metallic or separated from boom";
}

std::string DipoleMountLine(const bs::YagiVar::State& s) {
  return s.DipoleMount == 1 ? "Folded dipole fully insulated from boom"
                            : "Folded dipole mounted same as directors and reflector";
}

// "<label>diam =7 mm", "<label>square section =10 mm" or "<label>strip =10 mm by 2 mm";
// nothing for an unknown shape.
std::string ShapeLine(const char* label, int shape, const std::string& diameter,
                      const std::string& width, const std::string& thickness) {
  const std::string name(label);
  if (shape == 0) return name + "diam =" + diameter + " mm";
  if (shape == 1) return name + "square section =" + width + " mm";
  if (shape == 2) return name + "strip =" + width + " mm by " + thickness + " mm";
  return {};
}

std::string Line(const std::string& text) {
  return text.empty() ? text : text + kCrLf;
}

// Boom position of the driven element and the two dipole lines share this tail.
std::string DipoleLine(const bs::YagiVar::State& s, const char* name, double length) {
  const double position = s.DipoleSpacing + kBoomOverhang;
  return std::string(name) + FormatFixed(length, 6, 1) + " mm tip to tip, spaced " +
         FormatFixed(s.DipoleSpacing, 6, 1) + " mm from reflector at boom posn " +
         FormatFixed(position, 6, 1) + " mm (IT = " + FormatFixed(ElementIT(s, length), 6, 1) +
         " mm)";
}

}  // namespace

std::string HeadingBlock(const bs::YagiVar::State& s) {
  std::string text = "Quorrel's BEAMSMITH\r\n\r\n";
  text += "Zuzo design frequency =" + FormatFixed(s.DesignFreq, 6, 2) + " MHz" + kCrLf;
  text += "Wavelength =" + FormatFixed(s.Wavelength, 7, 0) + " mm" + kCrLf;
  text += BoomLine(s) + kCrLf;
  text += DipoleMountLine(s) + kCrLf;
  text += Line(ShapeLine("Director/reflector ", s.ElementShape, s.ElementDiamText,
                         s.ElementWidthText, s.ElementThickText));
  const std::string radiator =
      ShapeLine("Radiator ", s.DipoleShape, s.DipoleDiamText, s.DipoleWidthText, s.DipoleThickText);
  if (!radiator.empty()) text += radiator + kCrLf + kCrLf;
  return text;
}

std::string ReflectorBlock(const bs::YagiVar::State& s) {
  return std::string("REFLECTOR") + kCrLf + FormatFixed(s.ReflectorLength, 6, 1) +
         " mm long at boom position = 30 mm  (IT = " +
         FormatFixed(ElementIT(s, s.ReflectorLength), 6, 1) + " mm)" + kCrLf + kCrLf;
}

std::string RadiatorBlock(const bs::YagiVar::State& s) {
  return std::string("RADIATOR") + kCrLf + DipoleLine(s, "Single dipole ", s.SingleDipoleLength) +
         kCrLf + DipoleLine(s, "Folded dipole ", s.FoldedDipoleLength) + kCrLf + kCrLf;
}

std::string DirectorTableHeading() {
  return "DIRECTORS\r\n"
         "Dir\tLength\tSpaced\tBoom position\tIT\tGain\tGain\r\n"
         "(no.)\t(mm)\t(mm)\t(mm)\t\t(mm)\t(dBd)\t(dBi)\r\n";
}

std::string DirectorCells(int number, double length, double spacing) {
  return FormatFixed(number, 5, 0) + "\t" + FormatFixed(length, 17, 1) + "\t" +
         FormatFixed(spacing, 17, 1) + "\t";
}

std::string BoomPositionCell(double boomPosition) {
  return FormatFixed(boomPosition, 15, 1) + "\t\t";
}

std::string ITCell(long double insertTo) {
  return FormatFixed(insertTo, 7, 1) + "\t";
}

std::string GainCells(double gain) {
  return FormatFixed(gain, 7, 1) + "\t" + FormatFixed(GainDbi(gain), 7, 1) + kCrLf;
}

std::string CommentsBlock(const bs::YagiVar::State& s) {
  std::string text = std::string("COMMENTS") + kCrLf;
  text +=
      "The abbreviation \"IT\" means \"Insert To\", it is the construction distance from the "
      "element tip to the edge of the boom for through boom mounting\r\n\r\n";
  text += "Spacings measured centre to centre from previous element\r\n";
  text += "Tolerance for element lengths is +/- " + FormatFixed(LengthTolerance(s), 6, 0) +
          " mm\r\n\r\n";
  text +=
      "Boom position is the mounting point for each element as measured from the rear of the "
      "boom and includes the 30 mm overhang.The total boom length is " +
      FormatFixed(TotalBoomLength(s), 15, 0) + " mm including two overhangs of 30 mm\r\n\r\n";
  text += "The beam's estimated 3dB beamwidth is " + FormatFixed(BeamWidth(s.DirectorGain), 6, 0) +
          " deg\r\n\r\n";
  return text;
}

std::string BalunLine(const bs::YagiVar::State& s) {
  return "A half wave 4:1 balun uses " + FormatFixed(s.VelocityFactor, 2, 2) + " velocity factor " +
         s.CoaxName + " and is " + FormatFixed(s.BalunLoopLength, 6, 0) + " mm long plus leads" +
         kCrLf;
}

}  // namespace bs::design
