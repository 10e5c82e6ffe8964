#pragma once

namespace kit {

// An engine-neutral shape definition: made by a BFWorld and attached to bodies, each attachment
// making a fixture of its own. Every operation fails with AbstractMethodError until a concrete
// shape overrides it; the rigid shapes do not, because their values are fixed at construction.
class BFShape {
public:
    virtual ~BFShape() = default;

    BFShape(const BFShape&) = delete;
    BFShape& operator=(const BFShape&) = delete;

    // Mass per square metre.
    virtual void density(double value);
    virtual void friction(double value);
    virtual void restitution(double value);
    virtual double density() const;
    virtual double friction() const;
    virtual double restitution() const;

protected:
    BFShape() = default;
};

} // namespace kit
