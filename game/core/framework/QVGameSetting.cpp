#include "game/core/framework/QVGameSetting.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "game/core/framework/PerRun.h"
#include "game/core/json/JsonReader.h"

namespace game {

namespace {

// The text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

void QVGameSetting::LoadFrom(const std::vector<std::filesystem::path>& files,
                             std::vector<std::string>& errors) {
    for (const auto& file : files) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        const auto text = ReadText(file);
        if (!text) {
            errors.push_back(file.string() + ": file could not be read");
            continue;
        }
        QVGameSetting next = *this;
        try {
            const JsonReader::Node doc = JsonReader::ParseObject(*text, file.string());
            const JsonReader r(doc, file.string(), "");
            // A null text keeps the value before it; members this build does not know are left alone.
            auto str = [&](const char* key, std::string& field) {
                const JsonReader::Node* n = r.Find(key);
                if (n && n->kind != JsonReader::Kind::Null) field = r.String(key);
            };
            auto num = [&](const char* key, int& field) { field = r.Int(key, field); };
            str("gameName", next.gameName);
            str("packageName", next.packageName);
            str("gameVersion", next.gameVersion);
            num("bundleVersion", next.bundleVersion);
            num("buildVersion", next.buildVersion);
            str("appstoreId", next.appstoreId);
            str("attributionAppToken", next.attributionAppToken);
            str("androidAppKey", next.androidAppKey);
            str("mobileAdsAppId", next.mobileAdsAppId);
            str("aoaId", next.aoaId);
            str("analyticsEventPrefix", next.analyticsEventPrefix);
            str("mediationAppKey", next.mediationAppKey);
            str("attributionAppKey", next.attributionAppKey);
            str("rsaPublicKey", next.rsaPublicKey);
        } catch (const JsonReadError& e) {
            errors.push_back(e.what());
            continue;
        }
        *this = next;
    }
}

QVGameSetting& QVGameSetting::ForRun() {
    return PerRun<QVGameSetting>();
}

}  // namespace game
