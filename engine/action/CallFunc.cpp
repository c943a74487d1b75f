#include "engine/action/CallFunc.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) {
    return createWith(&CallFunc::initWithFunction, std::move(function));
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    _function = std::move(function);
    return static_cast<bool>(_function);
}

RefPtr<Action> CallFunc::clone() const {
    return CallFunc::create(_function);
}

RefPtr<Action> CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    // The call may stop this action and drop the last other reference to it.
    RefPtr<CallFunc> keep(this);
    _function();
}

}  // namespace engine
