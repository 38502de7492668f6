// Hooks the node documents into the asset system and the live-tree templates.
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/assets/NodeDocument.h"
#include "engine/assets/NodeTemplate.h"

namespace engine {

// Installs two callbacks: one turns the parsed JSON of a template asset into a DocumentTemplate,
// the other copies a live node through NodeDocument::Clone.
void InstallNodeDocumentLoaders() {
    AssetSystem::Get().SetLoader(AssetKind::Template, [](const AssetSource& src) -> LoadedAsset {
        // The JSON is dereferenced below, so a source without it must end here, as an error naming
        // the address.
        if (!src.json)
            return LoadedAsset::Error(std::string(src.address) + ": a template is a JSON document");
        std::string error;
        auto t = DocumentTemplate::FromJson(std::string(src.address), *src.json, &error);
        if (!t) return LoadedAsset::Error(error);
        return LoadedAsset::Of(std::move(t));
    });
    NodeTemplate::SetCloneFunction([](const Node& source, Node* parent) {
        return NodeDocument::Clone(source, parent, source.ActiveSelf());
    });
}

}  // namespace engine
