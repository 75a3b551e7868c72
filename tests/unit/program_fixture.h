// The whole program on the in-memory forms layer: the real screen tables
// written as stored blocks (with a small stand-in picture, so that the blocks
// stay small) and the real handlers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/program.h"
#include "screens/screens.h"
#include "tests/support/tiny_bmp.h"
#include "ui/memory/memory_forms.h"
#include "ui/stored_form.h"

namespace tavernix {

inline std::vector<std::uint8_t> BlockWithStandInPictures(int screen) {
  static const std::vector<std::uint8_t> kStandIn = TinyBmp(2, 2, 0, 128, 255);
  Screen description = ScreenTable(screen);
  if (description.picture) description.picture->bytes = kStandIn;
  for (Control& control : description.controls) {
    if (control.picture) control.picture->bytes = kStandIn;
  }
  return WriteBlock(description);
}

struct ProgramRun {
  ProgramRun() {
    for (int screen = 1; screen <= kFormCount; ++screen) blocks_[screen] = BlockWithStandInPictures(screen);
    forms.SetSink(&program);
  }

  // Starts the program and forgets what start-up logged.
  void Started() {
    program.Start();
    forms.ClearLog();
  }

  // What the user sees as visible screens.
  std::vector<int> Visible() const { return forms.VisibleScreens(); }

  std::array<std::vector<std::uint8_t>, kFormCount + 1> blocks_;
  MemoryForms forms;
  Program program{forms, [this](int screen) { return std::span<const std::uint8_t>(blocks_.at(screen)); }};
};

class ProgramTest : public ::testing::Test, public ProgramRun {};

using Log = std::vector<std::string>;

}  // namespace tavernix
