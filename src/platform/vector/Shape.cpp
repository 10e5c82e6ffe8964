#include "platform/vector/Shape.hpp"

#include "platform/vector/SvgPiece.hpp"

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
    return DisplayObject::hitTestPoint(global);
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
