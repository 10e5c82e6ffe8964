#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {
class JuegoScene;
}

namespace game::test {

class GameFixture;

// A small stage drawn in text for tests that need the physics: each character is one 32-pixel
// tile, row 0 at the top. The tiles go through the scene's own tile callback, so their edges are
// the game's:
//   '#' a solid block (up, down, left, right: its left side is a crusher side)
//   '=' a floor top (up)          '|' a wall's left side only (left: a crusher side)
//   '-' a one-way top that may be dropped through (oneside, up, caer "true")
//   '_' a one-way top that may not (oneside, up, caer "false")
// The hero stands at map point (heroX, heroY) as the map object "prota" would (his feet 5 pixels
// below it). The scene is shown on the fixture's GPU stage and fed every frame; its run starts at
// once (as on stage 2) with the camera still (VEL_SCROLL 0) unless scroll is set, and the touch
// controls unread (cntContoles kept high), so that the input flags a test sets stand.
std::shared_ptr<JuegoScene> buildMiniStage(GameFixture& fixture, const std::vector<std::string>& rows,
                                           int heroX, int heroY, bool scroll = false);

} // namespace game::test
