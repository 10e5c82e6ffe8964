/*
 * Builds the desktop's Device by filling in one service after another over the user's folders,
 * then ties its sound to the runtime's frame loop. The shorter desktop looks up the user's folders
 * and hands over to the longer one, which does the work. The settings are loaded before the
 * analytics tracker because the tracker takes its account from them. Sound comes last, through
 * openSound, and the layer that pumps it shares ownership of the same sound system with the
 * Device.
 */
#include "platform/app/Device.hpp"

#include "platform/app/Runtime.hpp"
#include "platform/app/RuntimeExitRequest.hpp"
#include "platform/app/SoundPump.hpp"
#include "platform/services/BrowserLinkOpener.hpp"
#include "platform/services/DesktopExtensionContextFactory.hpp"
#include "platform/services/DesktopWebViewFactory.hpp"
#include "platform/services/FileAnalyticsTracker.hpp"
#include "platform/services/PicturesFolderGallery.hpp"
#include "platform/services/SdlKeepAwake.hpp"
#include "platform/services/UnameOsInfo.hpp"
#include "platform/sound/SdlSoundSystem.hpp"
#include "platform/sound/SoundError.hpp"
#include "platform/storage/RecordStore.hpp"
#include "platform/storage/XdgPaths.hpp"

#include <stdexcept>

#include <SDL.h>

namespace platform {

namespace {

// Tries the default audio driver first and SDL's dummy driver second. Only a SoundError leads to
// the second try; any other exception leaves at once, and a failure of the second try reaches the
// caller.
std::shared_ptr<SoundSystem> openSound(std::ostream& report)
{
    try {
        return std::make_shared<SdlSoundSystem>();
    } catch (const SoundError& error) {
        // A machine without a working sound card still plays the game; the dummy device keeps
        // time, so what waits for the end of a sound still gets it.
        report << error.what() << "; the sounds play silently\n";
    }
    // Override priority makes the dummy driver win even over one named in the environment, which a
    // plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    try {
        auto silent = std::make_shared<SdlSoundSystem>();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return silent;
    } catch (...) {
        // The hint is process-wide, so it is reset on failure as well as on success; otherwise a
        // later opening of audio would still be forced onto the dummy driver.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        throw;
    }
}

} // namespace

Device Device::desktop(Runtime& runtime, const std::string& appFolder, std::ostream& report)
{
    return desktop(runtime, appFolder, XdgPaths(), report);
}

Device Device::desktop(Runtime& runtime, const std::string& appFolder, const XdgPaths& paths,
                       std::ostream& report)
{
    // Checked before the name is joined to any path, so a bad name throws before a service is
    // made.
    if (!RecordStore::isValidName(appFolder)) {
        throw std::invalid_argument("the app's folder name \"" + appFolder + "\" is not a plain folder name");
    }
    const std::filesystem::path data = paths.dataHome() / appFolder;
    Device d;
    d.settings = Settings::load(Settings::userFile(paths, appFolder), report);
    d.records = std::make_shared<RecordStore>(data, report);
    d.analytics = std::make_shared<FileAnalyticsTracker>(data / "analytics.jsonl", d.settings.gaId(),
                                                         FileAnalyticsTracker::kDefaultMaxBytes, report);
    d.gallery = std::make_shared<PicturesFolderGallery>(paths.picturesDir());
    d.links = std::make_shared<BrowserLinkOpener>(BrowserLinkOpener::defaultSpawner(), report);
    d.os = std::make_shared<UnameOsInfo>();
    d.keepAwake = std::make_shared<SdlKeepAwake>();
    d.webViews = std::make_shared<DesktopWebViewFactory>();
    d.extensions = std::make_shared<DesktopExtensionContextFactory>();
    d.exit = std::make_shared<RuntimeExitRequest>(runtime);
    d.sound = openSound(report);
    // Added only once the sound has opened: if anything above throws, the runtime is not left with
    // a pump for a Device that was never returned.
    runtime.addLayer(std::make_shared<SoundPump>(d.sound));
    return d;
}

} // namespace platform
