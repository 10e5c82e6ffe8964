#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform::vector {
class DisplayObject;
class MovieClip;
} // namespace platform::vector

namespace game {

// The screens' button wiring, the same for the menu and the overlays: a button is a two-frame
// clip (1 normal, 2 highlighted) wired through BUtils; the pointer over it shows frame 2, out of
// it frame 1, and a click hands the button's instance name to the screen. Null buttons (one that
// the current frame lacks) are skipped everywhere. Static only.
class Botones final {
public:
    using OnClick = std::function<void(std::string_view instanceName)>;

    Botones() = delete;

    // Over, out and click, with the hand cursor.
    static void wire(const std::shared_ptr<platform::vector::MovieClip>& button, OnClick onClick);
    // Clicks only (no highlight), with the hand cursor.
    static void wireClick(const std::shared_ptr<platform::vector::MovieClip>& button, OnClick onClick);
    static void unwire(const std::shared_ptr<platform::vector::MovieClip>& button);
    // Shows the frame when the button exists.
    static void setFrame(const std::shared_ptr<platform::vector::MovieClip>& button, int frame);
    // The clip at a path of instance names ("instrucciones.ventana.btnMenu1"), each in the frame its
    // parent shows; null when one of them is missing or is not a clip.
    static std::shared_ptr<platform::vector::MovieClip> find(const platform::vector::MovieClip& root,
                                                             std::string_view path);
};

} // namespace game
