/*
 * Chooses the device's audio category by calling a native function, with all state static and
 * filled in by setup, which must run before Enable. Enable makes the context if none is held, and
 * on iOS plays a silent sound and then calls the function that nativeFunction finds for the mode.
 * Failures to make the context or play the sound are traced and do not reach the caller.
 */
#include "kit/nativeextensions/Mute.hpp"

#include "platform/services/ExtensionContext.hpp"
#include "platform/services/ExtensionContextFactory.hpp"
#include "platform/services/OsInfo.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/sound/SoundSystem.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace kit {

namespace {

bool namesAnIosDevice(std::string description)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(description.begin(), description.end(), description.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return description.find("iphone") != std::string::npos || description.find("ipad") != std::string::npos;
}

} // namespace

std::shared_ptr<platform::ExtensionContextFactory> Mute::_contexts;
std::shared_ptr<platform::ExtensionContext> Mute::_context;
std::weak_ptr<platform::SoundSystem> Mute::_sounds;
std::filesystem::path Mute::_sSilence;
// A pointer, since setup must be able to redirect it and a reference cannot be rebound.
std::ostream* Mute::_trace = &std::cerr;
bool Mute::_ios = false;

void Mute::setup(std::shared_ptr<platform::ExtensionContextFactory> contexts, const platform::OsInfo& os,
                 std::weak_ptr<platform::SoundSystem> sounds, std::filesystem::path sSilence,
                 std::ostream& trace)
{
    if (!contexts) {
        throw std::invalid_argument("Mute::setup: no extension context factory given");
    }
    // Runs after the null check, so a refused setup changes nothing. Without it makeContext would
    // find the old context and never ask the new factory.
    dispose();
    _contexts = std::move(contexts);
    _sounds = std::move(sounds);
    _sSilence = std::move(sSilence);
    _trace = &trace;
    _ios = namesAnIosDevice(os.description());
}

void Mute::Enable(std::string_view mode)
{
    if (!_contexts) {
        throw std::logic_error("Mute::Enable: setup() was not called");
    }
    makeContext();
    if (!_ios) {
        *_trace << ONLY_IOS << '\n';
        return;
    }
    playSilence();
    const auto function = nativeFunction(mode);
    // The context is null here when makeContext caught an error.
    if (_context && function) {
        _context->call(std::string(*function));
    }
}

void Mute::dispose()
{
    if (_context) {
        _context->dispose();
        _context.reset();
    }
}

std::optional<std::string_view> Mute::nativeFunction(std::string_view mode)
{
    if (mode == AMBIENT_SOUND) {
        return MUTE_AMBIENT_SOUND;
    }
    if (mode == SOLO_AMBIENT_SOUND) {
        return MUTE_SOLO_AMBIENT_SOUND;
    }
    if (mode == MEDIA_PLAYBACK) {
        return MUTE_MEDIA_AMBIENT_SOUND;
    }
    return std::nullopt;
}

void Mute::makeContext()
{
    if (_context) {
        return;
    }
    try {
        // If this throws, _context stays null and the next Enable tries again.
        _context = _contexts->create(std::string(EXTENSION_ID), "");
    } catch (const std::exception& error) {
        *_trace << "Mute: the extension context could not be made: " << error.what() << '\n';
    }
}

void Mute::playSilence()
{
    // The play keeps itself going; neither the sound nor its channel needs keeping here.
    try {
        // The lock keeps the sound system alive only for this call.
        const auto sounds = _sounds.lock();
        if (!sounds) {
            // Thrown to reach the handler below, so a vanished sound system is traced like a
            // failed load or play.
            throw std::runtime_error("the sound system is gone");
        }
        sounds->load(_sSilence)->play();
    } catch (const std::exception& error) {
        *_trace << "Mute: the silent sound could not be played: " << error.what() << '\n';
    }
}

} // namespace kit
