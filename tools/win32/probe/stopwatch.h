// Milliseconds since construction, from the performance counter.
#pragma once

#include <windows.h>

namespace probe {

class Stopwatch {
 public:
  Stopwatch() {
    // Ticks per second is read once; ElapsedMs divides each tick difference by it.
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }

  double ElapsedMs() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // For example, 30000 ticks at a frequency of 10,000,000 gives 1000 × 30000 / 10,000,000 = 3.0
    // ms.
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{};
  LARGE_INTEGER start_{};
};

}  // namespace probe
