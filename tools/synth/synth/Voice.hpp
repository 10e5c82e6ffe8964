#pragma once

#include "synth/Buffer.hpp"
#include "synth/NoteEvent.hpp"
#include "synth/Patch.hpp"

namespace synth {

// Renders single notes of a patch.
class Voice final {
public:
    // Seconds from the note's start until every layer of the patch is silent.
    static double length(const Patch& patch, double gate);
    // Adds the note to `out`, whose frame 0 stands at `origin` seconds (notes before it are cut).
    static void render(const Patch& patch, const NoteEvent& note, double origin, Buffer& out);
    // Frequency in Hz of a layer's pitch at `seconds` into the note, vibrato and wander left out.
    static double layerFrequency(const Layer& layer, const NoteEvent& note, double seconds);
};

} // namespace synth
