#include "game/core/framework/QVGameSetting.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/core/framework/PerRun.h"

namespace game {

void QVGameSetting::LoadFrom(const std::vector<std::filesystem::path>& files,
                             std::vector<std::string>& errors) {
    for (const auto& file : files) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(ss.str());
        } catch (const std::exception& e) {
            errors.push_back(file.string() + ": not valid JSON (" + e.what() + ")");
            continue;
        }
        if (!doc.is_object()) {
            errors.push_back(file.string() + ": expected an object");
            continue;
        }
        QVGameSetting next = *this;
        auto str = [&](const char* key, std::string& field) {
            if (!doc.contains(key) || doc[key].is_null()) return true;
            if (!doc[key].is_string()) {
                errors.push_back(file.string() + ": field \"" + key + "\" must be a string");
                return false;
            }
            field = doc[key].get<std::string>();
            return true;
        };
        auto num = [&](const char* key, int& field) {
            if (!doc.contains(key)) return true;
            if (!doc[key].is_number_integer()) {
                errors.push_back(file.string() + ": field \"" + key + "\" must be an integer");
                return false;
            }
            field = doc[key].get<int>();
            return true;
        };
        bool ok = str("gameName", next.gameName) & str("packageName", next.packageName) &
                  str("gameVersion", next.gameVersion) & num("bundleVersion", next.bundleVersion) &
                  num("buildVersion", next.buildVersion) & str("appstoreId", next.appstoreId) &
                  str("attributionAppToken", next.attributionAppToken) &
                  str("androidAppKey", next.androidAppKey) & str("mobileAdsAppId", next.mobileAdsAppId) &
                  str("aoaId", next.aoaId) & str("analyticsEventPrefix", next.analyticsEventPrefix) &
                  str("mediationAppKey", next.mediationAppKey) &
                  str("attributionAppKey", next.attributionAppKey) & str("rsaPublicKey", next.rsaPublicKey);
        if (ok) *this = next;
    }
}

QVGameSetting& QVGameSetting::ForRun() {
    return PerRun<QVGameSetting>();
}

}  // namespace game
