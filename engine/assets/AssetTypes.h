#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Node;

// A text or binary file, whole.
struct TextAsset {
    std::string address;
    std::string text;
};

// A parsed JSON document (templates and scenes until their builder is set).
struct JsonDocument {
    std::string address;
    nlohmann::json root;
};

// A configuration asset: a JSON object whose "$type" names the class it holds
// ("GameConfig", "UIConfig", ...). A class T with
//   static std::shared_ptr<T> FromConfig(const ConfigAsset&, std::string* error)
// and a matching type name can be asked for directly (AssetOperation::ResultAs<T>).
struct ConfigAsset {
    std::string address;
    std::string typeName;  // the "$type" field; empty when absent
    nlohmann::json data;   // the whole object
};

// An audio file, undecoded: the audio layer decodes it.
struct AudioClipData {
    std::string address;
    std::string path;   // the resolved file
    std::string bytes;  // the whole file
};

// A font file, by its resolved path (the text layer opens it).
struct FontFile {
    std::string address;
    std::string path;
};

// An object template: something that makes new node trees. The node-document
// builder implements it for ".prefab" documents; tests and pools can make
// their own.
class TemplateAsset {
public:
    virtual ~TemplateAsset() = default;
    // The template's name (the name its instances get).
    virtual const std::string& Name() const = 0;
    // Builds a new instance under `parent` (null: a root of the active scene).
    // On failure: logs one error line and returns null.
    virtual Node* Instantiate(Node* parent) = 0;
    // The same, shown or hidden by `active`. Templates that can build an instance
    // hidden override it so that a hidden instance under an active parent runs
    // no hooks before it is shown; this default hides it after the build.
    virtual Node* Instantiate(Node* parent, bool active);
};

}  // namespace engine
