/*
 * Builds the small stage and steps it for the monster tests, writing the hero's invulnerability
 * and beam again before each step. Tests therefore steer these through `haz` and hacerTocable,
 * since values written straight to the hero are replaced at the next frame. Calling step directly
 * skips that rewrite.
 */
#include "game/Components/EscenaMonstruos.hpp"

#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/MiniStage.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <string>

namespace game::test {

void EscenaMonstruos::SetUp()
{
    std::vector<std::string> rows(16);
    rows[15] = std::string(40, '=');
    scene = buildMiniStage(*this, rows, 200, 475);
    // Half a second lets the hero come to rest before a test reads his position.
    frame(30);
}

void EscenaMonstruos::frame(int frames)
{
    for (int i = 0; i < frames; ++i) {
        auto& prota = *scene->prota;
        if (!_tocable) {
            prota.cntNoMorir = 1000;
        }
        prota.disparando = haz.has_value();
        if (haz) {
            prota.disparoBounds = *haz;
        }
        step();
    }
}

void EscenaMonstruos::hacerTocable()
{
    _tocable = true;
    // Zeroed as well as no longer refilled: the last frame left 1000 in the counter, which would
    // keep him invulnerable long after the flag changed.
    scene->prota->cntNoMorir = 0;
}

double EscenaMonstruos::heroX() const
{
    return scene->prota->_container->x();
}

double EscenaMonstruos::heroY() const
{
    return scene->prota->_container->y();
}

std::vector<std::shared_ptr<Component>>& EscenaMonstruos::dormidos()
{
    return scene->inactiveComponentsCollection;
}

void EscenaMonstruos::quitarMonedas()
{
    auto& lista = dormidos();
    std::erase_if(lista, [](const std::shared_ptr<Component>& c) {
        if (!std::dynamic_pointer_cast<MonedaComponent>(c)) {
            return false;
        }
        // Erasing only drops the list's pointer, so the coin has to leave the scene first or its
        // picture could stay behind.
        c->removeFromScene();
        return true;
    });
}

std::vector<std::shared_ptr<Component>>& EscenaMonstruos::activos()
{
    return scene->componentsCollection;
}

bool EscenaMonstruos::enLista(const std::vector<std::shared_ptr<Component>>& lista,
                              const Component& component) const
{
    return std::any_of(lista.begin(), lista.end(), [&](const auto& c) { return c.get() == &component; });
}

} // namespace game::test
