/*
 * Creates one double per service, plus a real record store, and hands them out bundled as a
 * Device. The Device gets the same shared pointers the test holds, so what the code under test
 * does through it can be read from the doubles afterwards. The record store is given _reports,
 * which must therefore be declared, and so constructed, before it.
 */
#include "doubles/app/DeviceDoubles.hpp"

#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/ManualWebViewFactory.hpp"
#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "doubles/services/RecordingExitRequest.hpp"
#include "doubles/services/RecordingExtensionContextFactory.hpp"
#include "doubles/services/RecordingKeepAwake.hpp"
#include "doubles/services/RecordingLinkOpener.hpp"
#include "doubles/services/RecordingPhotoGallery.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/SoundPump.hpp"
#include "platform/storage/RecordStore.hpp"

namespace platform {

DeviceDoubles::DeviceDoubles(const std::filesystem::path& recordsFolder)
    : sound(ManualSoundSystem::create()), records(std::make_shared<RecordStore>(recordsFolder, _reports)),
      analytics(std::make_shared<RecordingAnalyticsTracker>()),
      gallery(std::make_shared<RecordingPhotoGallery>()), links(std::make_shared<RecordingLinkOpener>()),
      os(std::make_shared<FixedOsInfo>("Linux 6.1.0 x86_64")),
      keepAwake(std::make_shared<RecordingKeepAwake>()), webViews(std::make_shared<ManualWebViewFactory>()),
      extensions(std::make_shared<RecordingExtensionContextFactory>()),
      exit(std::make_shared<RecordingExitRequest>())
{
}

DeviceDoubles::~DeviceDoubles() = default;

Device DeviceDoubles::device() const
{
    Device d;
    d.sound = sound;
    d.records = records;
    d.settings = settings;
    d.analytics = analytics;
    d.gallery = gallery;
    d.links = links;
    d.os = os;
    d.keepAwake = keepAwake;
    d.webViews = webViews;
    d.extensions = extensions;
    d.exit = exit;
    return d;
}

// Adds a SoundPump layer to the runtime on each call, so a second call with the same runtime would
// put a second pump on the same sound system.
Device DeviceDoubles::device(Runtime& runtime) const
{
    runtime.addLayer(std::make_shared<SoundPump>(sound));
    return device();
}

} // namespace platform
