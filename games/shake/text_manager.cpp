/*
 * Puts message copies under the HUD's fly-over parent and retires them in two stages. ShowMessage
 * returns the copy's animator as the handle, HideMessage switches it off and queues it, and
 * EachFrame, unless frozen, destroys it when its off state is reached.
 */
#include "games/shake/text_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace shakedown {

REGISTER_COMPONENT(ShakeDownTextManager);

void ShakeDownTextManager::Describe(Engine::Schema<ShakeDownTextManager>& schema) {
    schema.Base<Freezable>()
        .Field("textPrefab", &ShakeDownTextManager::_textPrefab)
        .Field("globalGameState", &ShakeDownTextManager::_globalGameState);
}

Engine::Animator* ShakeDownTextManager::ShowMessage(std::string messageText) {
    Engine::Object& copy = Engine::Instantiate(*_textPrefab, _globalGameState->FlyOverParent());
    copy.Require<Engine::Text>().SetText(std::move(messageText));
    auto& animator = copy.Require<Engine::Animator>();
    animator.SetBool("on", true);
    return &animator;
}

void ShakeDownTextManager::HideMessage(Engine::Animator* animator) {
    if (animator) {
        animator->SetBool("on", false);
        _dyingText.emplace_back(animator);
    }
}

void ShakeDownTextManager::EachFrame() {
    if (IsFrozen()) {
        return;
    }
    // An entry leaves the list once its reference is empty, which also covers a copy destroyed
    // elsewhere.
    std::erase_if(_dyingText, [](const Engine::Ref<Engine::Animator>& text) {
        if (text && text->IsTagged("Off")) {
            text->Owner().Destroy();
        }
        return !text;
    });
}

}  // namespace shakedown
