/*
 * Prepares the global state a game test needs, shows one play scene at a time on the headless
 * stage and feeds it the elapsed time of each frame. The constructor fills Global from the
 * harness, the sound double and the tracker that the fixture owns, and the destructor clears it
 * again while those still exist. show, dispose and the destructor share _shown, which is null when
 * no scene is up.
 */
#include "game/support/GameFixture.hpp"

#include "doubles/services/RecordingAnalyticsTracker.hpp"
#include "doubles/sound/ManualSound.hpp"
#include "doubles/sound/ManualSoundChannel.hpp"
#include "doubles/sound/ManualSoundSystem.hpp"
#include "game/Assets.hpp"
#include "game/Global.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "kit/utils/Random/BRandom.hpp"
#include "platform/core/Event.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace game::test {

GameFixture::GameFixture(int width, int height)
    : _harness(std::make_unique<platform::test::HeadlessHarness>(width, height)),
      _sounds(platform::ManualSoundSystem::create(64)),
      _tracker(std::make_shared<platform::RecordingAnalyticsTracker>())
{
    // Comes before the assignments below, which it would otherwise wipe out.
    Global::reset();
    Global::runtime = &_harness->runtime();
    Global::resolution = {static_cast<double>(width), static_cast<double>(height)};
    Global::tracker = _tracker;
    const char* assets = std::getenv("TOVI_ASSETS");
    Assets::setAssetFolder(assets != nullptr ? assets : "assets");
    Assets::disposeAll();
    Assets::setContentScaleFactor(1.0);
    // A fixed seed gives each test the same random draws on every run.
    kit::BRandom::seed(20240601);
    JuegoScene::_puntos = 0;

    kit::BAudioManager::init();
    // Every sound is loaded from _sounds, whose channels timesPlayed later counts.
    auto music = [this](const char* name) { return std::make_shared<kit::BMusic>(_sounds->load(name)); };
    auto effect = [this](const char* name) { return kit::BSound::create(_sounds->load(name)); };
    Global::sMusica1 = music("sndMusica1");
    Global::sMusica2 = music("sndMusica2");
    Global::sMusica3 = music("sndMusica3");
    Global::sSaltar = effect("sndSalto");
    Global::sGolpe = effect("sndGolpe");
    Global::sCaer = effect("sndCaer");
    Global::sGanar = effect("sndGanar");
    Global::sMorir = effect("sndMuerteEnemigo");
    Global::sGrito1 = effect("sndGrito1");
    Global::sGrito2 = effect("sndGrito5");
    Global::sMoneda = effect("sndBien");
    Global::sFinBien = effect("sndFin");
    Global::sFinMal = effect("sndGameover");
    Global::sCorazon = effect("sndVida");
    Global::sRayo = effect("sndRayo");
    Global::sLuz1 = effect("sndLuz1");
    Global::sNubrika = effect("sndNubrika");
}

GameFixture::~GameFixture()
{
    // The scene goes first, while the sounds and runtime it may use are still in Global. The
    // members are destroyed only after this body, so Global is reset before the harness it points
    // to is gone.
    dispose();
    Assets::disposeAll();
    kit::BAudioManager::init();
    Global::reset();
}

void GameFixture::show(const std::shared_ptr<JuegoScene>& scene)
{
    auto& stage = _harness->stage();
    // As GameRoot does on a switch: the scene shown before is torn down and gets no more frames.
    dispose();
    // Registered once for the fixture's life. The listener reads _shown at each frame, so a new
    // scene needs no new listener, and a second one would update the scene twice per frame.
    if (!_listening) {
        _listening = true;
        stage.addEventListener<platform::EnterFrameEvent>(platform::Event::ENTER_FRAME,
                                                          [this](platform::EnterFrameEvent& e) {
                                                              if (_shown) {
                                                                  _shown->update(e.passedTime());
                                                              }
                                                          });
    }
    _shown = scene;
    stage.addChild(scene);
}

void GameFixture::dispose()
{
    // Makes repeated calls harmless: after the first one _shown is null, so the destructor can
    // call this whether or not a test already did.
    if (_shown) {
        _shown->disposeScene();
        _shown->removeFromParent(true);
        _shown.reset();
    }
}

std::shared_ptr<JuegoScene> GameFixture::buildStage(int stage)
{
    // Set before the scene is created and built, so both steps find the right stage number; init
    // then runs with the scene already on the stage.
    Global::numPantalla = stage;
    auto scene = JuegoScene::create();
    show(scene);
    scene->init();
    return scene;
}

std::string GameFixture::screenshotPath(const std::string& name)
{
    const char* chosen = std::getenv("TOVI_SCREENSHOTS");
    const std::filesystem::path folder =
        chosen != nullptr ? chosen : std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

int GameFixture::timesPlayed(const std::shared_ptr<kit::BSound>& effect) const
{
    // Works for effects made over _sounds, as the constructor's are. Channels are matched by file,
    // so two effects sharing a file would be counted together.
    const auto* sound = dynamic_cast<const platform::ManualSound*>(effect->sound().get());
    const auto& channels = _sounds->channels();
    return static_cast<int>(std::count_if(channels.begin(), channels.end(), [&](const auto& channel) {
        return channel->file() == sound->file();
    }));
}

} // namespace game::test
