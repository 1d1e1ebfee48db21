#include "platform/clock.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

namespace qw::platform {

void ThreadSleeper::Sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double ClockRandom::Draw() {
  auto seed = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::mt19937_64 engine(seed);
  // 53 random bits: strictly below 1, which the standard distributions do not promise.
  return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

}  // namespace qw::platform
