/*
 * Stores a clip's items and frames, and finds a frame's number by scanning the labels in order.
 */
#include "platform/vector/ClipSymbol.hpp"

namespace platform::vector {

ClipSymbol::ClipSymbol(std::string source, std::string path, std::vector<Item> items,
                       std::vector<Frame> frames)
    : _source(std::move(source)), _path(std::move(path)), _items(std::move(items)), _frames(std::move(frames))
{
}

int ClipSymbol::frameOfLabel(std::string_view label) const
{
    for (std::size_t i = 0; i < _frames.size(); ++i) {
        if (_frames[i].label == label) {
            // Index 0 is frame 1, which leaves 0 free for no match.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace platform::vector
