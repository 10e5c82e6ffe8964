#pragma once

#include "platform/services/Settings.hpp"

#include <iostream>
#include <memory>
#include <string>

namespace platform {

class AnalyticsTracker;
class ExitRequest;
class ExtensionContextFactory;
class KeepAwake;
class LinkOpener;
class OsInfo;
class PhotoGallery;
class RecordStore;
class Runtime;
class SoundSystem;
class WebViewFactory;
class XdgPaths;

// What the app reaches of the machine it runs on: sound, saved records, settings and the
// device's services. The app makes the desktop's one in one place (desktop); tests make one of
// doubles (DeviceDoubles). Every member is set.
struct Device {
    std::shared_ptr<SoundSystem> sound;
    std::shared_ptr<RecordStore> records;
    Settings settings;
    std::shared_ptr<AnalyticsTracker> analytics;
    std::shared_ptr<PhotoGallery> gallery;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<OsInfo> os;
    std::shared_ptr<KeepAwake> keepAwake;
    std::shared_ptr<WebViewFactory> webViews;
    std::shared_ptr<ExtensionContextFactory> extensions;
    std::shared_ptr<ExitRequest> exit;

    // The desktop's implementations for the app whose folders are named appFolder (a plain
    // name, std::invalid_argument otherwise):
    //   sound       SDL_mixer on the default audio device; when that cannot be opened it is
    //               reported and the sounds play silently on SDL's dummy device, whose
    //               completions still come in time;
    //   records     <data home>/<appFolder>/<name>.json;
    //   settings    <config home>/<appFolder>/settings.json over the built-in ones;
    //   analytics   <data home>/<appFolder>/analytics.jsonl, under the settings' account;
    //   gallery     PNG files in the pictures folder;
    //   links       the system's browser through xdg-open;
    //   os, keepAwake: uname(2) and SDL's screen saver switch;
    //   webViews, extensions: none on this desktop (they make nothing);
    //   exit        ends runtime's frame loop.
    // Adds to runtime the layer that delivers the sound's completions once a frame, in the input
    // phase. runtime's video must be started (it is once it exists). report: where faults of
    // the user's files and of the sound device are told. Throws SoundError when no audio device
    // opens at all, StorageError when the user has no home folder.
    static Device desktop(Runtime& runtime, const std::string& appFolder, std::ostream& report = std::cerr);
    // The same with the user's folders given.
    static Device desktop(Runtime& runtime, const std::string& appFolder, const XdgPaths& paths,
                          std::ostream& report = std::cerr);
};

} // namespace platform
