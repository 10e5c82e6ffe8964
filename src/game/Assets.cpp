/*
 * Turns resource keys into files, textures and atlases, and keeps the last two in static maps
 * until they are released together. Lookups go through the catalogue chosen by the scale, except
 * the full-size ones. getTextures builds on getAtlas, which builds on getTexture, so one request
 * can fill both caches.
 */
#include "game/Assets.hpp"

#include "game/Assets_0_5x.hpp"
#include "game/Assets_1x.hpp"
#include "game/Global.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game {

std::filesystem::path Assets::sAssetFolder;
double Assets::sContentScaleFactor = 1.0;
std::map<std::string, std::shared_ptr<platform::Texture>, std::less<>> Assets::sTextures;
std::map<std::string, std::shared_ptr<platform::TextureAtlas>, std::less<>> Assets::sAtlas;

namespace {

// Binary mode keeps the bytes as they are. Only a failed open throws; an empty file gives an empty
// string.
std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Assets: no se puede leer \"" + file.string() + "\"");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void Assets::setAssetFolder(std::filesystem::path folder)
{
    sAssetFolder = std::move(folder);
}

void Assets::setContentScaleFactor(double /*ignored*/)
{
    for (auto& [key, texture] : sTextures) {
        // Clearing the map only drops the cache's own reference, so the pixels are released
        // explicitly first. The keys do not carry the scale, so old entries would otherwise be
        // served at the new one.
        texture->root().dispose();
    }
    sTextures.clear();
    sContentScaleFactor = Global::resolution.x <= 480.0 ? 0.5 : 1.0;
}

std::filesystem::path Assets::activeFile(std::string_view key)
{
    // The exact comparison holds because only 1.0 and 0.5 are ever assigned.
    const std::string_view file = sContentScaleFactor == 1.0 ? Assets_1x::file(key) : Assets_0_5x::file(key);
    return sAssetFolder / file;
}

std::filesystem::path Assets::fullSizeFile(std::string_view key)
{
    return sAssetFolder / Assets_1x::file(key);
}

std::string Assets::fullSizeText(std::string_view key)
{
    return readFile(fullSizeFile(key));
}

std::shared_ptr<platform::Texture> Assets::getTexture(const std::string& key)
{
    if (const auto found = sTextures.find(key); found != sTextures.end()) {
        return found->second;
    }
    auto texture = platform::Texture::fromFile(activeFile(key).string(), sContentScaleFactor);
    // Stored only after loading succeeds, so a failed key is tried again next time.
    sTextures.emplace(key, texture);
    return texture;
}

std::shared_ptr<platform::TextureAtlas> Assets::getAtlas(const std::string& textureKey,
                                                         const std::string& xmlKey)
{
    if (const auto found = sAtlas.find(textureKey); found != sAtlas.end()) {
        return found->second;
    }
    auto texture = getTexture(textureKey);
    const std::filesystem::path xmlFile = activeFile(xmlKey);
    auto atlas = std::make_shared<platform::TextureAtlas>(texture, readFile(xmlFile), xmlFile.string());
    sAtlas.emplace(textureKey, atlas);
    return atlas;
}

std::vector<std::shared_ptr<platform::Texture>>
Assets::getTextures(const std::string& textureKey, const std::string& xmlKey, std::string_view prefix)
{
    auto textures = getAtlas(textureKey, xmlKey)->getTextures(prefix);
    // Callers can therefore use the first element without checking.
    if (textures.empty()) {
        throw std::runtime_error("Assets: el atlas " + xmlKey +
                                 " no tiene ninguna región que empiece por \"" + std::string(prefix) + "\"");
    }
    return textures;
}

void Assets::disposeAll()
{
    for (auto& [key, texture] : sTextures) {
        // Goes through root so that the underlying texture is released, even while others still
        // hold the pointer.
        texture->root().dispose();
    }
    sTextures.clear();
    for (auto& [key, atlas] : sAtlas) {
        atlas->dispose();
    }
    sAtlas.clear();
}

} // namespace game
