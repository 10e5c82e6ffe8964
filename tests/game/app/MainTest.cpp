/*
 * Checks the app object from launch to disposal: the stored record, the device and sound set-up,
 * the back key, loss of focus, alerts and clean-up. Record tests write a file before start() and
 * then compare the globals, the file and the copies kept beside it. Input tests set or reach a
 * screen state, send an event, and look at Global::currentEstado and at what later listeners saw.
 * Changes to the doubles must come before start(), because Main receives its services there.
 */
#include "game/Main.hpp"

#include "doubles/services/FixedOsInfo.hpp"
#include "doubles/services/RecordingAlert.hpp"
#include "doubles/services/RecordingExitRequest.hpp"
#include "doubles/services/RecordingKeepAwake.hpp"
#include "doubles/sound/ManualSound.hpp"
#include "game/GameRoot.hpp"
#include "game/Global.hpp"
#include "game/app/AppFixture.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/screens/FinNivel.hpp"
#include "game/screens/GameOver.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Pausa.hpp"
#include "kit/BFTiles/BFTile.hpp"
#include "kit/BFTiles/TileMap.hpp"
#include "kit/utils/Audio/BAudioManager.hpp"
#include "kit/utils/Audio/BMusic.hpp"
#include "kit/utils/Audio/BSound.hpp"
#include "kit/utils/Cookies/BCookie.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/RuntimeExitRequest.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Texture.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

using platform::Keyboard;

class MainTest : public AppFixture {
protected:
    using AppFixture::AppFixture;

    // The fixture gives the doubles this same records folder, so a file written here is the one
    // the app reads.
    std::filesystem::path recordFile() const { return _dir.path() / "records" / "zado_rizazevi_1_1.json"; }
    // The record as the store keeps it: its slot "info".
    nlohmann::json stored() const
    {
        // at() throws when the slot is missing, so the test fails with an error instead of
        // comparing an empty value.
        std::ifstream in(recordFile());
        return nlohmann::json::parse(in).at("info");
    }
    // The copies of the record kept beside it.
    std::vector<std::filesystem::path> keptCopies() const
    {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(recordFile().parent_path())) {
            // rfind with position 0 can only match at the start, so this is a prefix test: the
            // record itself and unrelated files are left out.
            if (entry.path().filename().string().rfind(recordFile().filename().string() + ".corrupt-", 0) ==
                0) {
                copies.push_back(entry.path());
            }
        }
        return copies;
    }
    // Writes a record as an earlier launch would have left it. It must run before start(), which
    // reads the file, and it creates the folder since nothing has stored there yet.
    void storeBefore(const nlohmann::json& info) const
    {
        std::filesystem::create_directories(recordFile().parent_path());
        // The stream is a temporary and closes at the end of the statement, so the whole text is
        // on disk before the app opens it.
        std::ofstream(recordFile()) << nlohmann::json{{"info", info}}.dump();
    }
};

TEST_F(MainTest, FirstLaunchWritesAFreshRecordAndPlayStartsStageOne)
{
    // Makes sure that the record found later was written by this start.
    ASSERT_FALSE(std::filesystem::exists(recordFile()));
    start();
    const nlohmann::json expected = {
        {"plantilla1", false}, {"plantilla2", false}, {"plantilla3", false}, {"guardadoEscenario", 0}};
    // JSON objects compare by their keys and values, so the order of fields in the file does not
    // matter.
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(Global::currentEstado, Global::MENU);

    click(menuClip("botones.btnJugar"));
    EXPECT_EQ(Global::currentEstado, 0) << "a run is starting";
    // The box may be absent from the frame shown, which gives a null clip, or present but
    // invisible. Both count as not shown.
    EXPECT_FALSE(menuClip("continuar") && menuClip("continuar")->visible()) << "no continue box";
    step();
    ASSERT_TRUE(root().mCurrentScene);
    EXPECT_EQ(Global::numPantalla, 1);
}

// One stored record, the values the globals must have after reading it, and whether it counts as
// faulty. The name becomes part of the test's name.
struct StoredCase {
    const char* name;
    nlohmann::json info;
    bool p1, p2, p3;
    int continuePoint;
    // Whether the fault is reported (by the field's name), and a copy of the file kept.
    bool reported;
};

