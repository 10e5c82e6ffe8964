#pragma once

#include "platform/app/Device.hpp"
#include "platform/services/Settings.hpp"

#include <filesystem>
#include <memory>
#include <sstream>

namespace platform {

class FixedOsInfo;
class ManualSoundSystem;
class ManualWebViewFactory;
class RecordingAnalyticsTracker;
class RecordingExitRequest;
class RecordingExtensionContextFactory;
class RecordingKeepAwake;
class RecordingLinkOpener;
class RecordingPhotoGallery;

// A test double of every device service, kept by its own type so the test can drive and read it,
// and handed to the code under test as a Device. Records are real, in a folder the test gives.
class DeviceDoubles final {
    // First, for the record store made with it.
    std::ostringstream _reports;

public:
    // recordsFolder: made on the first flush; faulty records are reported to reports().
    explicit DeviceDoubles(const std::filesystem::path& recordsFolder);
    DeviceDoubles(const DeviceDoubles&) = delete;
    DeviceDoubles& operator=(const DeviceDoubles&) = delete;
    ~DeviceDoubles();

    // The doubles as a Device. With a runtime, its frames also deliver the manual sound
    // system's completions, in the input phase, as they do the real one's.
    Device device() const;
    Device device(Runtime& runtime) const;

    std::shared_ptr<ManualSoundSystem> sound;
    std::shared_ptr<RecordStore> records;
    Settings settings;
    std::shared_ptr<RecordingAnalyticsTracker> analytics;
    std::shared_ptr<RecordingPhotoGallery> gallery;
    std::shared_ptr<RecordingLinkOpener> links;
    // Describes "Linux 6.1.0 x86_64" until the test makes another.
    std::shared_ptr<FixedOsInfo> os;
    std::shared_ptr<RecordingKeepAwake> keepAwake;
    std::shared_ptr<ManualWebViewFactory> webViews;
    std::shared_ptr<RecordingExtensionContextFactory> extensions;
    std::shared_ptr<RecordingExitRequest> exit;

    // What the record store reported.
    std::string reports() const { return _reports.str(); }
};

} // namespace platform
