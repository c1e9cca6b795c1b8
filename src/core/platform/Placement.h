#pragma once
// Window placement rules of the main window: the ini section name of a monitor layout, the
// first-run sizing, and bringing a stored placement back onto a screen.
#include <string>
#include <vector>

namespace bs {

struct Monitor {
  int left = 0, top = 0, width = 0, height = 0;
  bool primary = false;
};

// The section name describes the last monitor of the list (its number, edges, primary flag and
// size); the second place of the format carries the top edge. Empty with no monitor.
std::string MonitorProfile(const std::vector<Monitor>& monitors);

// First run: the main window is scaled by DefSizeA / DefSizeB, about four fifths of the work
// area high.
struct FirstRunScale {
  int defSizeA = 1;
  int defSizeB = 1;
};
FirstRunScale FirstRunSizing(int workAreaHeight, int formHeight);

// A window rectangle or a screen's work area, in desktop coordinates.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// A window needs this much of itself on a work area, in both directions, to be seen and dragged.
inline constexpr int kVisibleGrip = 40;

// A stored placement that shows less than kVisibleGrip of itself on every work area (a screen
// taken away, an ini file edited by hand) is moved onto the work area nearest to it, shrunk to
// fit it where it is larger; any other placement is kept as it is. With no work area the
// placement is kept.
ScreenRect PlacementOnScreen(const ScreenRect& stored, const std::vector<ScreenRect>& workAreas);

// The placement file is the executable's path with ".ini" in place of any extension.
std::string IniPathForExecutable(const std::string& executablePath);

}  // namespace bs
