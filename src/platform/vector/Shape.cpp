#include "platform/vector/Shape.hpp"

#include "platform/vector/SvgPiece.hpp"

#include <optional>

namespace platform::vector {

Shape::Shape(std::shared_ptr<const SvgPiece> piece) : _piece(std::move(piece))
{
    setMouseEnabled(false);
}

Rectangle Shape::contentBounds() const
{
    return _piece ? _piece->bounds() : Rectangle{};
}

bool Shape::hitTestPoint(Point global) const
{
    // By the drawn pixels, not the box: drawing laid over a button takes its pointer only where it
    // shows. Invisible shapes still hit within their boxes.
    if (!visible() || !_piece) {
        return false;
    }
    const Matrix world = transformationMatrixTo(nullptr);
    const Point local = world.inverted().transform(global);
    if (_piece->hitsInvisible(local)) {
        return true;
    }
    // The picture on the screen answers when it is current; else the piece draws one for hits.
    if (const std::optional<bool> drawn = _raster.drawnAt(global, world)) {
        return *drawn;
    }
    return _piece->hits(local);
}

DisplayObject* Shape::pointerTarget(Point)
{
    return nullptr;
}

void Shape::drawContent(DrawContext& context, const Matrix& world, double alpha)
{
    if (_piece) {
        _raster.draw(context.renderer, *_piece, 0, world, context.screen, alpha);
    }
}

} // namespace platform::vector
