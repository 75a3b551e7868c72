// The forms layer over Win32: owns the screens' windows, the fonts, the event
// loop, the message box and the end of the process.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/win32/fonts.h"
#include "ui/win32/form_window.h"
#include "ui/win32/owned_window.h"
#include "ui/win32_forms.h"

namespace tavernix::win32 {

class Win32Forms final : public WindowSystemForms {
 public:
  explicit Win32Forms(const char* applicationTitle);
  // Destroys every screen's window before the fonts they use.
  ~Win32Forms() override;
  Win32Forms(const Win32Forms&) = delete;
  Win32Forms& operator=(const Win32Forms&) = delete;

  void SetSink(EventSink* sink) override { sink_ = sink; }
  int RunEventLoop() override;

  void Create(int screen, std::span<const std::uint8_t> block) override;
  Status Show(int screen) override;
  Status SetScreenVisible(int screen, bool visible) override;
  Status SetControlVisible(int screen, const std::string& control, bool visible) override;
  Status SetTimerEnabled(int screen, const std::string& timer, bool enabled) override;
  void ShowMessageBox(const std::string& text) override;
  [[noreturn]] void End() override;
  [[noreturn]] void ReportUnhandled(const std::string& message) override;

  // From the screens' window procedures. No exception leaves these.
  void Deliver(int screen, const std::string& control, Event event);
  void CloseRequested(FormWindow& screen);

  // While the message box is open no tick is delivered: a tick that falls due
  // then comes right after the box is closed, once the handler that opened it
  // has returned.
  bool DeferTick(HWND window, UINT_PTR timerId);

 private:
  FormWindow* Find(int screen) const;
  FormWindow* FindByWindow(HWND window) const;

  std::string title_;
  EventSink* sink_ = nullptr;
  bool comStarted_ = false;
  int dpi_ = 96;
  std::unique_ptr<FontCache> fonts_;
  // Never shown: owns the screens that have no taskbar button.
  OwnedWindow hiddenOwner_;
  // After the fonts and the owner, so that the screens go first.
  std::array<std::unique_ptr<FormWindow>, 14> screens_;
  bool messageBoxOpen_ = false;
  std::vector<std::pair<HWND, UINT_PTR>> deferredTicks_;
};

}  // namespace tavernix::win32
