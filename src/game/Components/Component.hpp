#pragma once

#include "platform/display/Rectangle.hpp"

#include <optional>
#include <string>

namespace game {

// Everything that lives in a stage of the play scene: the hero, monsters, bosses, scenery,
// projectiles, drops, the jar, rising texts and the boss bar. The scene holds components in
// std::shared_ptr in its three lists (active, dormant, thrown), updates them once a frame, removes
// those that ask to go and never needs their concrete class.
//
// Lifetime: a component is made by the scene (from a map object, an adder or a thrower), updated
// from its list, and leaves through removeMe: at the next pass over its list the scene calls
// removeFromScene and drops it. A retry and the scene's teardown call removeFromScene on
// components in any state. Once removed a component acts no more: tweens, timeouts and timers it
// started must do nothing afterwards (guard them with a platform::LifeToken).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The component asks to leave the stage; once true the scene removes it at its next pass over
    // its list instead of updating it.
    virtual bool removeMe() const = 0;
    virtual void setRemoveMe(bool value) = 0;

    // The screen position of the component's display container, in the play scene's points. The
    // setters are part of the contract and do nothing.
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double /*value*/) {}
    virtual void setY(double /*value*/) {}

    // Kill now: a monster starts dying, a projectile marks itself for removal, other kinds do
    // nothing. May be called on a component in any state (dormant, thrown, dying).
    virtual void matar() = 0;

    // On the way out: monsters and bosses from the moment they start dying; other kinds answer a
    // constant and their setters do nothing.
    virtual bool removing() const = 0;
    virtual void setRemoving(bool value) = 0;

    // Hands a message synchronously to the component's own state machine (sender none, receiver
    // the component); components without a state machine ignore it.
    virtual void sendMessage(const std::string& message) = 0;

    // The per-frame step. elapsed: the frame's seconds as the GPU layer reports them; no
    // component reads it (speeds, counters and delays count frames).
    virtual void update(double elapsed) = 0;

    // Puts the display into the scene (into the container of its kind) and starts what it needs
    // to run (clips on the animation clock, its emitter). Safe to call more than once on the kinds
    // a boss may throw.
    virtual void addToScene() = 0;

    // Takes the display out and frees everything held (clips, emitter, body, its share of the
    // scene's counters). Must also succeed for a component that was never added to the display.
    virtual void removeFromScene() = 0;

    // Struck: a monster loses one life point, a drop or the jar is taken, a painting starts; other
    // kinds do nothing. The hero is struck through ProtaComponente::recibirGolpe, never here.
    virtual void hit() = 0;

    // The hit rectangle in the play scene's coordinates (points), which monsters compare with the
    // hero's beam rectangle; nullopt for kinds that the beam cannot strike.
    virtual std::optional<platform::Rectangle> getBounds() = 0;
};

} // namespace game
