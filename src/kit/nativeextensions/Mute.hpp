#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ExtensionContext;
class ExtensionContextFactory;
class OsInfo;
class SoundSystem;
} // namespace platform

namespace kit {

// The script side of the native extension that sets how the device treats the game's audio
// (its audio category). Only iOS has the native side; elsewhere Enable only says so on the
// trace output. Main thread only.
class Mute final {
public:
    Mute() = delete;

    static constexpr std::string_view EXTENSION_ID = "com.brackenfold.nativeextensions.mute";
    static constexpr std::string_view VERSION = "1.0.0";

    // The modes Enable takes.
    static constexpr std::string_view AMBIENT_SOUND = "AMBIENT_SOUND";
    static constexpr std::string_view SOLO_AMBIENT_SOUND = "SOLO_AMBIENT_SOUND";
    static constexpr std::string_view MEDIA_PLAYBACK = "MEDIA_PLAYBACK";

    // The native functions behind the modes, called without arguments.
    static constexpr std::string_view MUTE_AMBIENT_SOUND = "MuteAmbientSound";
    static constexpr std::string_view MUTE_SOLO_AMBIENT_SOUND = "MuteSoloAmbientSound";
    static constexpr std::string_view MUTE_MEDIA_AMBIENT_SOUND = "MuteMediaAmbientSound";

    // The trace line of every Enable off iOS.
    static constexpr std::string_view ONLY_IOS = "Mute extensions run only for iOS devices";

    // Where the extension runs: contexts makes its native context; the OS description decides
    // whether this is iOS (it names an iPhone or iPad); sSilence is the silent sound file, loaded
    // from sounds for every play and never keeping the sound system alive; trace gets the
    // developer's lines and must outlive every later call. Disposes the context of an earlier
    // setup. Throws std::invalid_argument when contexts is null.
    static void setup(std::shared_ptr<platform::ExtensionContextFactory> contexts, const platform::OsInfo& os,
                      std::weak_ptr<platform::SoundSystem> sounds, std::filesystem::path sSilence,
                      std::ostream& trace = std::cerr);

    // On iOS: makes the context on first need, plays the silent sound once (a failure is traced
    // and passed over), then calls the mode's native function; an unknown mode, or no context,
    // calls nothing. Elsewhere: makes the context on first need and traces ONLY_IOS. Throws
    // std::logic_error before setup.
    static void Enable(std::string_view mode = SOLO_AMBIENT_SOUND);

    // Disposes the context when there is one; the next Enable makes a new one.
    static void dispose();

    // Whether setup found iOS.
    static bool runsOnIos() { return _ios; }
    // The native function of a mode; none for a text outside the three modes.
    static std::optional<std::string_view> nativeFunction(std::string_view mode);

private:
    static void makeContext();
    static void playSilence();

    static std::shared_ptr<platform::ExtensionContextFactory> _contexts;
    static std::shared_ptr<platform::ExtensionContext> _context;
    static std::weak_ptr<platform::SoundSystem> _sounds;
    static std::filesystem::path _sSilence;
    static std::ostream* _trace;
    static bool _ios;
};

} // namespace kit
