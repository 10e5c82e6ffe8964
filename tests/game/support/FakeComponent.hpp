#pragma once

#include "game/Components/Component.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

// A component that writes what the scene does with it ("update A", "remove A", "matar A") into a
// shared log, and runs an optional step of its own during its update.
class FakeComponent final : public Component {
public:
    FakeComponent(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : _name(std::move(name)), _log(std::move(log))
    {
    }

    bool removeMe() const override { return _removeMe; }
    void setRemoveMe(bool value) override { _removeMe = value; }
    double x() const override { return 0.0; }
    double y() const override { return 0.0; }
    void matar() override { _log->push_back("matar " + _name); }
    bool removing() const override { return false; }
    void setRemoving(bool /*value*/) override {}
    void sendMessage(const std::string& /*message*/) override {}
    void update(double /*elapsed*/) override
    {
        _log->push_back("update " + _name);
        if (onUpdate) {
            onUpdate();
        }
    }
    void addToScene() override {}
    void removeFromScene() override { _log->push_back("remove " + _name); }
    void hit() override {}
    std::optional<platform::Rectangle> getBounds() override { return std::nullopt; }

    std::function<void()> onUpdate;

private:
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _log;
    bool _removeMe = false;
};

} // namespace game::test
