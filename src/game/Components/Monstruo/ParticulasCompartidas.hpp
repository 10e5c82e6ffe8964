#pragma once

#include "platform/particles/ParticleConfig.hpp"

#include <memory>
#include <string_view>

namespace platform {
class Texture;
} // namespace platform

namespace game {

// A particle effect's description and its particle picture, read once from the full-size catalogue
// (whatever scale set the asset cache uses) and kept for the life of the program: every monster,
// boss or projectile that shows the effect makes its emitter from the same pair. The texture does
// not come from the asset cache, so the cache's release on every scene switch leaves it alone.
class ParticulasCompartidas final {
public:
    ParticulasCompartidas(const ParticulasCompartidas&) = delete;
    ParticulasCompartidas& operator=(const ParticulasCompartidas&) = delete;

    // The pair of two keys of Assets_1x (a particle configuration, a bitmap), made at its first
    // request. Needs the asset folder. Throws platform::ParticleConfigError or std::runtime_error
    // naming the file when one of them cannot be read; nothing is kept then, and a later request
    // tries again.
    static const ParticulasCompartidas& get(std::string_view configKey, std::string_view textureKey);

    const platform::ParticleConfig config;
    const std::shared_ptr<platform::Texture> texture;

private:
    ParticulasCompartidas(platform::ParticleConfig configuracion, std::shared_ptr<platform::Texture> textura);
};

} // namespace game