class MainRecordTest : public MainTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(MainRecordTest, AStoredRecordIsReadFieldByField)
{
    const StoredCase& c = GetParam();
    storeBefore(c.info);
    start();
    EXPECT_EQ(Global::plantilla1, c.p1);
    EXPECT_EQ(Global::plantilla2, c.p2);
    EXPECT_EQ(Global::plantilla3, c.p3);
    EXPECT_EQ(Global::guardadoEscenario, c.continuePoint);
    // The file must still hold exactly what was stored, with missing fields still missing and
    // wrong ones still wrong.
    EXPECT_EQ(stored(), c.info) << "reading never rewrites a stored record";
    // The comparison works both ways: a faulty record must be traced and a good one must not. The
    // trace is printed on failure.
    EXPECT_EQ(_trace.str().find("registro") != std::string::npos, c.reported) << _trace.str();
    // The next save writes the fields over: a faulty record is kept as it was.
    const auto copies = keptCopies();
    // ASSERT is needed here, because copies[0] below would be out of range if no copy had been
    // kept.
    ASSERT_EQ(copies.size(), c.reported ? 1U : 0U) << _trace.str();
    if (c.reported) {
        std::ifstream in(copies[0]);
        EXPECT_EQ(nlohmann::json::parse(in).at("info"), c.info);
        // The trace must name the copy's path, so that whoever reads it can find the old record.
        EXPECT_NE(_trace.str().find(copies[0].string()), std::string::npos) << _trace.str();
    }
}

// Each field is judged by itself. In AFlagOfTextAndAStageTooFar the text flag reads as false and
// stage 7 as 0, yet plantilla3 keeps its stored true. Missing fields are no fault, so OnlyOneFlag
// is neither reported nor copied.
INSTANTIATE_TEST_SUITE_P(
    Records, MainRecordTest,
    ::testing::Values(
        StoredCase{
            "Complete",
            {{"plantilla1", true}, {"plantilla2", true}, {"plantilla3", false}, {"guardadoEscenario", 3}},
            true,
            true,
            false,
            3,
            false},
        // Missing fields read as false and 0.
        StoredCase{"OnlyOneFlag", {{"plantilla2", true}}, false, true, false, 0, false},
        StoredCase{"OnlyTheContinuePoint", nlohmann::json::object({{"guardadoEscenario", 2}}), false, false,
                   false, 2, false},
        // A field of the wrong kind, or a continue point that no stage answers to, reads as unset.
        StoredCase{"AFlagOfTextAndAStageTooFar",
                   {{"plantilla1", "si"}, {"plantilla3", true}, {"guardadoEscenario", 7}},
                   false,
                   false,
                   true,
                   0,
                   true},
        StoredCase{"AContinuePointOfText",
                   {{"plantilla1", true}, {"guardadoEscenario", "3"}},
                   true,
                   false,
                   false,
                   0,
                   true}),
    [](const ::testing::TestParamInfo<StoredCase>& p) { return std::string(p.param.name); });

class MainScreenTest : public MainTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam() can be used this early because the test framework sets the parameter before it
    // constructs the fixture.
    MainScreenTest() : MainTest(GetParam().first, GetParam().second) {}
};

