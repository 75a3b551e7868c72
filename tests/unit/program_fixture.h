// The whole program on the in-memory forms layer: the real screen tables
// written as stored blocks (with a stand-in picture file, which the in-memory
// layer never decodes) and the real handlers.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/program.h"
#include "screens/screens.h"
#include "ui/memory/memory_forms.h"
#include "ui/stored_form.h"

namespace tavernix {

inline std::vector<std::uint8_t> BlockWithStandInPictures(int screen) {
  static const std::vector<std::uint8_t> kStandInJpeg = {0xFF, 0xD8, 0xFF, 0xD9};
  Screen description = ScreenTable(screen);
  if (description.picture) description.picture->bytes = kStandInJpeg;
  for (Control& control : description.controls) {
    if (control.picture) control.picture->bytes = kStandInJpeg;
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
