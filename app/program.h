// The spine of the program: one slot per screen, each filled with the screen's
// single instance the first time anything refers to it; the delivery of
// events to the handlers bound to them; the version message and the end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "app/form_id.h"
#include "app/screen_ref.h"
#include "ui/forms_layer.h"

namespace tavernix {

// The stored block of a screen, by its slot number.
using BlockSource = std::function<std::span<const std::uint8_t>(int screen)>;

class Program final : public EventSink {
 public:
  Program(FormsLayer& forms, BlockSource blocks) : forms_(forms), blocks_(std::move(blocks)) {}

  // Creates the title screen and shows it. An error here is reported like any
  // other unhandled error.
  void Start();

  // The screen's single instance, created hidden on first reference.
  ScreenRef Form(int screen);

  void VersionMessage();
  [[noreturn]] void End();

  // Runs the handler bound to the event, if any. An error that the handler
  // raised goes to the forms layer as unhandled and ends the program.
  void Raise(int screen, const std::string& control, Event event) override;

 private:
  template <typename Body>
  void Guarded(Body body);

  FormsLayer& forms_;
  BlockSource blocks_;
  std::array<bool, kFormCount + 1> created_{};
};

}  // namespace tavernix
