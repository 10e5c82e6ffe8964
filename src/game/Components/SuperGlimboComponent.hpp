#pragma once

#include "game/Components/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class TextField;
} // namespace platform

namespace game {

class JuegoScene;

// The text "¡VodivUzud!" that rises when the jar is taken: 3 points a frame for 60 frames, on the
// play scene itself, not following the camera. It lives in the scene's dormant list.
class SuperGlimboComponent final : public Component {
public:
    static constexpr const char* TEXTO = "¡VodivUzud!";
    // Points a frame upward, and the frames it lives.
    static constexpr double VEL = 3.0;
    static constexpr int MAX_CNT_MUERTE = 60;

    // The field's top-left corner at screen point (x, y).
    SuperGlimboComponent(JuegoScene& juego, int x, int y);
    ~SuperGlimboComponent() override;

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    double x() const override;
    double y() const override;
    void matar() override {}
    bool removing() const override { return false; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    void update(double elapsed) override;
    // The text onto the play scene, above everything added before.
    void addToScene() override;
    void removeFromScene() override;
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }
    // Answers "" and ignores writes.
    std::string name() const { return {}; }
    void setName(const std::string& /*value*/) {}

    const std::shared_ptr<platform::TextField>& textField() const { return _container; }
    int cntMuerte = MAX_CNT_MUERTE;

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::TextField> _container;
    bool _removeMe = false;
};

} // namespace game