TEST_P(MainScreenTest, TheResolutionTakesTheLongSideAsWidth)
{
    start();
    // A window of 600 by 1024 and one of 1024 by 600 must both give 1024 by 600. This ordering
    // belongs to start-up; a later resize is stored as reported.
    EXPECT_EQ(Global::resolution.x, 1024);
    EXPECT_EQ(Global::resolution.y, 600);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainScreenTest,
                         ::testing::Values(std::pair{600, 1024}, std::pair{1024, 600}), [](const auto& p) {
                             // Names the cases 600x1024 and 1024x600. Test names must be unique
                             // and may hold only letters, digits and underscores.
                             return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

TEST_F(MainTest, StartUpSetsUpTheDeviceAndTheSoundsInTheirTable)
{
    _doubles.os = std::make_shared<platform::FixedOsInfo>("iPhone2,1 iOS 6");
    start();
    EXPECT_TRUE(_doubles.keepAwake->awake());
    EXPECT_TRUE(Global::isIphone);
    EXPECT_FALSE(Global::suavizado);
    // The analytics id comes from the device's settings, so it is compared with the double's value
    // and not with a fixed text.
    EXPECT_EQ(Global::gaId, _doubles.settings.gaId());
    EXPECT_EQ(takePages(), (std::vector<std::string>{"HOME/IOS"}))
        << "the menu's page view goes to the device";
    EXPECT_EQ(Global::main.lock(), _main);
    // The position matters for the key tests too: Main must have joined the stage by the end of
    // start-up.
    EXPECT_EQ(_layer->stage().getChildAt(0), _main) << "Main is the vector stage's first child";

    // The sound catalogue: each effect's embedded sound and its volume at start.
    struct Effect {
        // Points at the global itself, so the table refers to the sound in use and takes no share
        // in owning it.
        const std::shared_ptr<kit::BSound>* sound;
        const char* file;
        // Compared with the sound's own volume; values such as 1.4 show that volumes above 1 are
        // kept and not cut.
        double volume;
    };
    const Effect effects[] = {
        {&Global::sSaltar, "sndSalto", 1.0},        {&Global::sGolpe, "sndGolpe", 1.4},
        {&Global::sCaer, "sndCaer", 1.4},           {&Global::sGanar, "sndGanar", 1.4},
        {&Global::sMorir, "sndMuerteEnemigo", 1.0}, {&Global::sGrito1, "sndGrito1", 1.4},
        {&Global::sGrito2, "sndGrito5", 1.4},       {&Global::sMoneda, "sndBien", 1.2},
        {&Global::sFinBien, "sndFin", 1.0},         {&Global::sFinMal, "sndGameover", 0.75},
        {&Global::sCorazon, "sndVida", 1.0},        {&Global::sRayo, "sndRayo", 0.8},
        {&Global::sLuz1, "sndLuz1", 0.8},           {&Global::sNubrika, "sndNubrika", 1.0},
    };
    const auto file = [](const std::shared_ptr<platform::Sound>& sound) {
        // Casting to a reference throws if the sound is not the test double, so a real sound
        // cannot pass unnoticed. Only the file name is kept, which leaves the assets folder out of
        // the comparison.
        return std::filesystem::path(dynamic_cast<const platform::ManualSound&>(*sound).file())
            .filename()
            .string();
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.file);
        // A missing sound ends the test here, before it is dereferenced; the scoped trace tells
        // which entry it was.
        ASSERT_TRUE(*e.sound);
        EXPECT_EQ(file((*e.sound)->sound()), std::string(e.file) + ".ogg");
        EXPECT_DOUBLE_EQ((*e.sound)->volume(), e.volume);
    }
    struct Track {
        const std::shared_ptr<kit::BMusic>* music;
        const char* file;
    };
    for (const Track& t : {Track{&Global::sMusica1, "sndMusica1"}, Track{&Global::sMusica2, "sndMusica2"},
                           Track{&Global::sMusica3, "sndMusica3"}}) {
        ASSERT_TRUE(*t.music);
        EXPECT_EQ(file((*t.music)->music()), std::string(t.file) + ".ogg");
    }
    EXPECT_EQ(kit::BAudioManager::CurrentMusic(), Global::sMusica1) << "the menu music plays";
    EXPECT_DOUBLE_EQ(Global::sMusica1->volume(), Global::VOLUMEN_MUSICA1);
    // Only the menu's track has its own volume at this point; the second one still has the full
    // 1.0.
    EXPECT_DOUBLE_EQ(Global::sMusica2->volume(), 1.0);
}

// The device flags reach the stage map's tile atlas: on an iPad every tile shows its cell less a
// point on each side, elsewhere the whole 32 × 32 cell.
struct TileCase {
    const char* os;
    double side;
};

// The test framework finds this function by its name and argument type, and prints the OS text in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const TileCase& c, std::ostream* os)
{
    *os << c.os;
}

class MainTileTest : public MainTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(MainTileTest, StageTilesAreCutByTheDevice)
{
    // The flags are worked out from this text during start-up, so it must be in place before
    // start() and before the stage cuts its tiles.
    _doubles.os = std::make_shared<platform::FixedOsInfo>(GetParam().os);
    start();
    playStage(1);
    const auto scene = Global::juegoScene.lock();
    ASSERT_TRUE(scene);
    int tiles = 0;
    int wrong = 0;
    // The lambda calls itself through the captured visit, which needs a named type; with auto it
    // could not refer to itself.
    const std::function<void(const platform::DisplayObject&)> visit = [&](const platform::DisplayObject& o) {
        // Tiles that carry no image have no texture to measure and are not counted.
        if (const auto* tile = dynamic_cast<const kit::BFTile*>(&o); tile && tile->image()) {
            ++tiles;
            const auto& texture = *tile->image()->texture();
            // A tile adds 1 if either side differs, so one that is wrong on both sides still
            // counts once and the total stays within the number of tiles.
            wrong += texture.width() != GetParam().side || texture.height() != GetParam().side ? 1 : 0;
        }
        // Checked for tiles as well, so tiles nested inside other objects are reached too.
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&o)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                visit(*container->getChildAt(i));
            }
        }
    };
    visit(*scene->mapa);
    // Without this, a map with no tiles at all would pass, since it would also have 0 wrong ones.
    EXPECT_GT(tiles, 100);
    EXPECT_EQ(wrong, 0) << "of " << tiles << " tiles";
}

