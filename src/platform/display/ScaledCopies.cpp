/*
 * Serves resized or mirrored copies of texture parts from a cache made of a list in order of use,
 * a hash index into that list and a running byte count. A hit is moved to the front; a miss evicts
 * from the back until the new copy fits, then draws it and files it in all three places. Every
 * removal goes through drop, which keeps the three in step. Making a copy borrows the renderer's
 * target, clip and draw settings and the source texture's own settings, and puts them back before
 * it returns.
 */
#include "platform/display/ScaledCopies.hpp"

#include "platform/display/ReadableTexture.hpp"

#include <algorithm>
#include <functional>

namespace platform {

bool ScaledCopies::Key::operator==(const Key& other) const
{
    return texture == other.texture && source.x == other.source.x && source.y == other.source.y &&
           source.w == other.source.w && source.h == other.source.h && width == other.width &&
           height == other.height && scale == other.scale && flip == other.flip;
}

std::size_t ScaledCopies::KeyHash::operator()(const Key& key) const
{
    // Covers the same fields as operator==, so equal keys hash alike. Multiplying before each xor
    // makes the order of fields count: 20 × 10 and 10 × 20 are mixed differently.
    std::size_t h = std::hash<const void*>{}(key.texture);
    for (const int v : {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height,
                        static_cast<int>(key.scale), static_cast<int>(key.flip)}) {
        h = h * 1000003u ^ std::hash<int>{}(v);
    }
    return h;
}

ScaledCopies::ScaledCopies(std::size_t budgetBytes) : _budget(budgetBytes)
{
}

ScaledCopies::~ScaledCopies()
{
    clear();
}

ScaledCopies::Copy ScaledCopies::get(SDL_Renderer* renderer, const Key& key)
{
    if (const auto found = _index.find(key); found != _index.end()) {
        // splice moves the node without invalidating iterators, so the one stored in _index stays
        // good.
        _entries.splice(_entries.begin(), _entries, found->second);
        return found->second->copy;
    }
    const std::size_t bytes = static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
    // Refused before anything is evicted: an oversized request would otherwise empty the cache for
    // nothing. A 200 × 100 copy counts as 80,000 bytes.
    if (key.width <= 0 || key.height <= 0 || bytes > _budget) {
        return {};
    }
    while (_bytes + bytes > _budget && !_entries.empty()) {
        drop(std::prev(_entries.end()));
    }
    const Copy copy = make(renderer, key);
    // A failure is not remembered, so the next request for this key tries again.
    if (copy.texture == nullptr) {
        return {};
    }
    // The list entry comes first because the index stores its iterator.
    _entries.push_front({key, copy, bytes});
    _index.emplace(key, _entries.begin());
    _bytes += bytes;
    return copy;
}

ScaledCopies::Copy ScaledCopies::make(SDL_Renderer* renderer, const Key& key)
{
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          key.width, key.height);
    if (copy == nullptr) {
        return {};
    }
    // What is queued must run with the texture's settings of the time they were queued in.
    SDL_RenderFlush(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(key.texture, &blend);
    SDL_GetTextureScaleMode(key.texture, &scale);
    SDL_GetTextureColorMod(key.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(key.texture, &a);
    SDL_Rect clip{0, 0, 0, 0};
    // Whether clipping is on is saved apart from the rectangle, since restoring passes null when
    // it was off.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
    SDL_Color drawColour{0, 0, 0, 0};
    SDL_GetRenderDrawColor(renderer, &drawColour.r, &drawColour.g, &drawColour.b, &drawColour.a);

    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Without blending, tint or fade the copy takes the source's plain pixels; the caller's tint
    // and alpha would otherwise be baked in.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(key.texture, key.scale);
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    const SDL_Rect whole{0, 0, key.width, key.height};
    const int drawn = key.flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer, key.texture, &key.source, &whole)
                                                : SDL_RenderCopyEx(renderer, key.texture, &key.source, &whole,
                                                                   0.0, nullptr, key.flip);
    // Read straight into the texture kept, whose pixels the window's copies read directly (the
    // drawn target is SDL's alone).
    SDL_Texture* readable =
        drawn == 0 ? ReadableTexture::create(renderer, key.width, key.height, nullptr, 0) : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    // Must run while copy is still the render target. pixels stays null unless the lock succeeded,
    // which decides below whether to unlock.
    const bool read = readable != nullptr && SDL_LockTexture(readable, nullptr, &pixels, &pitch) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;

    // The target goes back before the clip, which applies to the current target.
    SDL_SetRenderTarget(renderer, previous);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetRenderDrawColor(renderer, drawColour.r, drawColour.g, drawColour.b, drawColour.a);
    SDL_SetTextureBlendMode(key.texture, blend);
    SDL_SetTextureScaleMode(key.texture, scale);
    SDL_SetTextureColorMod(key.texture, r, g, b);
    SDL_SetTextureAlphaMod(key.texture, a);
    if (drawn != 0) {
        SDL_DestroyTexture(copy);
        return {};
    }
    // Pixels that could not be read count as not opaque, so the copy is blended. The scan needs
    // the lock and so precedes the unlock.
    bool opaque = read;
    for (int y = 0; read && opaque && y < key.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        opaque = std::all_of(row, row + key.width, [](Uint32 p) { return (p >> 24) == 0xff; });
    }
    if (pixels != nullptr) {
        SDL_UnlockTexture(readable);
    }
    // When reading back fails, the drawn target itself is kept.
    if (read) {
        SDL_DestroyTexture(copy);
        copy = readable;
    } else if (readable != nullptr) {
        SDL_DestroyTexture(readable);
    }
    return {copy, opaque};
}

void ScaledCopies::forget(SDL_Texture* texture)
{
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Taken before drop erases the current node.
        const auto next = std::next(it);
        if (it->key.texture == texture) {
            drop(it);
        }
        it = next;
    }
}

void ScaledCopies::clear()
{
    while (!_entries.empty()) {
        drop(_entries.begin());
    }
}

void ScaledCopies::drop(Entries::iterator entry)
{
    // The callback runs while the texture still exists, and the index is erased while entry->key
    // can still be read.
    if (_beforeDrop) {
        _beforeDrop();
    }
    SDL_DestroyTexture(entry->copy.texture);
    _bytes -= entry->bytes;
    _index.erase(entry->key);
    _entries.erase(entry);
}

} // namespace platform
