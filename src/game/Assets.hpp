#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Texture;
class TextureAtlas;
} // namespace platform

namespace game {

// The texture and atlas cache in front of the two resource catalogues (Assets_1x, the full-size
// set, and Assets_0_5x, the half-size set for small screens). Static only.
//
// Textures and atlases are built on first request from the active set, shared by every user of the
// same key, and released all at once by disposeAll on every scene switch; no user releases them
// itself. Maps, particle configurations and pictures, fonts and template pictures are read
// straight from the full-size set through fullSizeFile / fullSizeText, whatever the scale.
//
// Choices of this implementation:
// - A catalogue key names a built file under the asset folder that the app gives at start-up
//   (setAssetFolder, normally <build>/assets); "texture data" is a PNG whose header the GPU layer
//   reads at once and whose pixels it decodes on another core, uploads at their first draw and then
//   frees (platform::ConcreteTexture); atlas XML is the usual TextureAtlas format.
// - A key that the active catalogue lacks fails with std::out_of_range naming the key; a missing
//   or unreadable file with std::runtime_error naming the file.
// - Releasing a texture frees its pixels: images still showing it draw nothing from then on.
class Assets final {
public:
    Assets() = delete;

    // The folder the catalogues' files are relative to. Empty (the working folder) until set.
    static void setAssetFolder(std::filesystem::path folder);
    static const std::filesystem::path& assetFolder() { return sAssetFolder; }

    // The active scale: 1 selects Assets_1x, 0.5 selects Assets_0_5x.
    static double contentScaleFactor() { return sContentScaleFactor; }
    // Re-chooses the scale from the screen, ignoring the value given: every cached texture is
    // released (the atlases stay), then the scale becomes 0.5 when Global::resolution.x (the
    // screen's long side in pixels at start-up) is at most 480, and 1 otherwise. GameRoot calls it
    // once, when it joins the GPU stage, before anything is cached.
    static void setContentScaleFactor(double ignored);

    // The texture of the key from the active set, with the active scale as its scale factor (a
    // half-size texture keeps the logical size of its full-size counterpart).
    static std::shared_ptr<platform::Texture> getTexture(const std::string& key);
    // The atlas cached under textureKey, whatever xmlKey is; otherwise built from getTexture
    // (textureKey) and the XML of xmlKey, and cached under textureKey. The XML key takes part only
    // in the first build.
    static std::shared_ptr<platform::TextureAtlas> getAtlas(const std::string& textureKey,
                                                            const std::string& xmlKey);
    // The textures of the atlas whose region names begin with prefix, in name order (the frames of a
    // clip; the first is "the first texture named" prefix). Throws std::runtime_error naming the XML
    // key and the prefix when the atlas has none.
    static std::vector<std::shared_ptr<platform::Texture>>
    getTextures(const std::string& textureKey, const std::string& xmlKey, std::string_view prefix);
    // Releases every cached texture and empties the texture cache, then releases every cached atlas
    // and empties the atlas cache.
    static void disposeAll();

    // The file of a full-size key (fails as getTexture does for a key Assets_1x lacks).
    static std::filesystem::path fullSizeFile(std::string_view key);
    // The text of a full-size resource (a map, a particle configuration); throws
    // std::runtime_error naming the file when it cannot be read.
    static std::string fullSizeText(std::string_view key);

    // Entries cached now.
    static std::size_t textureCount() { return sTextures.size(); }
    static std::size_t atlasCount() { return sAtlas.size(); }

private:
    // The file of a key in the active catalogue.
    static std::filesystem::path activeFile(std::string_view key);

    static std::filesystem::path sAssetFolder;
    static double sContentScaleFactor;
    static std::map<std::string, std::shared_ptr<platform::Texture>, std::less<>> sTextures;
    static std::map<std::string, std::shared_ptr<platform::TextureAtlas>, std::less<>> sAtlas;
};

} // namespace game
