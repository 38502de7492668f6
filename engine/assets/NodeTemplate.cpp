/*
 * Makes instances of a live node tree by passing it to one clone function shared by every
 * NodeTemplate, which SetCloneFunction has to install before Instantiate can succeed.
 */
#include "engine/assets/NodeTemplate.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
NodeTemplate::CloneFunction& Cloner() {
    static NodeTemplate::CloneFunction clone;
    return clone;
}
}  // namespace

Node* TemplateAsset::Instantiate(Node* parent, bool active) {
    Node* n = Instantiate(parent);
    if (n) n->SetActive(active);
    return n;
}

void NodeTemplate::SetCloneFunction(CloneFunction clone) {
    Cloner() = std::move(clone);
}

bool NodeTemplate::HasCloneFunction() {
    return static_cast<bool>(Cloner());
}

// The name is copied here so that the error lines can still name the template once its node is
// gone; a null source gives an empty name.
NodeTemplate::NodeTemplate(Node* source) : _source(source), _name(source ? source->Name() : std::string()) {}

Node* NodeTemplate::Instantiate(Node* parent) {
    Node* source = _source.Get();
    if (!source) {
        Log::Error("Template " + _name + ": its node is gone");
        return nullptr;
    }
    if (!Cloner()) {
        Log::Error("Template " + _name + ": no clone function is installed");
        return nullptr;
    }
    return Cloner()(*source, parent);
}

}  // namespace engine
