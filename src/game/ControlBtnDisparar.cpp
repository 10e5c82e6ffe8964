#include "game/ControlBtnDisparar.hpp"

namespace game {

// One and a half button widths and 5 points clear of the right edge: left of the jump button.
ControlBtnDisparar::ControlBtnDisparar() : ControlBoton("control2", 1.5, 5.0)
{
}

} // namespace game
