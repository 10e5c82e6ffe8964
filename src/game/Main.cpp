#include "game/Main.hpp"

#include "game/Assets.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "kit/bfIA/IAManager.hpp"
#include "kit/bfIA/messages/MessageDispatcher.hpp"
#include "kit/crypt/bfCrypt.hpp"
#include "kit/nativeextensions/Mute.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "kit/utils/BUtils.hpp"
#include "kit/utils/Cookies/BCookie.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/services/Alert.hpp"
#include "platform/services/ExitRequest.hpp"
#include "platform/services/KeepAwake.hpp"
#include "platform/services/WebLocationEvent.hpp"
#include "platform/services/WebView.hpp"
#include "platform/services/WebViewFactory.hpp"
#include "platform/sound/SoundSystem.hpp"
#include "platform/vector/ClipLibrary.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorAlert.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// The sound catalogue, in the order the objects are made.
struct MusicEntry {
    std::shared_ptr<kit::BMusic>* field;
    const char* sound;
};
struct EffectEntry {
    std::shared_ptr<kit::BSound>* field;
    const char* sound;
    // Volume set right after creation; 1 is the object's own default.
    double volume;
};

// A template flag of the stored record: a missing field, or one that is not a Boolean, reads as
// false; faulty is set for the latter.
bool readFlag(const nlohmann::json& record, const char* field, std::ostream& trace, bool& faulty)
{
    const auto it = record.find(field);
    if (it == record.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        trace << "registro \"" << Main::RECORD_NAME << "\": el campo \"" << field
              << "\" no es un booleano; se lee como false\n";
        faulty = true;
        return false;
    }
    return it->get<bool>();
}

// The continue point of the stored record: a missing field reads as 0; one that is not a stage
// the menu can continue from (0, 2 or 3) reads as 0 too, since no stage could be built from it,
// and sets faulty.
int readContinuePoint(const nlohmann::json& record, std::ostream& trace, bool& faulty)
{
    const auto it = record.find("guardadoEscenario");
    if (it == record.end()) {
        return 0;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<long long>();
        if (value == 0 || value == 2 || value == 3) {
            return static_cast<int>(value);
        }
    }
    trace << "registro \"" << Main::RECORD_NAME << "\": el campo \"guardadoEscenario\" vale " << it->dump()
          << ", que no es 0, 2 ni 3; se lee como 0\n";
    faulty = true;
    return 0;
}

} // namespace

std::shared_ptr<Main> Main::create(Setup setup)
{
    auto main = std::make_shared<Main>(Key{}, std::move(setup));
    main->startUp();
    return main;
}

Main::Main(Key, Setup setup)
    : _runtime(setup.runtime), _device(std::move(setup.device)), _layer(std::move(setup.layer)),
      _assets(std::move(setup.assets)), _alert(std::move(setup.alert)), _trace(setup.trace)
{
    if (!_layer) {
        throw std::invalid_argument("Main: no se ha dado la capa vectorial");
    }
    if (!_alert) {
        _alert = _layer->alertPtr();
    }
    if (_trace == nullptr) {
        _trace = &std::cerr;
    }
}

Main::~Main() = default;

void Main::hookUpPlatform()
{
    // What the game and the kit reach of the platform, handed over before anything of theirs runs.
    Global::runtime = &_runtime;
    Global::device = &_device;
    Assets::setAssetFolder(_assets);
    kit::bfCrypt::setDefaultKeys(_device.settings.defaultKey(), _device.settings.defaultSubKey());
    // The dispatcher keeps its clock shared; the runtime owns this one and outlives the game
    // (dispose hands the clock back before the runtime goes).
    kit::MessageDispatcher::setClock(
        std::shared_ptr<const platform::Clock>(std::shared_ptr<const platform::Clock>{}, &_runtime.clock()));
    kit::BUtils::setLinkOpener(_device.links);
    kit::Mute::setup(_device.extensions, *_device.os, _device.sound, _assets / "sounds" / "sndSilencio.ogg",
                     *_trace);
}

