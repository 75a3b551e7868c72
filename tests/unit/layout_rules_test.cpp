// The rules that both forms layers share: twips to pixels, which control a
// click reaches, and how the focus moves.
#include <gtest/gtest.h>

#include <vector>

#include "ui/focus_order.h"
#include "ui/geometry.h"
#include "ui/hit_test.h"

namespace tavernix {
namespace {

TEST(Geometry, TwipsToPixelsAtCommonResolutions) {
  struct Case {
    int twips, dpi, pixels;
  } cases[] = {
      {15, 96, 1}, {7395, 96, 493}, {-15, 96, -1}, {0, 96, 0}, {1440, 120, 120}, {22, 96, 1},  // 1.47 rounds down
      {23, 96, 2},                                                                             // 1.53 rounds up
      {7, 120, 1}, {-7, 120, -1},  // halves go away from zero (0.58)
  };
  for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

TEST(Geometry, NeighboursThatShareAnEdgeInTwipsShareItInPixels) {
  // At 120 dpi 1215 twips is 101.25 px: converting widths alone would open gaps.
  Rect left = PixelRect({120, 120, 1215, 495}, 120);
  Rect right = PixelRect({1335, 120, 1215, 495}, 120);
  EXPECT_EQ(left.right, right.left);
}

TEST(Geometry, FontHeightsForTheStoredSizes) {
  EXPECT_EQ(FontHeightPixels(82500, 96), -11);
  EXPECT_EQ(FontHeightPixels(120000, 96), -16);
  EXPECT_EQ(FontHeightPixels(142500, 96), -19);
  EXPECT_EQ(FontHeightPixels(240000, 96), -32);
}

ControlView Button(Rect r, int tab, bool visible = true) { return {ControlClass::CommandButton, r, visible, tab}; }
ControlView Box(Rect r, int tab, bool visible = true) { return {ControlClass::PictureBox, r, visible, tab}; }
ControlView Label(Rect r, int tab, bool visible = true) { return {ControlClass::Label, r, visible, tab}; }
ControlView Timer() { return {ControlClass::Timer, {0, 0, 100, 100}, true, 0}; }

TEST(HitTest, TopmostVisibleControlTakesTheClick) {
  // Two buttons overlapping by one pixel column, over a picture box, over a label.
  std::vector<ControlView> screen = {
      Button({80, 0, 120, 30}, 3),   // 0: on top
      Button({0, 0, 81, 30}, 2),     // 1
      Box({0, 0, 200, 200}, 1),      // 2
      Label({0, 100, 300, 150}, 0),  // 3: first in its kind, but beneath every window
      Timer(),                       // 4: never hit
  };
  struct Case {
    int x, y, expected;
  } cases[] = {
      {80, 10, 0},                                             // the overlap goes to the control on top
      {79, 10, 1},   {110, 10, 0}, {10, 60, 2}, {10, 120, 2},  // the picture box covers the label
      {250, 120, 3},                                           // where only the label lies
      {250, 10, -1},                                           // the screen's own surface
      {200, 10, -1},                                           // right and bottom edges are outside
  };
  for (const Case& c : cases) EXPECT_EQ(ControlAt(screen, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HitTest, HiddenControlsLetWhatIsBeneathTakeTheClick) {
  std::vector<ControlView> screen = {
      Button({0, 0, 50, 50}, 2, false),  // hidden, on top
      Button({0, 0, 50, 50}, 1),
      Box({0, 0, 100, 100}, 0, false),
      Label({0, 0, 100, 100}, 3),
  };
  EXPECT_EQ(ControlAt(screen, 10, 10), 1);
  EXPECT_EQ(ControlAt(screen, 70, 70), 3);
  screen[1].visible = false;
  EXPECT_EQ(ControlAt(screen, 10, 10), 3);
}

TEST(HitTest, AmongLabelsTheEarlierLiesOnTop) {
  std::vector<ControlView> screen = {Label({0, 0, 50, 50}, 1), Label({0, 0, 100, 100}, 0)};
  EXPECT_EQ(ControlAt(screen, 10, 10), 0);
  EXPECT_EQ(ControlAt(screen, 70, 70), 1);
}

TEST(FocusOrder, FirstFocusIsTheLowestNumberedVisibleWindow) {
  std::vector<ControlView> screen = {
      Button({}, 4), Box({}, 5), Label({}, 0), Button({}, 1, false), Box({}, 2),
  };
  EXPECT_EQ(FirstFocus(screen), 4);  // the label (0) and the hidden button (1) cannot take it
  std::vector<ControlView> onlyLabels = {Label({}, 0), Label({}, 1)};
  EXPECT_EQ(FirstFocus(onlyLabels), -1);
}

TEST(FocusOrder, TabAndShiftTabWalkTheVisibleWindowsByNumberAndWrap) {
  // The title screen as created: Enter 0, picture 1, labels 3 4 6, Exit 2, Credits 5, Coming soon 7.
  std::vector<ControlView> screen = {
      Button({}, 7), Timer(),      Button({}, 5), Button({}, 2), Button({}, 0),
      Box({}, 1),    Label({}, 6), Label({}, 4),  Label({}, 3),
  };
  std::vector<int> forward;
  int at = FirstFocus(screen);
  for (int i = 0; i < 5; ++i) forward.push_back(at = NextFocus(screen, at, true));
  EXPECT_EQ(forward, (std::vector<int>{5, 3, 2, 0, 4}));
  EXPECT_EQ(NextFocus(screen, 4, false), 0);  // Shift+Tab from Enter wraps to "Coming soon..."
  EXPECT_EQ(NextFocus(screen, 5, false), 4);
}

TEST(FocusOrder, AHiddenControlKeepsItsPlaceButNeverTakesTheFocus) {
  std::vector<ControlView> screen = {Button({}, 0), Box({}, 1, false), Button({}, 2)};
  EXPECT_EQ(NextFocus(screen, 0, true), 2);
  // From the hidden control itself (just hidden while it had the focus).
  EXPECT_EQ(NextFocus(screen, 1, true), 2);
  EXPECT_EQ(NextFocus(screen, 1, false), 0);
  std::vector<ControlView> allHidden = {Button({}, 0, false)};
  EXPECT_EQ(NextFocus(allHidden, 0, true), -1);
}

}  // namespace
}  // namespace tavernix
