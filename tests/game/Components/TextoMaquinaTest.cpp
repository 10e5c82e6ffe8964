/*
 * Drives a typewriter text on the fixture's simulated clock and checks what is on show, when it
 * counts as finished and how often its completion callback fires. A test builds a text with a 30
 * ms tick, starts it, steps frames up to a chosen time and then reads the text field and the
 * callback counter.
 */
#include "game/Components/TextoMaquina.hpp"

#include "game/support/GameFixture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace game {
namespace {

class TextoMaquinaTest : public test::GameFixture {
protected:
    // Runs frames until the clock reaches ms.
    void until(double ms)
    {
        // A clock that falls short of ms by a rounding error counts as having reached it, so no
        // extra frame is run.
        while (harness().clock().now() + 1e-9 < ms) {
            step();
        }
    }
    int completions = 0;
};

TEST_F(TextoMaquinaTest, ATextOfNCharactersFinishesOnTickNPlusOne)
{
    // Three characters, one of them two bytes long in UTF-8.
    TextoMaquina texto("a¡b", 30, 200, 50, 0, 0, [this] { ++completions; });
    platform::Sprite holder;
    texto.addToContainer(holder);
    EXPECT_EQ(texto._mcTexto->text(), "");
    texto.start();
    until(31);
    EXPECT_EQ(texto._mcTexto->text(), "a");
    until(61);
    EXPECT_EQ(texto._mcTexto->text(), "a¡");
    until(91);
    EXPECT_EQ(texto._mcTexto->text(), "a¡b");
    // The characters appear at 30, 60 and 90 ms; the fourth tick, at 120 ms, has none left to add
    // and finishes the text.
    EXPECT_FALSE(texto.finalized);
    EXPECT_EQ(completions, 0);
    until(121);
    EXPECT_TRUE(texto.finalized);
    EXPECT_EQ(completions, 1);
    until(300);
    EXPECT_EQ(completions, 1);
    // Started again once finished, it does nothing.
    texto.start();
    until(400);
    EXPECT_EQ(completions, 1);
}

TEST_F(TextoMaquinaTest, FinalizarShowsTheWholeTextAtOnceAndCompletesOnce)
{
    TextoMaquina texto("hola", 30, 200, 50, 0, -255, [this] { ++completions; });
    EXPECT_EQ(texto._mcTexto->y(), -255.0);
    texto.start();
    until(31);
    texto.finalizar();
    EXPECT_EQ(texto._mcTexto->text(), "hola");
    EXPECT_TRUE(texto.finalized);
    EXPECT_EQ(completions, 1);
    texto.finalizar();
    // Long enough for the remaining ticks to have come, had finishing early not stopped them.
    until(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(TextoMaquinaTest, ADisposedTextStopsTyping)
{
    TextoMaquina texto("hola", 30, 200, 50, 0, 0, [this] { ++completions; });
    texto.start();
    until(61);
    texto.dispose();
    until(500);
    // Two ticks came before the disposal, so two letters stay on show.
    EXPECT_EQ(texto._mcTexto->text(), "ho");
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace game
