/*
 * Checks the display and the controls laid over the game: hearts, score line, joystick and two
 * buttons. The controls go on the stage and get touches through the harness, and a frame is
 * stepped before the effect is read. The joystick needs one call more, as update() is what turns
 * the knob's place into the two forces. Fades and the knob's return also run on the stepped
 * frames.
 */
#include "game/ControlBtnDisparar.hpp"
#include "game/ControlBtnSaltar.hpp"
#include "game/ControlClasico.hpp"
#include "game/Corazones.hpp"
#include "game/GUIPuntos.hpp"
#include "game/scenes/JuegoScene.hpp"
#include "game/support/GameFixture.hpp"
#include "kit/utils/BUtils.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

class HudTest : public test::GameFixture {};

// Frame 0 is a heart still held and frame 1 a lost one, so {0, 0, 0, 1, 1} reads as three lives.
// Hearts are numbered from 1.
std::vector<int> frames(const Corazones& c)
{
    std::vector<int> out;
    for (int i = 1; i <= 5; ++i) {
        out.push_back(c.corazon(i)->currentFrame());
    }
    return out;
}

TEST_F(HudTest, TheHeartsShowTheLivesAndIgnoreCountsOutOfRange)
{
    Corazones corazones;
    EXPECT_EQ(frames(corazones), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(corazones.corazon(1)->x(), 5.0);
    EXPECT_EQ(corazones.corazon(1)->y(), 5.0);
    for (int i = 2; i <= 5; ++i) {
        const auto& before = *corazones.corazon(i - 1);
        EXPECT_EQ(corazones.corazon(i)->x(), before.x() + before.width() + 5.0);
    }
    // The cases share one object and their order matters: 6 and -1 are refused, so the hearts
    // still show the 3 set before them, while 0 and 5, the two ends of the range, are accepted.
    const std::pair<int, std::vector<int>> cases[] = {{3, {0, 0, 0, 1, 1}},
                                                      {6, {0, 0, 0, 1, 1}},
                                                      {-1, {0, 0, 0, 1, 1}},
                                                      {0, {1, 1, 1, 1, 1}},
                                                      {5, {0, 0, 0, 0, 0}}};
    for (const auto& [n, expected] : cases) {
        corazones.setVidas(n);
        EXPECT_EQ(frames(corazones), expected) << n;
    }
    // The frames never move on by themselves: the hearts are not on the animation clock.
    corazones.setVidas(2);
    step(120);
    EXPECT_EQ(frames(corazones), (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST_F(HudTest, TheScoreTextIsPuntosAndTheGroupedNumber)
{
    auto scene = JuegoScene::create();
    // The score text goes into this container, so it has to exist before addToScene().
    scene->containerGUI = std::make_shared<platform::Sprite>();
    GUIPuntos puntos(*scene);
    puntos.addToScene();
    const auto& text = *puntos.textField();
    EXPECT_EQ(text.parent(), scene->containerGUI);
    EXPECT_EQ(text.text(), "PUNTOS: 0");
    EXPECT_EQ(text.x(), 4.0);
    EXPECT_EQ(text.y(), 40.0);
    EXPECT_EQ(text.boxWidth(), 300.0);
    EXPECT_EQ(text.boxHeight(), 40.0);
    puntos.setPuntos(1500);
    // The expected text uses the same formatter, so the check does not depend on which separator
    // it puts in.
    EXPECT_EQ(text.text(), "PUNTOS: " + kit::BUtils::formatInt(1500));
}

TEST_F(HudTest, TheJoystickKnobStaysWithinTheBaseAndSpringsBack)
{
    auto control = std::make_shared<ControlClasico>();
    harness().stage().addChild(control);
    EXPECT_EQ(control->x(), 5.0);
    EXPECT_EQ(control->y(), 600.0 - control->height() - 5.0);
    control->update();
    EXPECT_EQ(control->fuerzaX, 0.0);
    EXPECT_EQ(control->fuerzaY, 0.0);

    // The centre constants are relative to the control, so its position is added to get the stage
    // point a touch needs.
    const platform::Point centre{control->x() + control->CENTER_X_JOYSTICK,
                                 control->y() + control->CENTER_Y_JOYSTICK};
    harness().touchBegin(1, centre);
    step();
    // Dragged far to the right, the knob rests on the rim in that direction.
    harness().touchMove(1, {centre.x + 400.0, centre.y});
    step();
    const auto& knob = *control->joystick();
    EXPECT_NEAR(knob.x(), control->CENTER_X_JOYSTICK + control->radius, 1e-9);
    EXPECT_NEAR(knob.y(), control->CENTER_Y_JOYSTICK, 1e-9);
    control->update();
    const double halfKnob = knob.height() / 2.0;
    // The offset is divided by the radius less half the knob, not by the whole radius, so a knob
    // on the rim gives more than 1. With a radius of 50 and half a knob of 10, for instance, it is
    // 50 / 40 = 1.25.
    EXPECT_NEAR(control->fuerzaX, control->radius / (control->radius - halfKnob), 1e-9);
    EXPECT_GT(control->fuerzaX, 1.0);
    EXPECT_NEAR(control->fuerzaY, 0.0, 1e-9);

    // Up and to the left, on the rim along that direction; up is a positive force.
    harness().touchMove(1, {centre.x - 300.0, centre.y - 300.0});
    step();
    // The limit applies to the distance and not to each axis: on this diagonal either axis gets
    // about 0.71 of the radius.
    EXPECT_NEAR(std::hypot(knob.x() - control->CENTER_X_JOYSTICK, knob.y() - control->CENTER_Y_JOYSTICK),
                control->radius, 1e-9);
    control->update();
    EXPECT_LT(control->fuerzaX, 0.0);
    EXPECT_GT(control->fuerzaY, 0.0);

    harness().touchEnd(1, {centre.x - 300.0, centre.y - 300.0});
    // Seven frames are enough for the knob to be back at the centre. The forces keep their old
    // values until update() reads it again.
    step(7);
    control->update();
    EXPECT_NEAR(control->fuerzaX, 0.0, 1e-9);
    EXPECT_NEAR(control->fuerzaY, 0.0, 1e-9);
}

TEST_F(HudTest, AButtonStaysPressedUntilTheTouchEndsEvenOffIt)
{
    auto saltar = std::make_shared<ControlBtnSaltar>();
    auto disparar = std::make_shared<ControlBtnDisparar>();
    harness().stage().addChild(saltar);
    harness().stage().addChild(disparar);
    const double w = saltar->width();
    const double h = saltar->height();
    // The position is the button's centre, so half its size is taken off as well to leave 10 px to
    // the edges of the 800 by 600 stage.
    EXPECT_EQ(saltar->x(), 800.0 - w / 2.0 - 10.0);
    EXPECT_EQ(saltar->y(), 600.0 - h / 2.0 - 10.0);
    const double wd = disparar->width();
    // The centre lies two widths and 5 px from the right edge of the stage.
    EXPECT_EQ(disparar->x(), 800.0 - wd / 2.0 - 1.5 * wd - 5.0);
    EXPECT_EQ(saltar->boton()->scaleX(), 2.0);

    // Two touches with their own ids hold both buttons at once, so that the end of the first can
    // be seen to release its own button and not the other.
    harness().touchBegin(1, {saltar->x(), saltar->y()});
    harness().touchBegin(2, {disparar->x(), disparar->y()});
    step();
    EXPECT_TRUE(saltar->pulsado);
    EXPECT_TRUE(disparar->pulsado);
    // Far away from both buttons: leaving the button does not count as letting go.
    harness().touchMove(1, {300.0, 100.0});
    step();
    EXPECT_TRUE(saltar->pulsado);
    harness().touchEnd(1, {300.0, 100.0});
    step();
    EXPECT_FALSE(saltar->pulsado);
    EXPECT_TRUE(disparar->pulsado);
}

TEST_F(HudTest, AControlFadesOutThenHidesAndShowsAgainOnlyOnceHidden)
{
    auto boton = std::make_shared<ControlBtnSaltar>();
    harness().stage().addChild(boton);
    boton->setInvisible();
    // About half of the half-second fade, so the button is half transparent but not hidden yet.
    step(15);
    EXPECT_TRUE(boton->visible());
    EXPECT_LT(boton->alpha(), 1.0);
    // Still fading out: it counts as shown.
    boton->setVisible();
    // The call just made had no effect, so the fade runs on and has hidden the button after 15 +
    // 16 = 31 frames.
    step(16);
    EXPECT_FALSE(boton->visible());
    EXPECT_FALSE(boton->touchable());
    boton->setVisible();
    // Once hidden, the button is visible and touchable from the call itself, while its alpha takes
    // the next half second to reach 1.
    EXPECT_TRUE(boton->visible());
    EXPECT_TRUE(boton->touchable());
    step(31);
    EXPECT_EQ(boton->alpha(), 1.0);
    boton->removeFromScene();
    EXPECT_EQ(boton->parent(), nullptr);
}

} // namespace
} // namespace game
