#include "framework/MailConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Orlenta {

std::shared_ptr<MailConfig> MailConfig::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<MailConfig> {
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) return fail("the mail settings are not an object");
    auto config = std::make_shared<MailConfig>();
    for (auto [key, target] : {std::pair<const char*, std::string*>{"ToAddress", &config->ToAddress},
                               {"FromAddress", &config->FromAddress},
                               {"SMTPClientHost", &config->SMTPClientHost},
                               {"CAFile", &config->CAFile}}) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string()) return fail(std::string("\"") + key + "\" must be a string");
        *target = it->get<std::string>();
    }
    if (const auto it = json.find("SMTPClientPort"); it != json.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 65535)
            return fail("\"SMTPClientPort\" must be a port number");
        config->SMTPClientPort = it->get<int32_t>();
    }
    if (const auto it = json.find("TimeoutSeconds"); it != json.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0 ||
            it->get<double>() > 600)
            return fail("\"TimeoutSeconds\" must be a number of seconds above 0 and at most 600");
        config->TimeoutSeconds = it->get<double>();
    }
    if (const auto it = json.find("AuthoriztionCode"); it != json.end())
        return fail("the password does not belong in the mail settings");
    return config;
}

std::shared_ptr<MailConfig> MailConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    return FromJson(asset.data, error);
}

}  // namespace Orlenta
