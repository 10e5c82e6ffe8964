/*
 * Keeps a text field on the play scene and moves it up at each update while a frame counter runs
 * down. When the counter reaches zero it only raises the removal flag; taking the field off the
 * scene is left to removeFromScene.
 */
#include "game/Components/TextoFlotante.hpp"

#include "game/Assets.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/TextField.hpp"

namespace game {

std::shared_ptr<platform::TextField> TextoFlotante::crearTexto(const std::string& text, int x, int y)
{
    static const std::shared_ptr<platform::Font> font =
        platform::Font::fromFile(Assets::fullSizeFile("FUENTE_2").string());
    auto field = std::make_shared<platform::TextField>(100.0, 100.0, text, font, 16.0, 0xffffff, false);
    field->setKerning(false);
    field->setScaleX(1.3);
    field->setScaleY(1.3);
    field->setX(x);
    field->setY(y);
    field->setTouchable(false);
    return field;
}

TextoFlotante::TextoFlotante(JuegoScene& juego, const std::string& text, int x, int y, int maxCntMuerte)
    : cntMuerte(maxCntMuerte), _juego(juego), _container(crearTexto(text, x, y))
{
}

TextoFlotante::~TextoFlotante() = default;

double TextoFlotante::x() const
{
    return _container->x();
}

double TextoFlotante::y() const
{
    return _container->y();
}

void TextoFlotante::addToScene()
{
    _juego.addChild(_container);
}

void TextoFlotante::update(double /*elapsed*/)
{
    _container->setY(_container->y() - VEL);
    // Counts after moving, so a text given 40 frames rises 40 times, 120 points in all, and is
    // flagged in that same 40th update.
    if (--cntMuerte <= 0) {
        _removeMe = true;
    }
}

void TextoFlotante::removeFromScene()
{
    _container->removeFromParent(true);
}

} // namespace game