std::string deviceName(const ::testing::TestParamInfo<TileCase>& param)
{
    // 30 is the 32-point cell less one point on each of two sides. The value is exact in a double,
    // so == is enough to tell the cases apart.
    return param.param.side == 30.0 ? "Ipad" : "Desktop";
}

INSTANTIATE_TEST_SUITE_P(Devices, MainTileTest,
                         ::testing::Values(TileCase{"iPad4,1 iPadOS 16", 30.0},
                                           TileCase{"Linux 6.1.0 x86_64", 32.0}),
                         deviceName);

// One back-key press in each screen state: what Main does, and whether the listeners after it
// still see the press.
TEST_F(MainTest, TheBackKeyActsByTheScreenState)
{
    start();
    int seenAfterMain = 0;
    // Added after start(), so it comes after Main's own listener on this stage. It counts a press
    // only if Main lets the event go on.
    _layer->stage().addEventListener<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN,
                                                              [&](platform::KeyboardEvent& e) {
                                                                  if (e.keyCode() == Keyboard::BACK) {
                                                                      ++seenAfterMain;
                                                                  }
                                                              });
    struct Case {
        // state is set directly before the press, stateAfter is what it must be afterwards, and
        // seen tells whether the press goes on past Main.
        int state;
        int stateAfter;
        bool seen;
    };
    // States that only the play scene or nobody handles.
    for (const Case& c :
         {Case{Global::INSTRUCCIONES_1, Global::INSTRUCCIONES_1, true},
          Case{Global::INSTRUCCIONES_2, Global::INSTRUCCIONES_2, true},
          Case{Global::BOCADILLO, Global::BOCADILLO, true}, Case{0, 0, true}, Case{-1, -1, true}}) {
        SCOPED_TRACE(c.state);
        seenAfterMain = 0;
        // The state is written straight into Global with the menu still on screen, which tests
        // Main's choice by state alone without reaching each screen.
        Global::currentEstado = c.state;
        press(Keyboard::BACK);
        EXPECT_EQ(Global::currentEstado, c.stateAfter);
        EXPECT_EQ(seenAfterMain, 1);
        // Neither way of leaving may be used: no request to the exit service and no exit of the
        // runtime.
        EXPECT_EQ(_doubles.exit->requests(), 0);
        EXPECT_FALSE(_harness.runtime().exitRequested()) << "the back key's own action is always suppressed";
    }

    // The menu's pages go back to the main page.
    Global::currentEstado = Global::MENU;
    // The clicks need the menu's own state, which the lines above restored after the loop had left
    // it at -1.
    click(menuClip("botones.btnInstrucciones"));
    ASSERT_EQ(Global::currentEstado, Global::INSTRUCCIONES);
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    // The label is checked as well as the state, since the menu clip itself must have gone back to
    // its main page.
    EXPECT_EQ(menu().currentLabel(), "menu");
    click(menuClip("botones.btnExtras"));
    ASSERT_EQ(Global::currentEstado, Global::PLANTILLAS);
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    EXPECT_EQ(menu().currentLabel(), "menu");

    // On the main page the app exits, and the alert's resources go.
    seenAfterMain = 0;
    press(Keyboard::BACK);
    // The recording double only counts the request and ends nothing, so the test can go on and
    // look at the rest.
    EXPECT_EQ(_doubles.exit->requests(), 1);
    EXPECT_EQ(_alert->disposals(), 1);
    // Exiting does not stop the event; later listeners still get this press.
    EXPECT_EQ(seenAfterMain, 1);
}

