#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AssetTypes.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// Where feedback mail goes and how ("Assets/GameRes/Configs/MailConfig.asset"):
//   {"$type": "MailConfig", "ToAddress": "...", "FromAddress": "...",
//    "SMTPClientHost": "...", "SMTPClientPort": 587, "CAFile": "", "TimeoutSeconds": 30}
// CAFile empty: the server's certificate is checked against the system's
// store; otherwise against the CA certificates in that file (a private
// server). The sending account's password is not here: see FeedBackManager.
struct MailConfig {
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/MailConfig.asset";

    std::string ToAddress;
    std::string FromAddress;
    std::string SMTPClientHost;
    int32_t SMTPClientPort = 587;
    std::string CAFile;
    double TimeoutSeconds = 30;

    // Fields missing from `json` keep their defaults; none, with the reason,
    // when a field is of the wrong kind or out of range, a key names no
    // field, or the settings hold a password.
    [[nodiscard]] static std::shared_ptr<MailConfig> FromJson(const nlohmann::json& json, std::string* error);
    [[nodiscard]] static std::shared_ptr<MailConfig> FromConfig(const engine::ConfigAsset& asset,
                                                                std::string* error);

    void Describe(engine::FieldVisitor& v);
    // The port is a port number; the timeout is above 0 and at most 600 s.
    bool Validate(std::string& error) const;
};

}  // namespace Orlenta
