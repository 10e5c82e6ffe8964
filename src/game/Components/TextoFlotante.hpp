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

// A text that rises from where a pickup was taken: 3 points a frame for as many frames as its kind
// gives, on the play scene itself, not following the camera. It lives in the scene's dormant list.
class TextoFlotante : public Component {
public:
    // Points a frame upward.
    static constexpr double VEL = 3.0;

    ~TextoFlotante() override;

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
    // Frames left to live.
    int cntMuerte;

    // The text of the rising texts: FUENTE_2, size 16, white, not bold, kerning off, scale 1.3, in a
    // 100 × 100 box at (x, y). The font is made once and shared.
    static std::shared_ptr<platform::TextField> crearTexto(const std::string& text, int x, int y);

protected:
    // Shows text with the field's top-left corner at screen point (x, y), living maxCntMuerte frames.
    TextoFlotante(JuegoScene& juego, const std::string& text, int x, int y, int maxCntMuerte);

private:
    JuegoScene& _juego;
    std::shared_ptr<platform::TextField> _container;
    bool _removeMe = false;
};

} // namespace game
