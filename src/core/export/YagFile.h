#pragma once
// The YO optimiser's ".yag" file: the writer of the YO screen (typed texts), the writer of the
// results screen (the computed design) and the reader behind "Load Yag file".
//
// Layout (tab-separated, CR LF line ends, Windows-1252, lengths in mm):
//   1  description
//   2  frequency + " MHz"
//   3  element count + "  elements,  millimeters" (YO screen) or " Elements, millimetres" (design)
//   4  "\t" director/reflector diameter "\t" dipole diameter
//   5  "0\t" reflector length                       (the reflector stands at position 0)
//   6  dipole position "\t\t" dipole length
//   6+k  director k position "\t" director k length
// Numbers are written with a point and read with a point or a comma.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/state/YagiVar.h"

namespace bs::exporting {

inline constexpr const char* kYagCreated = " created and ready for you to run YO";
inline constexpr const char* kNoYagFile = "No yag file found";
// "No yag file found: 'x.yag'": the message with the file that was looked for.
std::string NoYagFileMessage(const std::string& path);
// A real file is under a kilobyte; the reader refuses anything above this.
inline constexpr std::size_t kYagFileMaxBytes = 1024 * 1024;

// A .yag file's dimensions as texts with the user's decimal separator, every director in file
// order: the YO screen shows the first 16, the command line works on all of them.
struct YagDimensions {
  struct Director {
    std::string distance;  // from the reflector
    std::string length;
  };
  std::string frequency, elementDiam, dipoleDiam, reflector, dipoleDistance, dipoleLength;
  std::vector<Director> directors;
};

// The directors the YO screen shows.
inline constexpr int kScreenDirectors = 16;
// "This file holds 30 directors; the screen shows the first 16".
std::string DirectorsLeftOutMessage(int directorsInFile);
// The directors a file holds (up to the last with a distance or a length) when they are more
// than the screen shows; nothing otherwise.
std::optional<int> DirectorsLeftOut(const YagDimensions& dimensions);

// The YO screen's texts as dimensions: its 16 directors.
YagDimensions ScreenDimensions(const bs::YagiVar::State& state);
// The dimensions into the YO screen's texts: the first 16 directors, "0" for the missing ones.
void ShowDimensions(bs::YagiVar::State& state, const YagDimensions& dimensions);

// The file of the YO screen's "Make YO": the description and the texts as typed, each number
// with a point; every director line longer than three characters is written (a director whose
// two boxes hold "0" is not), in order, and the element count matches the lines written. A text
// holding a line break or a tab is refused before anything is written.
std::string YagFileText(const std::string& description, const YagDimensions& dimensions);
std::string YagFileText(const bs::YagiVar::State& state);
// Writes YagFileText through the atomic writer; raises bs::InOutError and keeps any earlier file.
void GenerateYOfile(const bs::YagiVar::State& state, const std::string& path);
void WriteYagFile(const std::string& description, const YagDimensions& dimensions,
                  const std::string& path);

// The file of the results screen's "Create YO": the computed design in fixed formats with a
// point; the single dipole length is written, also for a folded dipole design.
std::string DesignYagText(const bs::YagiVar::State& state);
void WriteDesignYag(const bs::YagiVar::State& state, const std::string& path);

// Number scanning of the reader: the digits, the point and a comma between two digits count.
// FirstNumber is the first such run ("0" when the line has none); LastNumber the run at the
// very end ("0" when the line ends in anything else); either with the user's decimal separator.
std::string FirstNumber(const std::string& line);
std::string LastNumber(const std::string& line);

// Reads every dimension of a .yag file: line 2 the frequency, line 3 the element count (a whole
// number), line 4 the diameters, line 5 the reflector, line 6 the dipole, then the director
// lines: as many as the count announces, at least 16 and at most 100, "0" past the end of the
// file. Comment lines (";" first) are skipped. Nothing when the file cannot be opened; a line 3
// without a whole number raises bs::ConvertError.
std::optional<YagDimensions> ReadYagDimensions(const std::string& path);

// "Load Yag file": the dimensions into the YO texts (ShowDimensions); afterwards the boom
// diameter is "0", the mounting "2" (Non metal) and the frequency choice "3" (Use frequency
// estimate). Returns the whole file's dimensions; nothing, with YagLoadFailed set and nothing
// else changed, when the file cannot be opened. A line 3 without a whole number raises
// bs::ConvertError with the frequency already shown.
std::optional<YagDimensions> ReadYagFile(bs::YagiVar::State& state, const std::string& path);

// Where the export file dialogs open: the folder `name` ("YOFiles", "MmanaFiles") under the
// working directory when it exists, else the working directory itself.
std::string ExportStartFolder(const std::string& name);

// "   name loaded   " for a path (the name after the last folder separator).
std::string YagLoadedMessage(const std::string& path);

}  // namespace bs::exporting
