#pragma once

#include "synth/Buffer.hpp"
#include "synth/Patch.hpp"

#include <vector>

namespace synth {

// Runs a patch's bus effects, in the order written, over the sum of its notes.
class BusChain final {
public:
    // tempo in beats a minute, for echoes timed in beats.
    static void apply(const std::vector<BusEffect>& effects, double tempo, Buffer& buffer);
    // Seconds of sound the effects add after the input has stopped (echo and reverb tails).
    static double tail(const std::vector<BusEffect>& effects, double tempo);
};

} // namespace synth