TEST_F(MainTest, TheBackKeyOnTheMainMenuEndsTheFrameLoop)
{
    // Swaps the counting double for the service that acts on the runtime, so the test covers the
    // way from the key to the end of the loop.
    start([this](platform::Device& device) {
        device.exit = std::make_shared<platform::RuntimeExitRequest>(_harness.runtime());
    });
    click(menuClip("botones.btnInstrucciones"));
    press(Keyboard::BACK);
    // The first press only goes back from the instructions to the main page. The second, made on
    // the main page, asks to exit.
    EXPECT_FALSE(_harness.runtime().exitRequested());
    press(Keyboard::BACK);
    EXPECT_TRUE(_harness.runtime().exitRequested());
}

TEST_F(MainTest, TheBackKeyPausesPlayAndLeavesTheOverlaysForTheMenu)
{
    start();
    int seenAfterMain = 0;
    // As it is added after start(), this listener runs behind Main's and shows which presses Main
    // lets through.
    _layer->stage().addEventListener<platform::KeyboardEvent>(
        platform::KeyboardEvent::KEY_DOWN,
        [&](platform::KeyboardEvent& e) { seenAfterMain += e.keyCode() == Keyboard::BACK ? 1 : 0; });

    // Stage 2 is in play as soon as it is built, whereas stage 1 would wait in INSTRUCCIONES_1 for
    // a key.
    playStage(2);
    auto scene = Global::juegoScene.lock();
    ASSERT_TRUE(scene);
    scene->pausaScreen = std::make_shared<Pausa>(*scene);
    ASSERT_EQ(Global::currentEstado, Global::JUGANDO);
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    // The scene's own flag must agree with the global state, or the game would go on under the
    // pause.
    EXPECT_TRUE(scene->pausa);
    // The overlay the scene's pause shows.
    scene->pausaScreen->addToScene();
    press(Keyboard::BACK);
    EXPECT_EQ(Global::currentEstado, Global::MENU) << "from the pause to the menu";
    EXPECT_FALSE(root().mCurrentScene);
    // The pause stopped the juggler that the whole app shares. Leaving by the menu must start it
    // again, or later animations would stand still.
    EXPECT_FALSE(Global::juggler().isPaused());
    // Both presses went on past Main: the one that paused and the one that left the pause.
    EXPECT_EQ(seenAfterMain, 2);

    // Game over and stage end: to the menu, and the play scene never sees the press.
    for (int overlay = 0; overlay < 2; ++overlay) {
        SCOPED_TRACE(overlay);
        playStage(2);
        // The scene from the round before is gone after the switch to the menu, so the pointer is
        // fetched again for each overlay.
        scene = Global::juegoScene.lock();
        ASSERT_TRUE(scene);
        // Shown as the scene's game over and stage end show them.
        if (overlay == 0) {
            scene->gameOver = std::make_shared<GameOver>(*scene);
            scene->gameOver->addToScene();
            // The overlay sets the state itself when it joins the scene; the test relies on that
            // and does not write it.
            ASSERT_EQ(Global::currentEstado, Global::GAME_OVER);
        } else {
            scene->finScreen = std::make_shared<FinNivel>(*scene);
            scene->finScreen->addToScene();
            ASSERT_EQ(Global::currentEstado, Global::FIN_PANTALLA);
        }
        seenAfterMain = 0;
        press(Keyboard::BACK);
        EXPECT_EQ(Global::currentEstado, Global::MENU);
        // Unlike the pause, these two overlays use the press up: the listener behind Main is not
        // called.
        EXPECT_EQ(seenAfterMain, 0);
        EXPECT_FALSE(root().mCurrentScene);
        EXPECT_EQ(menu().currentLabel(), "menu");
    }
}

