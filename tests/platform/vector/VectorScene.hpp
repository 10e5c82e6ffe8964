/*
 * Gives the vector tests a headless window whose vector layer reads the fixture clips. A test adds
 * clips by name, steps the harness and reads colours from the frame drawn last.
 */
#pragma once

#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"
#include "support/HeadlessHarness.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace platform::test {

inline std::filesystem::path clipFixtures()
{
    const char* fixtures = std::getenv("TOVI_FIXTURES");
    return std::filesystem::path(fixtures != nullptr ? fixtures : "tests/fixtures") / "clips";
}

// A headless runtime with the vector layer installed on the fixture clips.
struct VectorScene {
    explicit VectorScene(int width = 800, int height = 600)
        : harness(width, height), layer(vector::VectorLayer::install(harness.runtime(), clipFixtures()))
    {
    }

    vector::Stage& stage() { return layer->stage(); }
    std::shared_ptr<vector::MovieClip> add(const std::string& name)
    {
        // The stage and the caller share the clip, so the test can go on changing it between
        // frames.
        auto clip = layer->library().create(name);
        stage().addChild(clip);
        return clip;
    }
    // The window pixel's colour without its alpha, 0xRRGGBB.
    std::uint32_t rgb(int x, int y) { return harness.pixel(x, y) & 0xffffff; }

    // The harness must stay declared before the layer, whose initialiser uses the harness's
    // runtime.
    HeadlessHarness harness;
    std::shared_ptr<vector::VectorLayer> layer;
};

} // namespace platform::test
