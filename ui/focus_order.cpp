/*
 * Lists the controls that can take focus (visible, with their own window) by tabIndex. A stable
 * sort keeps stacking order among equal numbers. FirstFocus takes the lowest stop. NextFocus steps
 * to the nearest higher or lower number than the current control's and wraps to the other end,
 * even when the current control is no longer a stop.
 */
#include "ui/focus_order.h"

#include <algorithm>
#include <vector>

namespace tavernix {

namespace {

bool CanTakeFocus(const ControlView& c) { return c.visible && HasWindow(c.cls); }

// Indices of the controls that can take the focus, by focus-order number.
std::vector<int> TabStops(std::span<const ControlView> controls) {
  std::vector<int> stops;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (CanTakeFocus(controls[i])) stops.push_back(i);
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [&](int a, int b) { return controls[a].tabIndex < controls[b].tabIndex; });
  return stops;
}

}  // namespace

int FirstFocus(std::span<const ControlView> controls) {
  std::vector<int> stops = TabStops(controls);
  return stops.empty() ? -1 : stops.front();
}

int NextFocus(std::span<const ControlView> controls, int current, bool forward) {
  std::vector<int> stops = TabStops(controls);
  if (stops.empty()) return -1;
  if (current < 0 || current >= static_cast<int>(controls.size())) {
    return forward ? stops.front() : stops.back();
  }
  int from = controls[current].tabIndex;
  if (forward) {
    for (int i : stops) {
      // For stops numbered 0, 2 and 5 with the current control at 2, forward gives 5 and backward
      // gives 0; forward from 5 wraps to 0.
      if (controls[i].tabIndex > from) return i;
    }
    return stops.front();
  }
  for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
    if (controls[*it].tabIndex < from) return *it;
  }
  return stops.back();
}

}  // namespace tavernix
