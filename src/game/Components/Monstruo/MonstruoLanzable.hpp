#pragma once

#include "game/Components/Monstruo/MonstruoComponent.hpp"

namespace game {

// A monster kind that a boss can throw in through the scene's throwers: the template with its
// thrown-monster members public. The thrower makes it with lanzado = true, calls addToScene, drives
// posX, posY, scaleX and scaleY with its tween (the Tweenable properties), and on landing may set
// the range, then calls activar and sets direccion and the container's facing.
class MonstruoLanzable : public MonstruoComponent {
public:
    using MonstruoComponent::activar;
    using MonstruoComponent::addedToScene;
    using MonstruoComponent::lanzado;
    using MonstruoComponent::scaleX;
    using MonstruoComponent::scaleY;
    using MonstruoComponent::setMaxX;
    using MonstruoComponent::setMinX;
    using MonstruoComponent::setScaleX;
    using MonstruoComponent::setScaleY;

protected:
    using MonstruoComponent::MonstruoComponent;
};

} // namespace game
