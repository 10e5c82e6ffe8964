/*
 * Drives a text console with simulated key and text events and checks its field, its visibility
 * and the commands it runs. ConsoleScene attaches the console to a stage, registers a Record under
 * the name prota and counts the key presses that get through to a stage listener. Its helpers send
 * input and then step the harness, and the assertions read the result after the step. The console
 * is reached through static calls, so the scene resets it on destruction.
 */
#include "kit/console/BConsole.hpp"

#include "kit/console/ConsoleObject.hpp"
#include "platform/core/Keyboard.hpp"
#include "platform/core/KeyboardEvent.hpp"
#include "platform/vector/TextField.hpp"
#include "platform/vector/VectorScene.hpp"

#include <cstring>
#include <map>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using kit::BConsole;
using platform::Keyboard;

// A registered object: a map of text properties.
class Record final : public kit::ConsoleObject {
public:
    std::optional<std::string> property(std::string_view name) const override
    {
        const auto it = values.find(std::string(name));
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    bool setProperty(std::string_view name, const std::string& value) override
    {
        // Only names already present can be set, so a mistyped property is refused rather than
        // created.
        const auto it = values.find(std::string(name));
        if (it == values.end()) {
            return false;
        }
        it->second = value;
        return true;
    }
    std::map<std::string, std::string> values;
};

struct ConsoleScene : platform::test::VectorScene {
    ConsoleScene()
    {
        // The field exists only after init, so it has to be fetched after this call.
        BConsole::init(layer->stagePtr());
        field = BConsole::textField();
        hero->values = {{"texto", "hola"}, {"vidas", "3"}};
        BConsole::addElement("prota", hero);
        stage().addEventListener<platform::KeyboardEvent>(platform::KeyboardEvent::KEY_DOWN,
                                                          [this](platform::KeyboardEvent&) { ++gameKeys; });
    }
    ~ConsoleScene() { BConsole::reset(); }

    void toggle()
    {
        // The modifiers go down before C because the shortcut needs all three held, and they are
        // released again so that the next toggle starts with no key down.
        harness.keyDown(Keyboard::CONTROL);
        harness.keyDown(Keyboard::SHIFT);
        harness.keyDown(Keyboard::C);
        harness.keyUp(Keyboard::C);
        harness.keyUp(Keyboard::SHIFT);
        harness.keyUp(Keyboard::CONTROL);
        harness.step();
    }
    // Types a line and presses Enter, as the keyboard would.
    void enter(const std::string& line)
    {
        // An SDL text event carries a small fixed buffer, so the line is sent in pieces of at most
        // 16 bytes plus the terminator. "trace prota.texto" has 17 characters and takes two
        // events.
        for (std::size_t at = 0; at < line.size(); at += 16) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = SDL_GetWindowID(harness.runtime().backend().window());
            const std::string part = line.substr(at, 16);
            std::memcpy(e.text.text, part.c_str(), part.size() + 1);
            SDL_PushEvent(&e);
        }
        harness.keyDown(Keyboard::ENTER);
        harness.keyUp(Keyboard::ENTER);
        harness.step();
    }
    std::shared_ptr<Record> hero = std::make_shared<Record>();
    std::shared_ptr<platform::vector::TextField> field;
    int gameKeys = 0;
};

TEST(BConsole, AFieldAtTheBottomOfTheStageShownByControlShiftC)
{
    ConsoleScene s;
    ASSERT_NE(s.field, nullptr);
    EXPECT_EQ(s.field->parent(), &s.stage());
    EXPECT_FALSE(s.field->visible());
    EXPECT_EQ(s.field->text(), "Console Brackenfold 0.1\n");
    // The field spans y 400 to 600, so the pixel read at y 590 lies inside it and the one at y 400
    // lies on its top border.
    EXPECT_EQ(s.field->getBounds(nullptr), (platform::Rectangle{0, 400, 800, 200}));
    EXPECT_EQ(s.field->type(), platform::vector::TextField::Type::INPUT);
    EXPECT_TRUE(s.field->multiline());

    s.toggle();
    EXPECT_TRUE(s.field->visible());
    s.harness.step();
    EXPECT_EQ(s.rgb(400, 590), 0xffffff) << "white on the screen's bottom";
    EXPECT_EQ(s.rgb(400, 400), 0x000000) << "the black border";

    // C released and pressed again while CONTROL and SHIFT stay down toggles once more.
    s.harness.keyDown(Keyboard::CONTROL);
    s.harness.keyDown(Keyboard::SHIFT);
    s.harness.keyDown(Keyboard::C);
    s.harness.step();
    EXPECT_FALSE(s.field->visible());
    s.harness.keyUp(Keyboard::C);
    s.harness.keyDown(Keyboard::C);
    s.harness.step();
    EXPECT_TRUE(s.field->visible());
    s.harness.keyUp(Keyboard::C);
    s.harness.keyUp(Keyboard::SHIFT);
    s.harness.keyUp(Keyboard::CONTROL);
    s.harness.step();
    EXPECT_TRUE(s.field->visible());
}

TEST(BConsole, CommandsOfTheLastLine)
{
    ConsoleScene s;
    s.toggle();
    // Taken after the console is opened, since the keys that open it may themselves be counted.
    const int keysBefore = s.gameKeys;
    const std::string first = "Console Brackenfold 0.1\n";

    s.enter("prota.vidas = 5");
    EXPECT_EQ(s.hero->values["vidas"], "5") << "a number is set as its text";
    EXPECT_EQ(s.field->text(), first + "prota.vidas = 5\n");

    s.enter("trace prota.texto");
    // The traced value follows the typed text with no line break between them, hence "textohola".
    EXPECT_EQ(s.field->text(), first + "prota.vidas = 5\ntrace prota.textohola\n") << "on the typed line";

    struct Case {
        const char* line;
        bool unknown;
    };
    // The refused lines cover a bare word, a second equals sign, a missing property, an
    // unregistered object, a trace without a property and a doubled space. The accepted line comes
    // last, to show that refusals leave the console working.
    for (const Case& c :
         {Case{"hola", true}, Case{"prota.vidas = 1 = 2", true}, Case{"trace prota.nada", true},
          Case{"nadie.vidas = 1", true}, Case{"trace prota", true}, Case{"prota.vidas  = 9", true},
          Case{"prota.vidas = 7", false}}) {
        // The field keeps its earlier lines, so each expectation is built on the text found before
        // the command.
        const std::string before = s.field->text();
        s.enter(c.line);
        const std::string expected = before + c.line + (c.unknown ? "Comando no reconocido\n\n" : "\n");
        EXPECT_EQ(s.field->text(), expected) << c.line;
    }
    EXPECT_EQ(s.hero->values["vidas"], "7");
    EXPECT_EQ(s.gameKeys, keysBefore) << "no key reaches the game while the console shows";

    s.toggle();
    s.harness.keyDown(Keyboard::SPACE);
    s.harness.step();
    EXPECT_GT(s.gameKeys, keysBefore);
}

TEST(BConsole, NothingHappensBeforeInit)
{
    // Clears whatever an earlier test left, so the calls below really run without a stage.
    BConsole::reset();
    BConsole::addElement("prota", std::make_shared<Record>());
    BConsole::show();
    EXPECT_EQ(BConsole::textField(), nullptr);
}

} // namespace
