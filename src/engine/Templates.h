#pragma once
// Object templates (dialogs, board buttons, effects, pieces) are builder functions
// registered by path, e.g. "UI/Dialogs/MessageDialog". A builder creates the
// template's objects under `parent` and returns its root; hooks of everything it
// made run after it returns (see Component.h).
//
//   Templates::Register("UI/Dialogs/MessageDialog", BuildMessageDialog);
//   auto request = Templates::LoadAsync("UI/Dialogs/MessageDialog");
//   co_await request;                                   // in a routine
//   if (request.Result()) auto* d = Templates::Instantiate<MessageDialog>(path, parentPanel);
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

namespace Templates {
void Register(const std::string& path, TemplateBuilder builder);  // replaces an earlier one
bool Exists(const std::string& path);
// The new root, or null when no template has that path.
GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
// Done at the next frame boundary; Result() tells whether the template exists.
AsyncRequest<bool> LoadAsync(const std::string& path);

// The root's component T, or null when there is no template or no such component
// (the objects are made either way).
template <class T>
T* Instantiate(const std::string& path, GameObject* parent = nullptr) {
    GameObject* root = Instantiate(path, parent);
    return root ? root->GetComponent<T>() : nullptr;
}
}  // namespace Templates

}  // namespace engine
