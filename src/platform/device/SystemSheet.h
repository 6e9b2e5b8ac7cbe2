#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// Stands in for a screen of the system or of an outside library: it lies above the whole game, has the back key to
/// itself, and leaves by its "close" button.
class SystemSheet : public Component {
public:
    template <std::derived_from<SystemSheet> T>
    static T& Open(std::string_view templateName = TypeName<T>()) {
        return Instantiate<T>(Node::Canvas(), templateName);
    }

    void Close() { GetNode().Destroy(); }

protected:
    void Awake() override;
    virtual void OnBack() { Close(); }

private:
    Child<Button> _close{this, "close"};
};

} // namespace plinkary
