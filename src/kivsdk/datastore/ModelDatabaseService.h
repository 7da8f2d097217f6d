#pragma once

#include <set>

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivModel;

// Turns rows of the local database back into the models of the store.
class ModelDatabaseService {
public:
    // Loads every table but the excluded ones. Always succeeds: a load that fails or finds nothing purges the store
    // and the database first, so that nothing partial survives.
    static Future<> loadModelsFromDatabase(const std::set<std::string>& excludedTables = {});
    // The stored model of that row, else a new one built from it, with the models that it refers to.
    static Future<Ptr<KivModel>> modelFromSqlResponse(const Json& row);
};

}  // namespace kivsdk
