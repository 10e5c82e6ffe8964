#pragma once

#include "game/support/GameFixture.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace game {
class Component;
class JuegoScene;
} // namespace game

namespace game::test {

// A floor 40 tiles long with the hero standing still on it near the left of the screen, for the
// tests of the flying and casting monsters. A monster put into the scene (meter) is updated by the
// scene's frame walk as in play. Before each frame the hero is made invulnerable unless
// hacerTocable was called, and his beam is on over `haz` while it is set (his own beam picture is
// not used: the rectangle is what the monsters test).
class EscenaMonstruos : public GameFixture {
protected:
    void SetUp() override;

    // Runs frames of 1/60 s, each with the hero's beam and invulnerability set as above.
    void frame(int frames = 1);
    // The hero's screen position (his container's).
    double heroX() const;
    double heroY() const;
    // From now on the hero can be hurt: his invulnerability is zeroed once and left to run.
    void hacerTocable();
    // A rectangle in the scene's points that covers the whole view.
    static platform::Rectangle todo() { return {-2000.0, -2000.0, 6000.0, 6000.0}; }

    // Appends to the dormant list, as the stage build does.
    template <class T> std::shared_ptr<T> meter(std::shared_ptr<T> component)
    {
        dormidos().push_back(component);
        return component;
    }
    std::vector<std::shared_ptr<Component>>& dormidos();
    // Takes every drop out of the scene (removeFromScene, then out of the dormant list).
    void quitarMonedas();
    std::vector<std::shared_ptr<Component>>& activos();
    bool enLista(const std::vector<std::shared_ptr<Component>>& lista, const Component& component) const;
    // The components of a kind in the active list, in their order.
    template <class T> std::vector<std::shared_ptr<T>> activosDe()
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : activos()) {
            if (auto t = std::dynamic_pointer_cast<T>(c)) {
                out.push_back(t);
            }
        }
        return out;
    }

    std::shared_ptr<JuegoScene> scene;
    // The beam's rectangle in the scene's points, or none for the beam off.
    std::optional<platform::Rectangle> haz;

private:
    bool _tocable = false;
};

} // namespace game::test
