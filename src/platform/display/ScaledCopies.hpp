#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace platform {

// Parts of textures scaled and mirrored once to the size they are drawn at, for SDL's software
// renderer: there a stretched copy goes through temporary surfaces every time it is drawn, and a
// mirrored one through a rotated one, where a copy made once is then drawn pixel for pixel. The
// copies are made by SDL's own scaler, so they hold the pixels SDL would have drawn. They are
// kept while they fit in a budget of bytes, the least recently drawn let go first.
class ScaledCopies final {
public:
    struct Key {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{0, 0, 0, 0};
        int width = 0;
        int height = 0;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool operator==(const Key& other) const;
    };

    explicit ScaledCopies(std::size_t budgetBytes);
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;
    ~ScaledCopies();

    struct Copy {
        SDL_Texture* texture = nullptr;
        // Every pixel of it opaque: drawn at full opacity it replaces what is under it, unblended.
        bool opaque = false;
    };

    // The copy of key's part of key's texture, scaled to width × height with that filtering and
    // mirrored by flip; made now when missing. No texture when it would not fit in the budget or
    // cannot be made. The texture's blend mode, colour and alpha are left as they were.
    Copy get(SDL_Renderer* renderer, const Key& key);
    // Lets go of every copy of texture (it is about to be destroyed).
    void forget(SDL_Texture* texture);
    void clear();
    // Called before any copy is let go (to draw first what still uses it).
    void setBeforeDrop(std::function<void()> beforeDrop) { _beforeDrop = std::move(beforeDrop); }

    std::size_t bytes() const { return _bytes; }
    std::size_t count() const { return _entries.size(); }
    std::size_t budget() const { return _budget; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Copy copy;
        std::size_t bytes = 0;
    };
    using Entries = std::list<Entry>;

    Copy make(SDL_Renderer* renderer, const Key& key);
    void drop(Entries::iterator entry);

    std::function<void()> _beforeDrop;
    std::size_t _budget;
    std::size_t _bytes = 0;
    // Most recently drawn first.
    Entries _entries;
    std::unordered_map<Key, Entries::iterator, KeyHash> _index;
};

} // namespace platform