TEST_F(MainTest, DeactivationPausesPlayAndMutesActivationOnlyUnmutes)
{
    start();
    // Loss and return of focus are sent as events on the runtime's application object, without any
    // real window.
    auto lose = [this] {
        _harness.runtime().application().dispatchEventWith(std::string(platform::Event::DEACTIVATE));
    };
    auto gain = [this] {
        _harness.runtime().application().dispatchEventWith(std::string(platform::Event::ACTIVATE));
    };

    // On the menu it only mutes.
    lose();
    EXPECT_TRUE(kit::BAudioManager::isMuted());
    EXPECT_EQ(Global::currentEstado, Global::MENU);
    // Start-up has already made requests, so the check looks for one more and not for a fixed
    // total.
    const int awakeBefore = _doubles.keepAwake->requests();
    gain();
    EXPECT_FALSE(kit::BAudioManager::isMuted());
    EXPECT_EQ(_doubles.keepAwake->requests(), awakeBefore + 1) << "told again to stay awake";

    // During play it pauses first; coming back leaves the pause up.
    Global::numPantalla = 3;
    menu().removeFromScene();
    root().showScene(&JuegoScene::create);
    // Two frames are needed for the scene to be built before Global::juegoScene can be locked.
    step(2);
    auto scene = Global::juegoScene.lock();
    ASSERT_EQ(Global::currentEstado, Global::JUGANDO);
    lose();
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    EXPECT_TRUE(kit::BAudioManager::isMuted());
    // Activation undoes only the mute. Resuming is left to the player, who may not be ready when
    // the window comes back.
    gain();
    EXPECT_FALSE(kit::BAudioManager::isMuted());
    EXPECT_EQ(Global::currentEstado, Global::PAUSE);
    EXPECT_TRUE(scene->pausa) << "the pause stays";
}

