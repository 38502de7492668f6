#pragma once
#include <functional>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Object.h"

namespace engine {

// A template backed by a live node tree (a list's item, an effect kept in a
// scene): each instance is a clone of it, made by the clone function that
// the component type registry installs.
class NodeTemplate : public TemplateAsset {
public:
    // Makes a copy of `source` (nodes, components and their fields) under
    // `parent`; null on failure.
    using CloneFunction = std::function<Node*(const Node& source, Node* parent)>;
    static void SetCloneFunction(CloneFunction clone);
    static bool HasCloneFunction();

    explicit NodeTemplate(Node* source);
    const std::string& Name() const override { return _name; }
    // Null, with an error line, when the source is gone or nothing can clone.
    using TemplateAsset::Instantiate;
    Node* Instantiate(Node* parent) override;
    Node* Source() const { return _source.Get(); }

private:
    Ref<Node> _source;
    std::string _name;
};

}  // namespace engine
