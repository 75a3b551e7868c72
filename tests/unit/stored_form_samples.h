// Screens and blocks shared by the stored-form tests: a small screen together
// with its block spelled out byte by byte, and a screen that stores every
// property of every class at least once.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "ui/description.h"

namespace tavernix::testing {

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::span<const std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (std::span<const std::uint8_t> part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// SOI and EOI markers: the stored form carries image files whole and never
// looks inside, so the shortest JPEG-shaped file serves.
inline const std::vector<std::uint8_t> kTinyImage = {0xFF, 0xD8, 0xFF, 0xD9};

inline Screen SmallScreen() {
  Screen screen;
  screen.name = "Form2";
  screen.descriptionId = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                          0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  screen.interfaceId = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20};
  screen.caption = "Tiny";
  screen.picture = Picture{.asset = "", .bytes = kTinyImage};
  screen.linkTopic = "Form2";
  screen.place = {.left = 60, .top = 345, .width = 4800, .height = 3600};
  screen.startUpPosition = 3;

  Control button;
  button.cls = ControlClass::CommandButton;
  button.name = "Command1";
  button.number = 2;
  button.caption = "Go";
  button.place = ControlPlace{.left = 120, .top = 2160, .width = 1215, .height = 495};
  button.visible = false;
  button.tabIndex = 0;
  button.font = Font{.face = "Rod", .charset = 177, .italic = true, .weight = 700, .size = 120000};

  Control label;
  label.cls = ControlClass::Label;
  label.name = "Label1";
  label.number = 1;
  label.caption = "";
  label.foreColor = kActiveCaptionColor;
  label.place = ControlPlace{.left = -15, .top = 0, .width = 4800, .height = 255};
  label.tabIndex = 1;

  screen.controls = {button, label};
  return screen;
}

// SmallScreen() as a block, with the offset of every field for the tests that
// damage it. kFormClassId, defined in another file, is a constant array, so it
// is set before any dynamic initialization such as this one.
// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init)
inline const std::vector<std::uint8_t> kSmallBlock = Concat({
    // 0: header
    std::vector<std::uint8_t>{
        0xFF,
        0xCC,
        0x31,
        0x00,  // 0 signature
        0x02,  // 4 two controls
        // 5 description identifier, 21 interface identifier
        0x01,
        0x02,
        0x03,
        0x04,
        0x05,
        0x06,
        0x07,
        0x08,
        0x09,
        0x0A,
        0x0B,
        0x0C,
        0x0D,
        0x0E,
        0x0F,
        0x10,
        0x11,
        0x12,
        0x13,
        0x14,
        0x15,
        0x16,
        0x17,
        0x18,
        0x19,
        0x1A,
        0x1B,
        0x1C,
        0x1D,
        0x1E,
        0x1F,
        0x20,
    },
    kFormClassId,                         // 37
    std::vector<std::uint8_t>(36, 0x00),  // 53
    std::vector<std::uint8_t>{
        0xB0, 0x00, 0x00, 0x00,  // 89 remaining length 176: the block is 265 bytes

        // 93: the screen's own record, 78 bytes
        0x4E, 0x00, 0x00, 0x00,                           //  93 length
        0x00,                                             //  97 number 0
        0x05, 0x00, 'F', 'o', 'r', 'm', '2', 0x00,        //  98 name
        0x0D,                                             // 106 class Form
        0x01, 0x04, 0x00, 'T', 'i', 'n', 'y', 0x00,       // 107 Caption
        0x19, 0x01, 0x00, 0x42, 0x00,                     // 115 the fixed four bytes
        0x21, 0x0C, 0x00, 0x00, 0x00,                     // 120 Picture: length 12 at 121
        0x6C, 0x74, 0x00, 0x00,                           // 125 tag
        0x04, 0x00, 0x00, 0x00,                           // 129 image size 4
        0xFF, 0xD8, 0xFF, 0xD9,                           // 133 the image
        0x23, 0xFF, 0xFF, 0xFF, 0xFF,                     // 137 the fixed -1
        0x24, 0x05, 0x00, 'F', 'o', 'r', 'm', '2', 0x00,  // 142 LinkTopic
        0x35,                                             // 151 place
        0x3C, 0x00, 0x00, 0x00, 0x59, 0x01, 0x00, 0x00,   // 60, 345
        0xC0, 0x12, 0x00, 0x00, 0x10, 0x0E, 0x00, 0x00,   // 4800, 3600
        0x46, 0x03,                                       // 168 StartUpPosition 3
        0xFF,                                             // 170 end of properties
        0x01,                                             // 171 the controls follow

        // 172: Command1, 53 bytes
        0x35, 0x00, 0x00, 0x00,                                            // 172 length
        0x02,                                                              // 176 number 2
        0x08, 0x00, 'C', 'o', 'm', 'm', 'a', 'n', 'd', '1', 0x00,          // 177 name
        0x04,                                                              // 188 class CommandButton
        0x01, 0x02, 0x00, 'G', 'o', 0x00,                                  // 189 Caption
        0x04, 0x78, 0x00, 0x70, 0x08, 0xBF, 0x04, 0xEF, 0x01,              // 195 120, 2160, 1215, 495
        0x09, 0x00,                                                        // 204 Visible False
        0x11, 0x00, 0x00,                                                  // 206 TabIndex 0
        0x1D, 0x01, 0xB1, 0x00, 0x02, 0xBC, 0x02, 0xC0, 0xD4, 0x01, 0x00,  // 209 Font: version 210, charset 211,
        0x03, 'R', 'o', 'd',  //   style 213, weight 214, size 216, face 220
        0xFF,                 // 224 end of properties
        0x03,                 // 225 another control follows

        // 226: Label1, 37 bytes
        0x25, 0x00, 0x00, 0x00,                                // 226 length
        0x01,                                                  // 230 number 1
        0x06, 0x00, 'L', 'a', 'b', 'e', 'l', '1', 0x00,        // 231 name
        0x01,                                                  // 240 class Label
        0x01, 0x00, 0x00, 0x00,                                // 241 Caption, empty
        0x04, 0x02, 0x00, 0x00, 0x80,                          // 245 ForeColor: active caption
        0x05, 0xF1, 0xFF, 0x00, 0x00, 0xC0, 0x12, 0xFF, 0x00,  // 250 -15, 0, 4800, 255
        0x12, 0x01, 0x00,                                      // 259 TabIndex 1
        0xFF,                                                  // 262 end of properties
        0x02,                                                  // 263 the list ends
        0x04,                                                  // 264 the block ends
    },
});

// Every id of every class stored at least once, with values at the edges of
// their encodings.
inline Screen EveryPropertyScreen() {
  Screen screen;
  screen.name = "Form1";
  screen.descriptionId = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                          0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};
  screen.interfaceId = {0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF};
  screen.caption = "Welcome, with trailing spaces  ";
  screen.backColor = kWindowColor;
  screen.fixedBytes = {0xDE, 0xAD, 0xBE, 0xEF};
  screen.drawStyle = 3;
  screen.picture = Picture{.asset = "", .bytes = {'B', 'M', 0x0E, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0x0E, 0, 0, 0}};
  screen.borderStyle = 0;
  screen.fixedMinusOne = -1;
  screen.linkTopic = "Form1";
  screen.place = {.left = INT32_MIN, .top = INT32_MAX, .width = -1, .height = 0};
  screen.showInTaskbar = 0;
  screen.besideTaskbar = 255;
  screen.startUpPosition = 3;

