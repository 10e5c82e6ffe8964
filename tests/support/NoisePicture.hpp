#pragma once

#include <cstdint>
#include <vector>

namespace platform::test {

// ARGB8888 pixels of a w × h picture of noise drawn from seed: all opaque, or each with an alpha
// of its own, none wholly clear.
std::vector<std::uint32_t> noisePicture(int w, int h, bool opaque, std::uint32_t seed);

} // namespace platform::test
