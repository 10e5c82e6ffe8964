/*
 * Loads a particle configuration and its texture on first request and answers later requests for
 * the same two keys from a function-local map. The references it returns stay valid because
 * entries are never erased and each object sits behind its own pointer.
 */
#include "game/Components/Monstruo/ParticulasCompartidas.hpp"

#include "game/Assets.hpp"
#include "platform/display/Texture.hpp"

#include <map>
#include <string>
#include <utility>

namespace game {

ParticulasCompartidas::ParticulasCompartidas(platform::ParticleConfig configuracion,
                                             std::shared_ptr<platform::Texture> textura)
    : config(std::move(configuracion)), texture(std::move(textura))
{
}

const ParticulasCompartidas& ParticulasCompartidas::get(std::string_view configKey,
                                                        std::string_view textureKey)
{
    // Keyed by both names: the spell ball's trail shares the sparks' bitmap with another
    // configuration.
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<ParticulasCompartidas>, std::less<>>
        cache;
    auto key = std::make_pair(std::string(configKey), std::string(textureKey));
    if (auto found = cache.find(key); found != cache.end()) {
        return *found->second;
    }
    // Both files are read before anything enters the map, so an exception from either leaves no
    // half-made entry.
    auto config = platform::ParticleConfig::fromFile(Assets::fullSizeFile(configKey));
    auto texture = platform::Texture::fromFile(Assets::fullSizeFile(textureKey).string());
    // The constructor is private, which std::make_unique could not call.
    auto entry =
        std::unique_ptr<ParticulasCompartidas>(new ParticulasCompartidas(std::move(config), texture));
    return *cache.emplace(std::move(key), std::move(entry)).first->second;
}

} // namespace game
