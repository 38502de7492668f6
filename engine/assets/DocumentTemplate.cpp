/*
 * Makes a template by compiling its document and building the tree once into a private holder
 * scene, then serves each instance as a clone of that prototype. Load and FromJson read the
 * document and pass it to FromDocument, which does the building. The instantiating methods go
 * through CloneTree; when it returns null they log the reason under the template's address and
 * hand the null on.
 */
#include "engine/assets/NodeDocument.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentParts.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

using json = nlohmann::json;

DocumentTemplate::~DocumentTemplate() = default;

// A null document gives null with `error` untouched, because the read that produced it in Load or
// FromJson has already written the reason.
std::shared_ptr<DocumentTemplate> DocumentTemplate::FromDocument(std::shared_ptr<const NodeDocument> document,
                                                                 std::string* error) {
    if (!document) return nullptr;
    if (document->Kind() != DocumentKind::Template) {
        if (error) *error = document->Address() + ": not a template";
        return nullptr;
    }
    std::shared_ptr<DocumentTemplate> t(new DocumentTemplate());
    t->_document = document;
    t->_holder = std::make_unique<Scene>("Template:" + document->Address());
    DocumentBuilder builder(document, t->_holder.get(), nullptr);
    builder.Step(static_cast<size_t>(-1));
    if (builder.Failed()) {
        if (error) *error = builder.Error();
        return nullptr;
    }
    // front() relies on the compile step, which refuses a template whose "nodes" list does not
    // hold exactly one root.
    t->_prototype = builder.Roots().front();
    t->_rootActive = document->Roots().front().active;
    return t;
}

std::shared_ptr<DocumentTemplate> DocumentTemplate::FromJson(std::string address, json root,
                                                             std::string* error) {
    // Held across the read and the build: the scope that NodeDocument::FromJson opens is then a
    // nested one, and the shared templates are not dropped between the two.
    documents::LoadScope scope;
    return FromDocument(NodeDocument::FromJson(std::move(address), std::move(root), error), error);
}

std::shared_ptr<DocumentTemplate> DocumentTemplate::Load(std::string_view address, std::string* error) {
    documents::LoadScope scope;
    return FromDocument(NodeDocument::Load(address, error), error);
}

const std::string& DocumentTemplate::Name() const {
    return _prototype->Name();
}

Node* DocumentTemplate::Instantiate(Node* parent) {
    return Instantiate(parent, _rootActive);
}

Node* DocumentTemplate::Instantiate(Node* parent, bool active) {
    std::string why;
    Node* n = documents::CloneTree(*_prototype, nullptr, parent, active, &why);
    if (!n) Log::Error(Address() + ": " + why);
    return n;
}

Node* DocumentTemplate::InstantiateIn(Scene* scene, bool active) {
    std::string why;
    Node* n = documents::CloneTree(*_prototype, scene, nullptr, active, &why);
    if (!n) Log::Error(Address() + ": " + why);
    return n;
}

}  // namespace engine
