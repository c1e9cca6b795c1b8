#include "core/platform/Placement.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace bs {

std::string MonitorProfile(const std::vector<Monitor>& monitors) {
  if (monitors.empty()) return {};
  const int number = static_cast<int>(monitors.size()) - 1;
  const Monitor& m = monitors.back();
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d  %d  %d%d=%dDPI(%s,%d,%d,%d,%d)", number, m.left, m.top,
                number, m.top, m.primary ? "True" : "False", m.left, m.top, m.width, m.height);
  return buf;
}

FirstRunScale FirstRunSizing(int workAreaHeight, int formHeight) {
  FirstRunScale s;
  s.defSizeA = workAreaHeight / 5;
  s.defSizeB = formHeight / 4;
  return s;
}

namespace {

// Edges in 64 bits: a stored left or top near the int limit plus a width must not overflow.
struct Edges {
  long long left, top, right, bottom;
};

Edges EdgesOf(const ScreenRect& r) {
  return {r.left, r.top, static_cast<long long>(r.left) + r.width,
          static_cast<long long>(r.top) + r.height};
}

long long Overlap(long long lowA, long long highA, long long lowB, long long highB) {
  return std::max(0LL, std::min(highA, highB) - std::max(lowA, lowB));
}

bool ShowsEnoughOn(const Edges& window, const Edges& area) {
  const long long width = window.right - window.left;
  const long long height = window.bottom - window.top;
  return Overlap(window.left, window.right, area.left, area.right) >=
             std::min<long long>(kVisibleGrip, width) &&
         Overlap(window.top, window.bottom, area.top, area.bottom) >=
             std::min<long long>(kVisibleGrip, height) &&
         width > 0 && height > 0;
}

// How far apart two rectangles are along one axis: 0 when they overlap there.
long long Gap(long long lowA, long long highA, long long lowB, long long highB) {
  return std::max({0LL, lowB - highA, lowA - highB});
}

// The squared distance between the rectangles, in doubles: the gaps can be near 2^32.
double Distance(const Edges& a, const Edges& b) {
  const double dx = static_cast<double>(Gap(a.left, a.right, b.left, b.right));
  const double dy = static_cast<double>(Gap(a.top, a.bottom, b.top, b.bottom));
  return dx * dx + dy * dy;
}

// The low edge of a span of the given length kept within [low, high] as closely as it can.
int Clamp(long long start, long long length, int low, long long high) {
  return static_cast<int>(std::max<long long>(low, std::min(start, high - length)));
}

}  // namespace

ScreenRect PlacementOnScreen(const ScreenRect& stored, const std::vector<ScreenRect>& workAreas) {
  const Edges window = EdgesOf(stored);
  const ScreenRect* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const ScreenRect& area : workAreas) {
    if (ShowsEnoughOn(window, EdgesOf(area))) return stored;
    const double distance = Distance(window, EdgesOf(area));
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &area;
    }
  }
  if (!nearest) return stored;
  const Edges area = EdgesOf(*nearest);
  ScreenRect placed;
  placed.width = std::clamp(stored.width, 1, std::max(1, nearest->width));
  placed.height = std::clamp(stored.height, 1, std::max(1, nearest->height));
  placed.left = Clamp(stored.left, placed.width, nearest->left, area.right);
  placed.top = Clamp(stored.top, placed.height, nearest->top, area.bottom);
  return placed;
}

std::string IniPathForExecutable(const std::string& executablePath) {
  const auto slash = executablePath.find_last_of('/');
  const auto dot = executablePath.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? executablePath.substr(0, dot) : executablePath) + ".ini";
}

}  // namespace bs
