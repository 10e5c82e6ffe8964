#include "game/ControlBtnSaltar.hpp"

namespace game {

// 10 points clear of the right edge, in the corner.
ControlBtnSaltar::ControlBtnSaltar() : ControlBoton("control3", 0.0, 10.0)
{
}

} // namespace game
