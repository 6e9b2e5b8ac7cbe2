#pragma once

#include "engine/scene/Component.h"
#include "round/modes/GameModeHandler.h"

#include <stdexcept>
#include <typeindex>

namespace plinkary {

class CoreGameUI;

/// The screen side of a game mode. It subscribes to the events of the handler whose class is exactly its type.
class IGameModeUIHandler {
public:
    virtual ~IGameModeUIHandler() = default;

    virtual std::type_index GetHandlerType() const = 0;
    /// Throws for a handler of another type.
    virtual void RegisterHandler(IGameModeHandler& handler) = 0;

    bool Accepts(const IGameModeHandler& handler) const { return GetHandlerType() == typeid(handler); }
};

/// Checks the handler's type and passes it on as what it is.
template <class Handler, class Base = IGameModeUIHandler>
class BaseGameModeUIHandler : public Base {
public:
    using Base::RegisterHandler;

    std::type_index GetHandlerType() const final { return typeid(Handler); }

    void RegisterHandler(IGameModeHandler& handler) final {
        if (!this->Accepts(handler)) {
            throw std::invalid_argument("Handler type is not match UIHandler");
        }
        RegisterHandler(dynamic_cast<Handler&>(handler));
    }

protected:
    virtual void RegisterHandler(Handler& handler) = 0;
};

/// The screen side of a mode as a component of the round screen.
class BaseMonoGameModeUIHandler : public Component, public IGameModeUIHandler {
public:
    using IGameModeUIHandler::RegisterHandler;

    void RegisterHandler(const Handle<CoreGameUI>& coreGameUI, IGameModeHandler& handler) {
        _coreGameUI = coreGameUI;
        RegisterHandler(handler);
    }

protected:
    Handle<CoreGameUI> _coreGameUI;
};

/// What such a component derives from: `class ScoreModeUIHandler : public MonoGameModeUIHandler<ScoringModeHandler>`.
template <class Handler>
using MonoGameModeUIHandler = BaseGameModeUIHandler<Handler, BaseMonoGameModeUIHandler>;

} // namespace plinkary
