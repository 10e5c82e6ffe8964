#pragma once

#include <stdexcept>

namespace kit {

// Raised by an operation of an abstract physics base class (BFBody, BFShape) that the concrete
// class has not overridden.
class AbstractMethodError final : public std::logic_error {
public:
    AbstractMethodError() : std::logic_error("ESTO ES UN MÉTODO ABSTRACTO") {}
};

} // namespace kit
