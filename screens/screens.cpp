/*
 * Maps a screen number from 1 to 13 to its table, and throws std::out_of_range for any other
 * number.
 */
#include "screens/screens.h"

#include <array>
#include <stdexcept>
#include <string>

#include "screens/screen_tables.h"

namespace tavernix {

const Screen& ScreenTable(int screen) {
  static const std::array<const Screen*, kScreenCount> kTables = {
      &kForm1Screen, &kForm2Screen, &kForm3Screen,  &kForm4Screen,  &kForm5Screen,  &kForm6Screen, &kForm7Screen,
      &kForm8Screen, &kForm9Screen, &kForm10Screen, &kForm11Screen, &kForm12Screen, &kForm13Screen};
  // Form1 sits at index 0, so screen 13 reads kTables[12].
  if (screen < 1 || screen > kScreenCount) throw std::out_of_range("there is no screen " + std::to_string(screen));
  return *kTables[screen - 1];
}

}  // namespace tavernix