void Main::startUp()
{
    hookUpPlatform();
    const std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
    platform::vector::Stage& stage = _layer->stage();

    kit::Mute::Enable(kit::Mute::SOLO_AMBIENT_SOUND);
    _device.keepAwake->keepAwake(true);
    // The vector stage is in the window's own pixels with its origin at the top-left: unscaled and
    // aligned as the game wants it. Stage quality, touch mode and the GPU layer's switches have
    // nothing to set on this platform.
    _deactivateId = stage.addEventListener(platform::Event::DEACTIVATE, [weak](platform::Event& event) {
        if (auto self = weak.lock()) {
            self->deactivate(event);
        }
    });

    Global::main = weak;
    Global::stage = _layer->stagePtr();
    stage.addChildAt(shared_from_this(), 0);

    // The long side is the width, whatever the window's shape at launch.
    const double w = stage.stageWidth();
    const double h = stage.stageHeight();
    Global::resolution = {std::max(w, h), std::min(w, h)};

    Global::setLowIphone();
    Global::setLineasIpad();

    // The device's analytics client is the file-backed one, already made under the settings'
    // account.
    Global::gaId = _device.settings.gaId();
    Global::tracker = _device.analytics;

    _activateId =
        _runtime.application().addEventListener(platform::Event::ACTIVATE, [weak](platform::Event& event) {
            if (auto self = weak.lock()) {
                self->handleActivate(event);
            }
        });
    // Registered before anything else listens to the stage's keys, so it runs first.
    _keyDownId = stage.addEventListener<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN,
                                                                 [weak](platform::KeyboardEvent& event) {
                                                                     if (auto self = weak.lock()) {
                                                                         self->onKeyDown(event);
                                                                     }
                                                                 });

    addSounds();
    loadUserData();

    // The GPU layer's logical stage is the runtime's 800 × 600 stage, stretched to the window;
    // GameRoot shows the menu as it joins it.
    _starling = GameRoot::create();
    _runtime.stage().addChild(_starling);
}

void Main::addSounds()
{
    kit::BAudioManager::init();
    const MusicEntry music[] = {
        {&Global::sMusica1, "sndMusica1"},
        {&Global::sMusica2, "sndMusica2"},
        {&Global::sMusica3, "sndMusica3"},
    };
    const EffectEntry effects[] = {
        {&Global::sSaltar, "sndSalto", 1.0},        {&Global::sGolpe, "sndGolpe", 1.4},
        {&Global::sCaer, "sndCaer", 1.4},           {&Global::sGanar, "sndGanar", 1.4},
        {&Global::sMorir, "sndMuerteEnemigo", 1.0}, {&Global::sGrito1, "sndGrito1", 1.4},
        {&Global::sGrito2, "sndGrito5", 1.4},       {&Global::sMoneda, "sndBien", 1.2},
        {&Global::sFinBien, "sndFin", 1.0},         {&Global::sFinMal, "sndGameover", 0.75},
        {&Global::sCorazon, "sndVida", 1.0},        {&Global::sRayo, "sndRayo", 0.8},
        {&Global::sLuz1, "sndLuz1", 0.8},           {&Global::sNubrika, "sndNubrika", 1.0},
    };
    const auto file = [this](const char* name) { return _assets / "sounds" / (std::string(name) + ".ogg"); };
    // The tracks are decoded as they play: decoded at once, the three of them would hold the first
    // menu frame back by a quarter of a second and take 37 MiB.
    for (const auto& entry : music) {
        *entry.field = std::make_shared<kit::BMusic>(_device.sound->loadStreamed(file(entry.sound)));
    }
    for (const auto& entry : effects) {
        *entry.field = kit::BSound::create(_device.sound->load(file(entry.sound)));
        if (entry.volume != 1.0) {
            (*entry.field)->setVolume(entry.volume);
        }
    }
}

