#pragma once
// What the files of the node documents share: NodeDocument.cpp reads and
// checks a document, NodeClone.cpp copies a built tree, DocumentBuilder.cpp
// builds one, DocumentTemplate.cpp keeps templates. Nothing else includes it.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class DocumentTemplate;
class Node;
class Scene;

namespace documents {

std::string Quoted(std::string_view s);

// The templates read while one top-level document loads are shared by all
// the documents it pulls in and forgotten when it is done.
struct LoadScope {
    LoadScope();
    ~LoadScope();
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;
};

// The template of an address within the current load; refuses one that holds itself.
[[nodiscard]] std::shared_ptr<DocumentTemplate> TemplateFor(const std::string& address, std::string* error);

// A copy of a built tree with every described field, references inside it
// pointing at the copy; null with the reason when a component cannot be copied.
Node* CloneTree(const Node& source, Scene* scene, Node* parent, bool active, std::string* error);

}  // namespace documents
}  // namespace engine
