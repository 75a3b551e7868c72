// What the writer stores, the reader gives back unchanged; what the stored
// form cannot hold, the writer refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/unit/stored_form_samples.h"
#include "ui/stored_form.h"

namespace tavernix {
namespace {

using testing::EveryPropertyScreen;
using testing::kTinyImage;
using testing::SmallScreen;

// Returns a reference, so the tables below edit the sample's control in place. A misspelt name
// throws std::logic_error, which the refusal test's catch of std::invalid_argument does not catch,
// so gtest reports the uncaught exception instead of letting the row pass silently.
Control& Named(Screen& screen, const std::string& name) {
  for (Control& control : screen.controls) {
    if (control.name == name) return control;
  }
  throw std::logic_error("no control " + name + " in the sample");
}

// Builds a control with only its class, name and number set and every optional property at its
// default. This is the smallest control the writer accepts, used to strip properties and to make
// many labels.
Control Bare(ControlClass cls, const std::string& name, std::uint8_t number) {
  Control control;
  control.cls = cls;
  control.name = name;
  control.number = number;
  return control;
}

// One round-trip case: the text that SCOPED_TRACE puts on each failure, and an edit applied to a
// fresh EveryPropertyScreen().
struct Variant {
  std::string what;
  std::function<void(Screen&)> change;
};

// Each row changes one thing in a screen that already round-trips.
const Variant kVariants[] = {
    {"every property of every class", [](Screen&) {}},
    {"no caption on a label", [](Screen& s) { Named(s, "Label1").caption.reset(); }},
    {"an empty caption on a label", [](Screen& s) { Named(s, "Label1").caption = ""; }},
    {"an empty screen caption", [](Screen& s) { s.caption.clear(); }},
    {"a caption of 65535 characters", [](Screen& s) { Named(s, "Command1").caption = std::string(65535, 'x'); }},
    {"runs of spaces kept", [](Screen& s) { Named(s, "Label1").caption = "  two  spaces   "; }},
    {"italic only", [](Screen& s) { Named(s, "Command1").font = Font{.face = "A", .italic = true}; }},
    {"underline only", [](Screen& s) { Named(s, "Command1").font = Font{.face = "A", .underline = true}; }},
    {"strikethrough only", [](Screen& s) { Named(s, "Command1").font = Font{.face = "A", .strikethrough = true}; }},
    {"a plain font", [](Screen& s) { Named(s, "Label1").font = DefaultFont(); }},
    {"a face of 255 characters", [](Screen& s) { Named(s, "Label1").font->face = std::string(255, 'F'); }},
    {"flags set the other way",
     [](Screen& s) {
       // EveryPropertyScreen() sets Timer1 enabled false, Command1 visible and useMaskColor true,
       // and Picture1 visible false, so each flag here is the reverse of the sample.
       Named(s, "Timer1").enabled = true;
       Named(s, "Command1").visible = false;
       Named(s, "Command1").useMaskColor = false;
       Named(s, "Picture1").visible = true;
     }},
    {"nothing optional stored",
     [](Screen& s) {
       // Every optional screen property is dropped. Bare() then rebuilds each control from its
       // class, name and number, so the numbers 1 to 4 stay valid while all control properties
       // vanish.
       s.backColor.reset();
       s.drawStyle.reset();
       s.picture.reset();
       s.borderStyle.reset();
       s.showInTaskbar.reset();
       s.besideTaskbar.reset();
       s.startUpPosition.reset();
       for (Control& control : s.controls) {
         control = Bare(control.cls, control.name, control.number);
       }
     }},
    {"a JPEG picture box and a BMP screen picture",
     [](Screen& s) {
       // Bytes 2 to 5 hold the little-endian size 0x3A (58). The resize pads the file with 0x7F to
       // exactly 58 bytes, so its own size field matches its length.
       std::vector<std::uint8_t> bmp = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
       bmp.resize(0x3A, 0x7F);
       s.picture->bytes = bmp;
       // The 70000 bytes exceed 65535, so they only come back whole if the picture's image size is
       // stored in its four-byte field.
       Named(s, "Picture1").picture->bytes = std::vector<std::uint8_t>(70000, 0xD8);
     }},
    {"negative and odd numbers",
     [](Screen& s) {
       // The fields named fixed are given other values to show that whatever they hold
       // round-trips. The place mixes -1, the 16-bit minimum -32768, a zero width and a negative
       // height.
       s.fixedMinusOne = 0;
       s.fixedBytes = {0, 0, 0, 0};
       Named(s, "Timer1").interval = -1;
       Named(s, "Label1").place = ControlPlace{.left = -1, .top = -32768, .width = 0, .height = -15};
     }},
    {"a single control",
     [](Screen& s) {
       // Keeps only the first control, Timer1. Its number is set to 1 because numbers must lie in
       // 1 to the control count.
       s.controls.resize(1);
       s.controls[0].number = 1;
     }},
    {"numbers in reverse of the stacking order",
     [](Screen& s) {
       // With four controls this gives the numbers 4, 3, 2, 1 in list order.
       for (std::size_t i = 0; i < s.controls.size(); ++i) {
         s.controls[i].number = static_cast<std::uint8_t>(s.controls.size() - i);
       }
     }},
    {"255 controls",
     [](Screen& s) {
       // Builds 255 labels, the most the refusal table accepts. i = 1 gets number 255 and i = 255
       // gets number 1.
       s.controls.clear();
       for (int i = 1; i <= 255; ++i) {
         const auto number = static_cast<std::uint8_t>(256 - i);
         s.controls.push_back(Bare(ControlClass::Label, "Label" + std::to_string(i), number));
       }
     }},
};

// Besides comparing the read screen, the test rewrites it and compares bytes. This catches two
// encodings of one screen that would both read back equal.
TEST(StoredFormRoundTrip, EveryVariantReadsBackEqualAndRewritesTheSameBytes) {
  for (const Variant& variant : kVariants) {
    SCOPED_TRACE(variant.what);
    // A fresh sample on every pass, so one row's edit never leaks into the next.
    Screen screen = EveryPropertyScreen();
    variant.change(screen);
    const std::vector<std::uint8_t> block = WriteBlock(screen);
    const Screen read = ReadBlock(block);
    EXPECT_EQ(read, screen);
    EXPECT_EQ(WriteBlock(read), block);
  }
}

// SmallScreen() puts Label1 at controls[1], with an empty caption.
TEST(StoredFormRoundTrip, EmptyAndAbsentCaptionsAreStoredDifferently) {
  Screen absent = SmallScreen();
  absent.controls[1].caption.reset();
  Screen empty = SmallScreen();
  empty.controls[1].caption = "";
  // The empty text costs its id, its length and its zero byte.
  EXPECT_EQ(WriteBlock(empty).size(), WriteBlock(absent).size() + 4);
  // No stored Caption reads back as an absent optional, and a stored empty one reads back as an
  // engaged empty string.
  EXPECT_FALSE(ReadBlock(WriteBlock(absent)).controls[1].caption.has_value());
  EXPECT_EQ(ReadBlock(WriteBlock(empty)).controls[1].caption, std::optional<std::string>(""));
}

// The block holds only the image bytes, as kSmallBlock shows with its tag, size and image, so a
// file name given to the writer is not recovered.
TEST(StoredFormRoundTrip, ReaderLeavesThePictureFileNameEmpty) {
  Screen named = SmallScreen();
  named.picture->asset = "announcement_background.bmp";
  const Screen read = ReadBlock(WriteBlock(named));
  ASSERT_TRUE(read.picture.has_value());
  EXPECT_EQ(read.picture->asset, "");
  EXPECT_EQ(read.picture->bytes, kTinyImage);
}

// message need only appear somewhere inside what(), so each row names just the part of the refusal
// it checks.
struct Refused {
  std::string what;
  std::function<void(Screen&)> change;
  std::string message;  // a part of what the refusal says
};

// Each row breaks one rule on EveryPropertyScreen(), whose four controls use the numbers 1 to 4.
// Label1 as 5 is out of range, Label1 as 1 clashes with Timer1, and renaming Label1 to Timer1
// makes two controls of that name.
const Refused kRefused[] = {
    {"a picture box picture without bytes",
     [](Screen& s) { Named(s, "Picture1").picture = Picture{.asset = "title_art.jpg", .bytes = {}}; },
     "Picture1: Picture (title_art.jpg) carries no image bytes"},
    {"a screen picture without bytes", [](Screen& s) { s.picture->bytes.clear(); }, "Form1: Picture"},
    {"a caption on a timer", [](Screen& s) { Named(s, "Timer1").caption = "x"; }, "a Timer cannot store Caption"},
    {"a place on a timer", [](Screen& s) { Named(s, "Timer1").place = ControlPlace{}; },
     "a Timer cannot store Left, Top, Width, Height"},
    {"a back colour on a label", [](Screen& s) { Named(s, "Label1").backColor = 0; }, "a Label cannot store BackColor"},
    {"a fore colour on a button", [](Screen& s) { Named(s, "Command1").foreColor = 0; },
     "a CommandButton cannot store ForeColor"},
    {"a font on a picture box", [](Screen& s) { Named(s, "Picture1").font = DefaultFont(); },
     "a PictureBox cannot store Font"},
    {"Enabled on a button", [](Screen& s) { Named(s, "Command1").enabled = true; },
     "a CommandButton cannot store Enabled"},
    {"a text of 65536 characters", [](Screen& s) { Named(s, "Label1").caption = std::string(65536, 'x'); },
     "Label1: Caption has 65536 characters"},
    {"a zero byte inside a text", [](Screen& s) { s.linkTopic = std::string("Fo\0rm1", 6); },
     "LinkTopic holds a zero byte"},
    {"an empty font face", [](Screen& s) { Named(s, "Label1").font->face = ""; }, "face name is empty"},
    {"a face of 256 characters", [](Screen& s) { Named(s, "Label1").font->face = std::string(256, 'F'); },
     "face name has 256 characters"},
    {"a face outside printable ASCII", [](Screen& s) { Named(s, "Label1").font->face = "R\xF6"; },
     "face name holds a character outside printable ASCII"},
    {"no controls", [](Screen& s) { s.controls.clear(); }, "Form1 has no controls"},
    {"256 controls", [](Screen& s) { s.controls.resize(256, Bare(ControlClass::Label, "", 1)); }, "has 256 controls"},
    {"control number 0", [](Screen& s) { Named(s, "Label1").number = 0; }, "Label1: number 0 is outside 1 to 4"},
    {"a control number above the count", [](Screen& s) { Named(s, "Label1").number = 5; },
     "Label1: number 5 is outside 1 to 4"},
    {"a control number used twice", [](Screen& s) { Named(s, "Label1").number = 1; }, "number 1 is used twice"},
    {"a control of class Form", [](Screen& s) { Named(s, "Label1").cls = ControlClass::Form; },
     "is not a control class"},
    {"a control of no class", [](Screen& s) { Named(s, "Label1").cls = static_cast<ControlClass>(0x07); },
     "class code 7 is not a control class"},
    {"an empty control name", [](Screen& s) { Named(s, "Label1").name = ""; }, "the name is empty"},
    {"a control name with a line break", [](Screen& s) { Named(s, "Label1").name = "Label\n1"; },
     "outside printable ASCII"},
    {"two controls of one name", [](Screen& s) { Named(s, "Label1").name = "Timer1"; },
     "a second control of that name"},
    {"an empty screen name", [](Screen& s) { s.name = ""; }, "the screen's name is empty"},
};

TEST(StoredFormWriter, RefusesWhatTheStoredFormCannotHold) {
  for (const Refused& refused : kRefused) {
    SCOPED_TRACE(refused.what);
    Screen screen = EveryPropertyScreen();
    refused.change(screen);
    // Every row must throw std::invalid_argument. Returning normally is a failure, and any other
    // exception type escapes the loop and fails the test.
    try {
      WriteBlock(screen);
      ADD_FAILURE() << "written without complaint";
    } catch (const std::invalid_argument& error) {
      // The full message is printed when the expected part is missing, so a mismatch shows what
      // the writer actually said.
      EXPECT_NE(std::string(error.what()).find(refused.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace tavernix
