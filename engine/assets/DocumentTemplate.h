#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/NodeDocument.h"

namespace engine {

class Scene;

// The template of a ".prefab" document. Loading builds its tree once, as a
// prototype kept inactive outside every scene (no hook of it ever runs);
// each instance is a clone of the prototype.
class DocumentTemplate final : public TemplateAsset {
public:
    // Reads, checks and builds the template of an address. None with one line in
    // `error` (not logged: the caller writes its own).
    [[nodiscard]] static std::shared_ptr<DocumentTemplate> Load(std::string_view address, std::string* error);
    // From an already parsed document (the asset loader's JSON).
    [[nodiscard]] static std::shared_ptr<DocumentTemplate> FromJson(std::string address, nlohmann::json root,
                                                                    std::string* error);
    [[nodiscard]] static std::shared_ptr<DocumentTemplate> FromDocument(
        std::shared_ptr<const NodeDocument> document, std::string* error);
    ~DocumentTemplate() override;

    const std::string& Name() const override;
    // An instance under `parent` (null: a root of the active scene), active as
    // the document's root is.
    Node* Instantiate(Node* parent) override;
    // An instance under `parent`, shown or hidden by `active`: with `active`
    // under an active parent, its creation hooks run before it returns.
    Node* Instantiate(Node* parent, bool active) override;
    Node* InstantiateIn(Scene* scene, bool active);

    const std::string& Address() const { return _document->Address(); }
    const NodeDocument& Document() const { return *_document; }
    const std::shared_ptr<const NodeDocument>& DocumentPtr() const { return _document; }
    // The built tree that instances copy (inactive, in no loaded scene).
    const Node& Prototype() const { return *_prototype; }
    // Whether the document's root is active.
    bool RootActive() const { return _rootActive; }
    size_t NodeCount() const { return _document->NodeCount(); }

private:
    DocumentTemplate() = default;
    std::shared_ptr<const NodeDocument> _document;
    std::unique_ptr<Scene> _holder;
    Node* _prototype = nullptr;
    bool _rootActive = true;
};

}  // namespace engine
