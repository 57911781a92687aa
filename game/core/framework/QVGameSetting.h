// The game-setting record: names, versions and the deployment identifiers of the SDKs.
// Identifiers are read from settings files (the build's, then the data folder's), never from code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct QVGameSetting {
    std::string gameName = "Rehearsal";
    std::string packageName = "com.quorvane.rehearsal";
    std::string gameVersion = "1.0";
    int bundleVersion = 1;
    int buildVersion = 0;
    std::string appstoreId;
    std::string attributionAppToken;
    std::string androidAppKey;
    std::string mobileAdsAppId;
    std::string aoaId;
    std::string analyticsEventPrefix = "qvRehearsal";
    // Keys kept with the identifiers; nothing in the game reads them.
    std::string mediationAppKey;
    std::string attributionAppKey;
    std::string rsaPublicKey;

    // Applies each file that exists, in order; fields missing from a file keep their value.
    // A file that cannot be read is reported in errors and changes nothing.
    void LoadFrom(const std::vector<std::filesystem::path>& files, std::vector<std::string>& errors);

    // The one setting of the running engine, as boot read it (the game manager holds this one).
    static QVGameSetting& ForRun();
};

}  // namespace game