void Main::loadUserData()
{
    kit::BCookie::init(*_device.records, std::string(RECORD_NAME), "", *_trace);
    const auto stored = kit::BCookie::load();
    // A record read otherwise than it was meant is written over at the next save: a copy of it
    // is kept first.
    if (!stored || !stored->is_object()) {
        if (stored) {
            *_trace << "registro \"" << RECORD_NAME << "\": no es un objeto; se empieza uno nuevo\n";
            kit::BCookie::keepCopy("the record is no object");
        }
        Global::plantilla1 = false;
        Global::plantilla2 = false;
        Global::plantilla3 = false;
        saveUserData();
        return;
    }
    bool faulty = false;
    Global::plantilla1 = readFlag(*stored, "plantilla1", *_trace, faulty);
    Global::plantilla2 = readFlag(*stored, "plantilla2", *_trace, faulty);
    Global::plantilla3 = readFlag(*stored, "plantilla3", *_trace, faulty);
    Global::guardadoEscenario = readContinuePoint(*stored, *_trace, faulty);
    if (faulty) {
        kit::BCookie::keepCopy("fields of the record were read as unset");
    }
}

void Main::saveUserData()
{
    nlohmann::json record = nlohmann::json::object();
    record["plantilla1"] = Global::plantilla1;
    record["plantilla2"] = Global::plantilla2;
    record["plantilla3"] = Global::plantilla3;
    record["guardadoEscenario"] = Global::guardadoEscenario;
    kit::BCookie::save(record);
}

void Main::alert(const std::string& message, const std::string& title, const std::string& closeLabel,
                 const std::vector<std::string>& otherLabels,
                 std::function<void(platform::AlertEvent&)> closeHandler, bool cancelable, int /*theme*/)
{
    if (!_alert->available()) {
        return;
    }
    platform::AlertRequest request;
    request.message = message;
    request.title = title;
    request.closeLabel = closeLabel;
    request.otherLabels = otherLabels;
    request.cancelable = cancelable;
    _alert->show(std::move(request), std::move(closeHandler));
}

bool Main::alertAvailable() const
{
    return _alert->available();
}

void Main::onKeyDown(platform::KeyboardEvent& event)
{
    if (event.keyCode() != platform::Keyboard::BACK) {
        return;
    }
    // The back key never leaves the app by itself; only the main menu's exit does.
    event.preventDefault();
    switch (Global::currentEstado) {
    case Global::MENU:
        _device.exit->requestExit();
        _alert->dispose();
        break;
    case Global::INSTRUCCIONES:
        if (auto menu = Global::menu.lock()) {
            menu->quitarInsrtucciones();
            menu->mostrarMenu();
        }
        break;
    case Global::PLANTILLAS:
        if (auto menu = Global::menu.lock()) {
            menu->quitarPlantillas();
            menu->mostrarMenu();
        }
        break;
    case Global::JUGANDO:
        if (auto scene = Global::juegoScene.lock()) {
            scene->ponerPausa();
        }
        break;
    case Global::PAUSE:
        if (auto pausa = Global::pausa.lock()) {
            pausa->irMenu();
        }
        break;
    case Global::GAME_OVER:
        if (auto gameOver = Global::gameOver.lock()) {
            gameOver->irMenu();
        }
        // The play scene would otherwise take the same press as a start key.
        event.stopImmediatePropagation();
        break;
    case Global::FIN_PANTALLA:
        if (auto fin = Global::finPantalla.lock()) {
            fin->irMenu();
        }
        event.stopImmediatePropagation();
        break;
    default:
        // Stage 1's start overlay and intro bubble belong to the play scene's own key handler; a
        // run that is starting (0) or a template being saved (-1) take no key.
        break;
    }
}

void Main::deactivate(platform::Event& /*event*/)
{
    try {
        if (Global::currentEstado == Global::JUGANDO) {
            if (auto scene = Global::juegoScene.lock()) {
                scene->ponerPausa();
            }
        }
        kit::BAudioManager::setMute(true);
    } catch (...) {
        // Losing the focus must never stop the app.
    }
}

void Main::handleActivate(platform::Event& /*event*/)
{
    _device.keepAwake->keepAwake(true);
    try {
        kit::Mute::Enable(kit::Mute::SOLO_AMBIENT_SOUND);
        kit::BAudioManager::setMute(false);
    } catch (...) {
        // Coming back to the foreground must never stop the app.
    }
}

