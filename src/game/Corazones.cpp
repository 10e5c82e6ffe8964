/*
 * Draws the lives as a fixed row of two-frame clips. The constructor makes every clip once, and
 * later changes only pick which frame each one shows.
 */
#include "game/Corazones.hpp"

#include "game/Assets.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace game {

Corazones::Corazones()
{
    const auto textures =
        Assets::getAtlas("Miscelanea_Sheet_BMP", "Miscelanea_Sheet_XML")->getTextures("corazon");
    double x = 5.0;
    for (auto& corazon : _corazones) {
        corazon = std::make_shared<platform::MovieClip>(textures, 1.0);
        corazon->setCurrentFrame(0);
        corazon->setX(x);
        corazon->setY(5.0);
        addChild(corazon);
        // Each step adds the clip's own width, so clips 30 wide stand at x = 5, 40, 75, 110 and
        // 145.
        x += corazon->width() + 5.0;
    }
}

void Corazones::setVidas(int n)
{
    if (n < 0 || n > MAX_VIDAS) {
        return;
    }
    for (int i = 0; i < MAX_VIDAS; ++i) {
        // For n = 3, indices 0 to 2 show frame 0 and indices 3 and 4 show frame 1.
        _corazones[static_cast<std::size_t>(i)]->setCurrentFrame(i < n ? 0 : 1);
    }
}

} // namespace game
