#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "services/LocalGameServices.h"

namespace engine {
class Text;
}

namespace tessera::services {

// The local platform's sign-in screen: "who is playing?" with a button for
// every child already known on this computer and a letter keyboard for a new
// name, which a keyboard types too (letters, Backspace, Enter). Cancelling
// (or the back key) ends the sign-in as the child's own choice.
class NamePromptScreen : public engine::Component {
public:
    static constexpr size_t MAX_LETTERS = 12;
    static constexpr size_t MAX_KNOWN_SHOWN = 5;

    static NamePromptScreen* Open(const std::vector<LocalPlayer>& knownPlayers, LocalGameServices::NameAnswer answer);

    const std::string& TypedName() const { return typed; }
    void Type(std::string_view text);  // whole UTF-8 characters, up to MAX_LETTERS
    void Erase();
    void Confirm();                     // the typed name, when there is one
    void Choose(const std::string& name);
    void Cancel();

    void EngineUpdate() override;  // the back key cancels
    void OnDestroy() override;     // a screen torn down unanswered is a cancel

private:
    void Answer(std::optional<std::string> name);
    size_t Letters() const;

    LocalGameServices::NameAnswer answer;
    std::string typed;
    engine::Text* typedLabel = nullptr;
};

}  // namespace tessera::services