std::vector<std::string> Main::bannerPages() const
{
    std::vector<std::string> pages;
    for (const std::string* base : {&_device.settings.bannerBase1(), &_device.settings.bannerBase2()}) {
        for (const char* word : {"ipad", "iphone"}) {
            pages.push_back(*base + std::string(BANNER_PATH) + word + std::string(BANNER_TAIL));
        }
    }
    return pages;
}

void Main::iniBanner()
{
    finBanner();
    const char* word = Global::isIpad ? "ipad" : (Global::isIphone ? "iphone" : "");
    url = _device.settings.bannerBase1() + std::string(BANNER_PATH) + word + std::string(BANNER_TAIL);
    try {
        if (!_device.webViews || !_device.webViews->available()) {
            return;
        }
        std::shared_ptr<platform::WebView> view = _device.webViews->create();
        if (!view) {
            return;
        }
        webView = view;
        const std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
        const auto onLocation = [weak](platform::WebLocationEvent& event) {
            if (auto self = weak.lock()) {
                self->onShowBanner(event);
            }
        };
        view->addLocationListener(platform::WebLocationEvent::Kind::Changing, onLocation);
        view->addLocationListener(platform::WebLocationEvent::Kind::Changed, onLocation);
        view->addErrorListener([weak](const std::string& message) {
            if (auto self = weak.lock()) {
                self->finBanner(message);
            }
        });
        // Hidden until the banner page has loaded.
        if (view->onStage()) {
            view->removeFromStage();
        }
        const double x = Global::resolution.x;
        const double y = Global::resolution.y;
        platform::WebViewport viewport;
        if (Global::isIpad) {
            viewport = {static_cast<int>(x / 2 - 384), static_cast<int>(y - 60), 768, 60};
        } else {
            viewport = {static_cast<int>(x / 2 - 160), static_cast<int>(y - 50), 320, 50};
        }
        view->setViewport(viewport);
        view->loadUrl(url);
    } catch (...) {
        // The banner simply stays absent.
    }
}

void Main::finBanner(std::string_view /*error*/)
{
    _closedView.reset();
    if (!webView) {
        return;
    }
    std::shared_ptr<platform::WebView> view = std::move(webView);
    webView.reset();
    view->removeFromStage();
    view->dispose();
    _closedView = std::move(view);
}

void Main::onShowBanner(platform::WebLocationEvent& event)
{
    const std::vector<std::string> pages = bannerPages();
    if (std::find(pages.begin(), pages.end(), event.location()) != pages.end()) {
        if (webView && !webView->onStage()) {
            webView->addToStage();
        }
        return;
    }
    // Anything the player follows in the banner opens in the system browser, never in the banner.
    kit::BUtils::openLink(event.location());
    event.preventDefault();
    event.stopImmediatePropagation();
}

platform::vector::ClipLibrary& Main::library()
{
    return _layer->library();
}

platform::vector::ClipLibrary& Main::clips(std::string_view forWhat)
{
    const auto main = Global::main.lock();
    if (!main) {
        throw std::logic_error(std::string(forWhat) + ": no hay Main; la aplicación debe arrancar antes");
    }
    return main->library();
}

std::shared_ptr<platform::vector::MovieClip> Main::createClip(std::string_view name)
{
    return clips(name).create(name);
}

void Main::dispose()
{
    if (_disposed) {
        return;
    }
    _disposed = true;
    finBanner();
    _closedView.reset();
    platform::vector::Stage& stage = _layer->stage();
    stage.removeEventListener(_keyDownId);
    stage.removeEventListener(_deactivateId);
    _runtime.application().removeEventListener(_activateId);
    if (_starling) {
        if (_starling->mCurrentScene || _starling->switching()) {
            _starling->showScene(nullptr);
        }
        _starling->removeFromParent(true);
    }
    kit::BAudioManager::init();
    Assets::disposeAll();
    removeFromParent();
    kit::Mute::dispose();
    kit::BCookie::dispose();
    kit::IAManager::dispose();
    kit::MessageDispatcher::setClock(nullptr);
    kit::BUtils::setLinkOpener(nullptr);
    Global::reset();
}

} // namespace game
