// The tables of the screens, one per file (screens/formNN_screen.cpp).
#pragma once

#include "screens/screens.h"

namespace tavernix {

extern const Screen kForm1Screen, kForm2Screen, kForm3Screen, kForm4Screen, kForm5Screen, kForm6Screen, kForm7Screen,
    kForm8Screen, kForm9Screen, kForm10Screen, kForm11Screen, kForm12Screen, kForm13Screen;

}  // namespace tavernix
