#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace plinkary {

/// Makes the controller that is registered for a model's run-time type.
template <class Controller, class Model>
class ControllerFactory {
public:
    /// Replaces an earlier controller of the same model type.
    template <std::derived_from<Controller> C, std::derived_from<Model> M>
    void Register() {
        _makers[typeid(M)] = [](Model& model) -> std::unique_ptr<Controller> {
            return std::make_unique<C>(static_cast<M&>(model));
        };
    }

    /// Null when none is registered.
    std::unique_ptr<Controller> CreateController(Model& model) const {
        const auto found = _makers.find(typeid(model));
        return found == _makers.end() ? nullptr : found->second(model);
    }

private:
    std::map<std::type_index, std::unique_ptr<Controller> (*)(Model&)> _makers;
};

} // namespace plinkary
