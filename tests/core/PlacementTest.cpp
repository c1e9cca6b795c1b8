// Placement section names and first-run sizing.
#include <gtest/gtest.h>

#include "core/platform/Placement.h"

TEST(MonitorProfile, DescribesTheLastMonitor) {
  EXPECT_EQ(bs::MonitorProfile({{0, 0, 1920, 1080, true}}), "0  0  00=0DPI(True,0,0,1920,1080)");
  EXPECT_EQ(bs::MonitorProfile({{0, 0, 1920, 1080, true}, {1920, -120, 1280, 1024, false}}),
            "1  1920  -1201=-120DPI(False,1920,-120,1280,1024)");
  EXPECT_EQ(bs::MonitorProfile({}), "");
}

TEST(FirstRunSizing, FourFifthsOfTheWorkArea) {
  const auto s = bs::FirstRunSizing(1040, 988);
  EXPECT_EQ(s.defSizeA, 208);
  EXPECT_EQ(s.defSizeB, 247);
}

TEST(IniPathForExecutable, ReplacesAnyExtension) {
  EXPECT_EQ(bs::IniPathForExecutable("/opt/bs/beamsmith"), "/opt/bs/beamsmith.ini");
  EXPECT_EQ(bs::IniPathForExecutable("/opt/bs/Zuzo.exe"), "/opt/bs/Zuzo.ini");
  EXPECT_EQ(bs::IniPathForExecutable("/opt/b.s/beamsmith"), "/opt/b.s/beamsmith.ini");
}

TEST(PlacementOnScreen, AWindowNobodyCanSeeComesBackOntoTheNearestScreen) {
  // Two work areas side by side: 1920x1040 (a task bar below) and 1280x1024 to its right.
  const std::vector<bs::ScreenRect> areas = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* name;
    bs::ScreenRect stored, placed;
  };
  const Case cases[] = {
      {"on the first screen", {100, 80, 800, 600}, {100, 80, 800, 600}},
      {"across both screens", {1500, 80, 800, 600}, {1500, 80, 800, 600}},
      {"a grip's width still on the first screen", {-760, 80, 800, 600}, {-760, 80, 800, 600}},
      {"less than a grip on the first screen", {-770, 80, 800, 600}, {0, 80, 800, 600}},
      {"far below every screen", {100, 99999999, 800, 600}, {100, 440, 800, 600}},
      {"far right: the second screen is nearer", {99999999, 80, 800, 600}, {2400, 80, 800, 600}},
      {"above the second screen, and over its right edge",
       {2500, -5000, 800, 600},
       {2400, 0, 800, 600}},
      {"larger than the screen it comes back to", {-5000, 0, 2500, 1500}, {0, 0, 1920, 1040}},
      {"at the integer limit",
       {2147483647, 2147483647, 2147483647, 2147483647},
       {1920, 0, 1280, 1024}},
  };
  for (const Case& c : cases) {
    const bs::ScreenRect placed = bs::PlacementOnScreen(c.stored, areas);
    EXPECT_EQ(placed, c.placed) << c.name << ": " << placed.left << "," << placed.top << ","
                                << placed.width << "," << placed.height;
  }
  // Without a screen there is nowhere better to go.
  EXPECT_EQ(bs::PlacementOnScreen({100, 99999999, 800, 600}, {}),
            (bs::ScreenRect{100, 99999999, 800, 600}));
}
