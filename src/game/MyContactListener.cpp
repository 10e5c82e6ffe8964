#include "game/MyContactListener.hpp"

#include "game/Components/MonedaComponent.hpp"
#include "game/Components/ProtaComponente.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/BFPhysics/BFBody.hpp"
#include "kit/BFPhysics/BFContact.hpp"

#include <any>

namespace game {

namespace {

const MyContactListener::UserData* dataOf(const kit::BFBody& body)
{
    return std::any_cast<MyContactListener::UserData>(&body.getUserData());
}

MonedaComponent* dropOf(const kit::BFBody& body)
{
    const auto* data = dataOf(body);
    if (data == nullptr || data->tipo != JuegoScene::MONEDA_BODY) {
        return nullptr;
    }
    return dynamic_cast<MonedaComponent*>(data->component);
}

} // namespace

int MyContactListener::tipo(const kit::BFBody& body)
{
    const auto* data = dataOf(body);
    return data != nullptr ? data->tipo : 0;
}

bool MyContactListener::PreSolve(kit::BFContact& contact)
{
    kit::BFBody& a = *contact.getBodyA();
    kit::BFBody& b = *contact.getBodyB();
    const auto juego = Global::juegoScene.lock();
    if (juego && juego->prota && juego->prota->body) {
        const kit::BFBody* hero = juego->prota->body.get();
        if (&a == hero) {
            return colisionesProta(contact, *juego, *juego->prota, b);
        }
        if (&b == hero) {
            return colisionesProta(contact, *juego, *juego->prota, a);
        }
    }
    if (MonedaComponent* drop = dropOf(a)) {
        return colisionesMoneda(a, *drop, b);
    }
    if (MonedaComponent* drop = dropOf(b)) {
        return colisionesMoneda(b, *drop, a);
    }
    return true;
}

bool MyContactListener::colisionesProta(kit::BFContact& contact, const JuegoScene& juego,
                                        ProtaComponente& prota, kit::BFBody& other)
{
    const int otherTipo = tipo(other);
    if (otherTipo == JuegoScene::NORMAL_PLATFORM_APLASTADORA) {
        prota.aplastandose = true;
        return true;
    }
    // So the flag tells whether the last hero contact evaluated was with a crusher side.
    prota.aplastandose = false;
    if (otherTipo == JuegoScene::MONEDA_BODY) {
        // The removal mark makes a drop be taken once, even when two of the hero's edges touch it.
        MonedaComponent* drop = dropOf(other);
        if (drop != nullptr && !drop->removeMe() && drop->cntCoger <= 0) {
            drop->hit();
        }
        return false;
    }
    if (otherTipo == JuegoScene::NORMAL_PLATFORM) {
        return true;
    }
    if (prota.cntSaltandoAbajo > 0) {
        return otherTipo != JuegoScene::ONE_SIDE_PLATFORM;
    }
    const kit::BFBody& heroBody = *prota.body;
    if (heroBody.getVelY() < 0.0 && (&other == juego.bodyPlataformasOneSide.get() ||
                                     &other == juego.bodyPlataformasOneSideNoBajar.get())) {
        return false;
    }
    // A contact without a point reports 0, and so does a point exactly at y 0: both are kept.
    const double pointY = contact.getWorldPointY();
    if (pointY == 0.0) {
        return true;
    }
    // One-way tops hold the hero only between his centre and 2 m below it; his feet are 4/3 m down.
    const double d = heroBody.getPosY() - pointY;
    return !(d > 0.0 || d < -2.0);
}

bool MyContactListener::colisionesMoneda(kit::BFBody& dropBody, MonedaComponent& drop, kit::BFBody& other)
{
    if (!dropBody.isAwake()) {
        return false;
    }
    const int otherTipo = tipo(other);
    if (otherTipo == JuegoScene::NORMAL_PLATFORM) {
        return true;
    }
    if (dropBody.getVelY() >= 0.0 &&
        (otherTipo == JuegoScene::ONE_SIDE_PLATFORM || otherTipo == JuegoScene::ONE_SIDE_PLATFORM_NO_ABAJO)) {
        // Counts evaluations, not bounces: a drop resting on a one-way top sleeps 25 steps later.
        ++drop.numRebotes;
        if (drop.numRebotes >= MonedaComponent::MAX_REBOTES) {
            dropBody.setAwake(false);
        }
        return true;
    }
    return false;
}

} // namespace game