  Control button;
  button.cls = ControlClass::CommandButton;
  button.name = "Command1";
  button.number = 3;
  button.caption = "Enter";
  button.backColor = kScrollBarColor;
  button.place = ControlPlace{.left = INT16_MIN, .top = INT16_MAX, .width = -1, .height = 1};
  button.visible = true;
  button.tabIndex = -32768;
  button.font = Font{.face = "MS Sans Serif",
                     .charset = 0xFFFF,
                     .italic = true,
                     .underline = true,
                     .strikethrough = true,
                     .weight = 700,
                     .size = 0xFFFFFFFF};
  button.graphicalByte = 0;
  button.maskColor = 0x00FFFFFF;
  button.useMaskColor = true;
  button.style = 1;

  Control timer;
  timer.cls = ControlClass::Timer;
  timer.name = "Timer1";
  timer.number = 1;
  timer.enabled = false;
  timer.interval = 1000;
  timer.timerLeft = -5760;
  timer.timerTop = INT32_MAX;

  Control picture;
  picture.cls = ControlClass::PictureBox;
  picture.name = "Picture1";
  picture.number = 4;
  picture.picture = Picture{.asset = "", .bytes = kTinyImage};
  picture.place = ControlPlace{.left = 0, .top = 0, .width = 7500, .height = 7500};
  picture.visible = false;
  picture.tabIndex = 2;
  picture.fixedBytes = kFixedBytes;

  Control label;
  label.cls = ControlClass::Label;
  label.name = "Label1";
  label.number = 2;
  label.caption = "Caf\xE9 au lait";  // texts are 8-bit, not only ASCII
  label.foreColor = 0x00123456;
  label.place = ControlPlace{.left = 15, .top = 30, .width = 45, .height = 60};
  label.visible = false;
  label.tabIndex = 32767;
  label.font = Font{.face = "Rod", .charset = 177, .underline = true, .weight = 400, .size = 142500};

  screen.controls = {timer, button, picture, label};
  return screen;
}

}  // namespace tavernix::testing
