#pragma once

#include "platform/app/Device.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/vector/Sprite.hpp"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Alert;
class AlertEvent;
class Event;
class KeyboardEvent;
class Runtime;
class WebLocationEvent;
class WebView;
namespace vector {
class ClipLibrary;
class MovieClip;
class VectorLayer;
} // namespace vector
} // namespace platform

namespace game {

class GameRoot;

// The application's entry object and the root of the vector layer (the stage's first child).
// Made once at launch, it configures the platform, records the screen and the device, builds the
// sound catalogue, loads the progress record and starts the GPU layer with GameRoot as its root.
// Afterwards it serves the hardware back key, the app's deactivation and reactivation, the alert
// dialog of the other screens, the saving of the progress record and the sponsor's web banner.
//
// Every screen of the vector layer hangs under Main or straight under the vector stage; the
// screens reach the clip library and the device's services through Global::main.
class Main final : public platform::vector::Sprite {
    struct Key {
        explicit Key() = default;
    };

public:
    // The progress record's storage key.
    static constexpr std::string_view RECORD_NAME = "zado_rizazevi_1_1";
    // The banner's path under a banner base, before and after the device word.
    static constexpr std::string_view BANNER_PATH = "/galeria/banner/";
    static constexpr std::string_view BANNER_TAIL = "/tovipizarra/";

    // What the app is started with.
    struct Setup {
        // The runtime the game runs in; it must outlive Main.
        platform::Runtime& runtime;
        // The machine's services (the desktop's, or the tests' doubles).
        platform::Device device;
        // The vector layer, installed on runtime.
        std::shared_ptr<platform::vector::VectorLayer> layer;
        // The built assets: the catalogues' files, <assets>/sounds/<name>.ogg and the clips.
        std::filesystem::path assets;
        // The alert dialog; null: the vector layer's own.
        std::shared_ptr<platform::Alert> alert;
        // Where the kit's developer lines go (the mute extension's trace, the record store's
        // faults); must outlive Main.
        std::ostream* trace = &std::cerr;
    };

    // Runs the start-up sequence once: platform hook-ups, then the entry object's steps in order
    // (solo-ambient audio, keep-awake, deactivation listener, Global::main and Global::stage, the
    // screen with its long side as width, the device flags, analytics, activation listener, the
    // back key as the stage's first key listener, the sounds, the progress record, GameRoot on the
    // GPU stage, which shows the menu). Errors are not caught: a missing sound or clip fails here.
    static std::shared_ptr<Main> create(Setup setup);
    Main(Key, Setup setup);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main() override;

    // Writes the progress record (Global::plantilla1..3, Global::guardadoEscenario) and flushes it.
    void saveUserData();

    // Shows the alert dialog when the device has one, and returns at once; closeHandler runs once,
    // with the dialog's close event, when the player closes it. Without a dialog nothing is shown
    // and closeHandler never runs. theme: the Android dialogs' theme, unused here.
    void alert(const std::string& message, const std::string& title = "",
               const std::string& closeLabel = "OK", const std::vector<std::string>& otherLabels = {},
               std::function<void(platform::AlertEvent&)> closeHandler = {}, bool cancelable = false,
               int theme = 0);
    // Whether alert shows anything on this device.
    bool alertAvailable() const;

    // Opens a new banner (closing any open one first): a hidden web view loading the banner page,
    // shown once the page has loaded. Without web views (the desktop) nothing happens.
    void iniBanner();
    // Closes the banner; also the web view's error handler (error: its report, unused).
    void finBanner(std::string_view error = {});

    // The banner's web view while a banner is open, and the address loaded into it.
    std::shared_ptr<platform::WebView> webView;
    std::string url;

    // The four pages that count as the banner: both banner bases, each with the iPad and the
    // iPhone path.
    std::vector<std::string> bannerPages() const;

    // What the screens reach through Global::main.
    platform::Runtime& runtime() { return _runtime; }
    const platform::Device& device() const { return _device; }
    platform::vector::VectorLayer& layer() { return *_layer; }
    platform::vector::ClipLibrary& library();
    const std::filesystem::path& assets() const { return _assets; }
    // Where developer lines go.
    std::ostream& trace() { return *_trace; }
    // GameRoot, the GPU layer's root (set once start-up has run).
    const std::shared_ptr<GameRoot>& gameRoot() const { return _starling; }

    // The clip library of the running app (Global::main's). Throws std::logic_error naming what was
    // asked for when no Main is running.
    static platform::vector::ClipLibrary& clips(std::string_view forWhat);
    // A new instance of a library clip of the running app; throws as clips does, and as
    // ClipLibrary::create does for a missing or broken clip.
    static std::shared_ptr<platform::vector::MovieClip> createClip(std::string_view name);

    // The app's teardown, before the platform goes: the banner closed, every sound stopped, the
    // caches emptied, GameRoot off the GPU stage, Main off the vector stage and every static of the
    // game and the kit back to its start. Safe to call twice.
    void dispose();

private:
    void startUp();
    void hookUpPlatform();
    void loadUserData();
    void addSounds();
    void onKeyDown(platform::KeyboardEvent& event);
    void handleActivate(platform::Event& event);
    void deactivate(platform::Event& event);
    void onShowBanner(platform::WebLocationEvent& event);

    platform::Runtime& _runtime;
    platform::Device _device;
    std::shared_ptr<platform::vector::VectorLayer> _layer;
    std::filesystem::path _assets;
    std::shared_ptr<platform::Alert> _alert;
    std::ostream* _trace;
    // The GPU layer's root, kept for the life of the app.
    std::shared_ptr<GameRoot> _starling;
    // A banner view closed from within one of its own reports must outlive that report.
    std::shared_ptr<platform::WebView> _closedView;
    platform::ListenerId _keyDownId = 0;
    platform::ListenerId _deactivateId = 0;
    platform::ListenerId _activateId = 0;
    bool _disposed = false;
};

} // namespace game
