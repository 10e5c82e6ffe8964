/*
 * Builds the boss bar as one container holding the frame, the fill and the name, in that order, so
 * the name is drawn over the fill. The constructor only assembles the parts; addToScene shows them
 * and setBarraMonstruo then rescales the fill. After removeFromScene the pointers are null, which
 * the other methods check, so late calls from a boss have no effect.
 */
#include "game/Components/BarraMonstruo/BarraMonstruoComponent.hpp"

#include "game/Assets.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

namespace {

constexpr const char* MISCELANEA_BMP = "Miscelanea_Sheet_BMP";
constexpr const char* MISCELANEA_XML = "Miscelanea_Sheet_XML";

// Tops of the frame, the fill (2 inside the frame) and the name's box (1 below the fill's top),
// below the bar's origin.
constexpr double BORDE_Y = 16.0;
constexpr double BARRA_Y = 18.0;
// Minus half of TEXTO_ANCHO, which centres the 150-wide box on the origin; change the two
// together.
constexpr double TEXTO_X = -75.0;
constexpr double TEXTO_Y = 19.0;
constexpr double TEXTO_ANCHO = 150.0;
constexpr double TEXTO_ALTO = 100.0;
constexpr double TEXTO_TAMANO = 18.0;
constexpr std::uint32_t BLANCO = 0xffffff;

std::shared_ptr<platform::Image> crearImagen(const char* prefix, double y)
{
    auto image = std::make_shared<platform::Image>(
        Assets::getTextures(MISCELANEA_BMP, MISCELANEA_XML, prefix).front());
    image->setSmoothing("none");
    // Centred once, at full width: a picture 200 wide gets x -100. Later scaling leaves this x
    // alone, so the left end stays put while the right end moves in.
    image->setX(-image->width() / 2.0);
    image->setY(y);
    return image;
}

} // namespace

std::string BarraMonstruoComponent::nombre(int numMonstruo)
{
    switch (numMonstruo) {
    case 1:
        return "Nave Alien";
    case 2:
        return "Nigromante";
    default:
        return "Conde Drácula";
    }
}

BarraMonstruoComponent::BarraMonstruoComponent(JuegoScene& juego, int numMonstruo) : _juego(juego)
{
    // One font for every bar of the program, opened with the first.
    static const std::shared_ptr<platform::Font> fuente =
        platform::Font::fromFile(Assets::fullSizeFile("FUENTE_2").string());

    _container = std::make_shared<platform::Sprite>();
    _container->setX(POS_X);
    _container->setY(POS_Y);
    _container->setTouchable(false);

    _borde = crearImagen("borde", BORDE_Y);
    _barra = crearImagen("barra", BARRA_Y);
    _texto = std::make_shared<platform::TextField>(TEXTO_ANCHO, TEXTO_ALTO, nombre(numMonstruo), fuente,
                                                   TEXTO_TAMANO, BLANCO, false);
    _texto->setKerning(false);
    _texto->setHAlign(platform::HAlign::CENTER);
    _texto->setVAlign(platform::VAlign::CENTER);
    _texto->setX(TEXTO_X);
    _texto->setY(TEXTO_Y);

    _container->addChild(_borde);
    _container->addChild(_barra);
    _container->addChild(_texto);
}

BarraMonstruoComponent::~BarraMonstruoComponent() = default;

// A boss with 5 of 20 life points left shows a fill scaled to 0.25. The ratio is used as it is, so
// max must be above zero and life between 0 and max.
void BarraMonstruoComponent::setBarraMonstruo(double life, double max)
{
    if (_barra) {
        _barra->setScaleX(life / max);
    }
}

double BarraMonstruoComponent::x() const
{
    // Once the container is dropped, the fixed origin still answers.
    return _container ? _container->x() : POS_X;
}

double BarraMonstruoComponent::y() const
{
    return _container ? _container->y() : POS_Y;
}

void BarraMonstruoComponent::addToScene()
{
    if (_container) {
        _juego.addChild(_container);
    }
}

void BarraMonstruoComponent::removeFromScene()
{
    if (!_container) {
        return;
    }
    _container->removeFromParent(true);
    // The null container is what makes a second removal return early and a later addToScene do
    // nothing.
    _container.reset();
    _borde.reset();
    _barra.reset();
    _texto.reset();
}

} // namespace game
