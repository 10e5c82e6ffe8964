// The play scene's services for its actors: score, drops, the jar, the boss music, the kill of
// everything at a boss's death, and the activation of components.
#include "game/Components/BoteNubrikaComponent.hpp"
#include "game/Components/Component.hpp"
#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Components/PuntosComponent.hpp"
#include "game/Components/SuperGlimboComponent.hpp"
#include "game/Corazones.hpp"
#include "game/GUIPuntos.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/tween/Tweener.hpp"

#include <algorithm>

namespace game {

namespace {

// Seconds of each half of the music cross-fade, and of the jar's flight to the HUD.
constexpr double FUNDIDO_MUSICA = 0.7;
constexpr double VUELO_BOTE = 1.0;

// The range of r = BRandom::getInt(0, 200) that makes a drop a heart, by the hero's lives.
struct Probabilidad {
    int vidas;
    int desde;
    int hasta;
};
constexpr Probabilidad PROBABILIDAD_CORAZON[] = {{4, 100, 110}, {3, 100, 130}, {2, 100, 150}, {1, 60, 180}};

bool quitar(std::vector<std::shared_ptr<Component>>& list, const Component& component,
            std::shared_ptr<Component>* taken = nullptr)
{
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (at == list.end()) {
        return false;
    }
    if (taken != nullptr) {
        *taken = *at;
    }
    list.erase(at);
    return true;
}

} // namespace

void JuegoScene::addPuntos(int puntos, int x, int y, bool vodivUzud)
{
    _puntos += puntos;
    if (guiPuntos) {
        guiPuntos->setPuntos(_puntos);
    }
    std::shared_ptr<Component> texto;
    if (vodivUzud) {
        texto = std::make_shared<SuperGlimboComponent>(*this, x, y);
    } else {
        texto = std::make_shared<PuntosComponent>(*this, puntos, x, y);
    }
    texto->addToScene();
    inactiveComponentsCollection.push_back(texto);
}

void JuegoScene::addMoneda(int kind, int x, int y, bool heart)
{
    bool corazon = heart;
    if (!corazon && !llegadoFinal && prota) {
        for (const auto& p : PROBABILIDAD_CORAZON) {
            if (p.vidas == prota->vidas) {
                const int r = kit::BRandom::getInt(0, 200);
                corazon = r >= p.desde && r <= p.hasta;
                break;
            }
        }
    }
    auto drop = std::make_shared<MonedaComponent>(x, y - INIT_REAL_CAMERA_Y, *this, kind, corazon);
    drop->addToScene();
    inactiveComponentsCollection.push_back(drop);
}

void JuegoScene::ponerBoteNubrika(const std::shared_ptr<BoteNubrikaComponent>& bote)
{
    boteNubrika = bote;
    quitar(componentsCollection, *bote);
    // Just right of the fifth heart: the hearts row stands at the origin of containerGUI, which is
    // also the origin of the jar's containerOtros.
    const auto& heart = corazones->corazon(Corazones::MAX_VIDAS);
    Global::tweens().to(
        bote->image(), VUELO_BOTE,
        {{"x", heart->x() + heart->width() + 10.0}, {"y", heart->y()}, {"scaleX", 0.6}, {"scaleY", 0.6}});
}

void JuegoScene::quitarBoteNubrika()
{
    if (boteNubrika) {
        const auto bote = std::move(boteNubrika);
        bote->removeFromScene();
    }
}

void JuegoScene::ponerMusicaMonstruo()
{
    auto& tweens = Global::tweens();
    platform::TweenOptions options;
    // Guarded: a fade that ends after the scene has gone (back at the menu) starts no boss music.
    options.onComplete = _life.guard([] {
        Global::sMusica2->setVolume(Global::VOLUMEN_MUSICA2);
        Global::sMusica3->setVolume(0.0);
        kit::BAudioManager::playMusic(Global::sMusica3);
        Global::tweens().to(Global::sMusica3, FUNDIDO_MUSICA, {{"volume", Global::VOLUMEN_MUSICA3}});
    });
    tweens.to(Global::sMusica2, FUNDIDO_MUSICA, {{"volume", 0.0}}, std::move(options));
}

void JuegoScene::matarLanzados()
{
    // By index and from the end: drops that the dying append to a list are past the pass.
    for (auto* list : {&componentsCollection, &inactiveComponentsCollection, &lanzadosComponentCollection}) {
        for (std::size_t i = list->size(); i > 0; --i) {
            if (i > list->size()) {
                continue;
            }
            const std::shared_ptr<Component> component = (*list)[i - 1];
            if (component != prota) {
                component->matar();
            }
        }
    }
}

void JuegoScene::setActiveComponent(Component& component)
{
    std::shared_ptr<Component> taken;
    if (quitar(inactiveComponentsCollection, component, &taken) ||
        quitar(lanzadosComponentCollection, component, &taken)) {
        componentsCollection.push_back(std::move(taken));
        return;
    }
    const auto at = std::find_if(componentsCollection.begin(), componentsCollection.end(),
                                 [&](const auto& c) { return c.get() == &component; });
    if (at != componentsCollection.end()) {
        componentsCollection.push_back(*at);
    }
}

void JuegoScene::setActiveComponent(const std::shared_ptr<Component>& component)
{
    if (!quitar(inactiveComponentsCollection, *component)) {
        quitar(lanzadosComponentCollection, *component);
    }
    componentsCollection.push_back(component);
}

} // namespace game