TEST_F(MainTest, TheAlertShowsWhatItIsGivenOnlyWhereThereIsADialog)
{
    start();
    int closes = 0;
    // The arguments after the labels are the close handler, whether the alert can be cancelled,
    // and a number that this test passes but does not check.
    _main->alert(
        "mensaje", "título", "Vale", {"Otro"}, [&](platform::AlertEvent&) { ++closes; }, true, 3);
    ASSERT_EQ(_alert->open(), 1u);
    EXPECT_EQ(_alert->request().message, "mensaje");
    EXPECT_EQ(_alert->request().title, "título");
    EXPECT_EQ(_alert->request().closeLabel, "Vale");
    EXPECT_EQ(_alert->request().otherLabels, std::vector<std::string>{"Otro"});
    EXPECT_TRUE(_alert->request().cancelable);
    EXPECT_EQ(closes, 0) << "the call returns at once";
    // Closing the recorded alert by hand plays the user's part and must call the handler exactly
    // once.
    _alert->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(MainTest, WithoutADialogTheAlertShowsNothingAndNeverCloses)
{
    // The double built with false reports that there is no dialog. It has to replace the old one
    // before start(), which passes _alert on to Main.
    _alert = std::make_shared<platform::RecordingAlert>(false);
    start();
    int closes = 0;
    _main->alert("mensaje", "", "OK", {}, [&](platform::AlertEvent&) { ++closes; });
    EXPECT_EQ(_alert->open(), 0u);
    // Some frames are run so that a close delivered later, and not within the call, would also be
    // caught.
    step(5);
    EXPECT_EQ(closes, 0);
}

TEST_F(MainTest, ARecordWithFieldsOfTheWrongKindIsReadAndACopyKept)
{
    // Read as false and 0, the fields were written over at the next save with no copy kept.
    const std::string fixture = std::string(std::getenv("TOVI_FIXTURES")) + "/records/wrong_types.json";
    std::filesystem::create_directories(recordFile().parent_path());
    // The temporary folder is new for each test, so no record is there yet; copy_file fails if its
    // target already exists.
    std::filesystem::copy_file(fixture, recordFile());
    start();
    EXPECT_FALSE(Global::plantilla1);
    EXPECT_FALSE(Global::plantilla2);
    // The one field of the right kind is still used, although others in the same record are
    // faulty.
    EXPECT_TRUE(Global::plantilla3);
    EXPECT_EQ(Global::guardadoEscenario, 0);
    // This save replaces the record's fields, so from here on only the copy still has the old
    // values.
    _main->saveUserData();
    const auto copies = keptCopies();
    // Exactly one copy: reading makes it, and the save must not add a second.
    ASSERT_EQ(copies.size(), 1U);
    std::ifstream kept(copies[0]);
    std::ifstream original(fixture);
    EXPECT_EQ(nlohmann::json::parse(kept), nlohmann::json::parse(original));
}

class MainUnreadableRecordTest : public MainTest, public ::testing::WithParamInterface<const char*> {};

// Covers files that cannot be used as a record at all, where no single field can be saved.
// Start-up must succeed, write the defaults at once and leave the old content in one copy.
TEST_P(MainUnreadableRecordTest, StartsAFreshRecordAndKeepsTheOldAside)
{
    // Each of these once went unnoticed: a nesting that crashed every start, an "info" that is
    // no object, overwritten at once with no copy kept.
    const std::string fixture = std::string(std::getenv("TOVI_FIXTURES")) + "/records/" + GetParam();
    std::filesystem::create_directories(recordFile().parent_path());
    std::filesystem::copy_file(fixture, recordFile());
    start();
    const nlohmann::json fresh = {
        {"plantilla1", false}, {"plantilla2", false}, {"plantilla3", false}, {"guardadoEscenario", 0}};
    // The new record must already be on disk after start(), without a call to saveUserData().
    EXPECT_EQ(stored(), fresh);
    const auto copies = keptCopies();
    ASSERT_EQ(copies.size(), 1U);
    std::ifstream kept(copies[0]);
    std::ifstream original(fixture);
    std::stringstream a;
    std::stringstream b;
    // The files are compared as plain text and never parsed, since their content is just what a
    // parser may refuse. The copy must match character for character.
    a << kept.rdbuf();
    b << original.rdbuf();
    EXPECT_EQ(a.str(), b.str());
}

INSTANTIATE_TEST_SUITE_P(Records, MainUnreadableRecordTest,
                         ::testing::Values("deep_info.json", "info_not_object.json", "deep_other_slot.json"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             // Turns deep_info.json into deepinfo: the part from the dot on is
                             // cut, as a dot is not allowed in a test name, and the underscores
                             // are removed.
                             std::string name = p.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

TEST_F(MainTest, SaveUserDataOverwritesTheWholeRecord)
{
    // plantilla1 is read at start and so survives the save, while otro is a field the app does not
    // know and must be gone afterwards.
    storeBefore({{"plantilla1", true}, {"otro", 5}});
    start();
    Global::plantilla2 = true;
    Global::guardadoEscenario = 2;
    _main->saveUserData();
    const nlohmann::json expected = {
        {"plantilla1", true}, {"plantilla2", true}, {"plantilla3", false}, {"guardadoEscenario", 2}};
    // Comparing the whole object also proves that no extra field is left, which checking the four
    // values one by one would not.
    EXPECT_EQ(stored(), expected);
}

TEST_F(MainTest, DisposeHandsEverythingBack)
{
    start();
    // Called by hand so that the state after it can be examined while the harness and the layer
    // are still alive.
    _main->dispose();
    EXPECT_EQ(_layer->stage().numChildren(), 0u);
    EXPECT_EQ(_harness.runtime().stage().numChildren(), 0);
    // _main still owns the object here, so a null result means that dispose() cleared the global
    // pointer and did not just rely on the object's end.
    EXPECT_FALSE(Global::main.lock());
    EXPECT_FALSE(Global::sMusica1);
    EXPECT_EQ(Global::runtime, nullptr);
    // The record too: the next launch reads it from its file, not as this one left it.
    EXPECT_THROW(kit::BCookie::load(), std::logic_error);
    press(Keyboard::BACK);
    EXPECT_EQ(_doubles.exit->requests(), 0) << "no listener of the old app is left";
    // A second call must do nothing harmful. The fixture's destructor makes yet another one, since
    // _main is still set.
    _main->dispose();
}

} // namespace
} // namespace game::test
