/*
 * Turns JSON into mail settings. FromConfig passes the asset's data to FromJson, which fills a
 * record that starts out with the defaults, so a caller gets either a whole record or null.
 */
#include "framework/MailConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldJson.h"

namespace Orlenta {

void MailConfig::Describe(engine::FieldVisitor& v) {
    v.Field("ToAddress", ToAddress);
    v.Field("FromAddress", FromAddress);
    v.Field("SMTPClientHost", SMTPClientHost);
    v.Field("SMTPClientPort", SMTPClientPort);
    v.Field("CAFile", CAFile);
    v.Field("TimeoutSeconds", TimeoutSeconds);
}

bool MailConfig::Validate(std::string& error) const {
    if (SMTPClientPort <= 0 || SMTPClientPort > 65535)
        return engine::Fail(&error, "\"SMTPClientPort\" must be a port number");
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too; 600
    // passes, 0 does not.
    if (!(TimeoutSeconds > 0 && TimeoutSeconds <= 600))
        return engine::Fail(&error, "\"TimeoutSeconds\" must be a number of seconds above 0 and at most 600");
    return true;
}

std::shared_ptr<MailConfig> MailConfig::FromJson(const nlohmann::json& json, std::string* error) {
    // Named before any other fault: the password is kept out of files.
    if (json.is_object() && json.contains("AuthoriztionCode")) {
        engine::Fail(error, "the password does not belong in the mail settings");
        return nullptr;
    }
    auto config = std::make_shared<MailConfig>();
    // A failed read may leave the record partly filled, so it is dropped here and not returned.
    if (!engine::ReadRecord(json, *config, error, false)) return nullptr;
    return config;
}

std::shared_ptr<MailConfig> MailConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    return FromJson(asset.data, error);
}

}  // namespace Orlenta
