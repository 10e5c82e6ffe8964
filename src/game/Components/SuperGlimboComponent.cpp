#include "game/Components/SuperGlimboComponent.hpp"

#include "game/Components/PuntosComponent.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "platform/display/TextField.hpp"

namespace game {

SuperGlimboComponent::SuperGlimboComponent(JuegoScene& juego, int x, int y)
    : _juego(juego), _container(PuntosComponent::crearTexto(TEXTO, x, y))
{
}

SuperGlimboComponent::~SuperGlimboComponent() = default;

double SuperGlimboComponent::x() const
{
    return _container->x();
}

double SuperGlimboComponent::y() const
{
    return _container->y();
}

void SuperGlimboComponent::addToScene()
{
    _juego.addChild(_container);
}

void SuperGlimboComponent::update(double /*elapsed*/)
{
    _container->setY(_container->y() - VEL);
    if (--cntMuerte <= 0) {
        _removeMe = true;
    }
}

void SuperGlimboComponent::removeFromScene()
{
    _container->removeFromParent(true);
}

} // namespace game
