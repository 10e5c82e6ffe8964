/*
 * Keeps the score's text field, which is built with the object but drawn only once it has been
 * added to the scene's HUD container. The text can therefore be set before or after that step.
 */
#include "game/GUIPuntos.hpp"

#include "game/Assets.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

GUIPuntos::GUIPuntos(JuegoScene& juego) : _juego(juego)
{
    // The font is loaded when the first score text is built and shared by later ones. If loading
    // throws, the static stays uninitialised and the next construction tries again.
    static const std::shared_ptr<platform::Font> font =
        platform::Font::fromFile(Assets::fullSizeFile("FUENTE_2").string());
    _texto = std::make_shared<platform::TextField>(300.0, 40.0, "PUNTOS: 0", font, 30.0, 0xffffff);
    _texto->setKerning(false);
    _texto->setHAlign(platform::HAlign::LEFT);
    _texto->setX(4.0);
    _texto->setY(40.0);
    _texto->setTouchable(false);
}

void GUIPuntos::addToScene()
{
    _juego.containerGUI->addChild(_texto);
}

void GUIPuntos::setPuntos(int n)
{
    _texto->setText("PUNTOS: " + kit::BUtils::formatInt(n));
}

} // namespace game
