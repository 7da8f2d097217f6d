/*
 * Loads the models in three steps: list the tables, collect their rows in one ModelReader, then
 * build a model from each row. A step starts only when the one before has finished completely, so
 * all selected rows are in the reader before the first model is built. A failure at any step ends
 * in `purgeAfterFailure`, which turns it into a success once store and database are emptied.
 */
#include "kivsdk/datastore/ModelDatabaseService.h"

#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelReader.h"
#include "kivsdk/datastore/Store.h"

namespace kivsdk {
namespace {

// Unlike `join`, waits for all even when one fails: nothing may still be at work when the store is purged.
Future<> allFinished(const std::vector<Future<>>& parts) {
    struct Tally {
        size_t unfinished;
        bool failed = false;
    };
    const TriggerFuture<> all;
    // Shared by the callbacks, which can run after this function has returned.
    const auto tally = std::make_shared<Tally>(Tally{parts.size()});
    for (const Future<>& part : parts) {
        part.onResult(unowned, [all, tally](const Either<>& result) {
            tally->failed |= result.isLeft();
            // With three parts of which the first fails, the count still goes from 3 to 0 before
            // `all` fails.
            if (--tally->unfinished == 0) all.completeEither(tally->failed ? Either<>::Left() : Either<>::Right());
        });
    }
    // A load that finds nothing has failed.
    if (parts.empty()) all.fail();
    return all;
}

Future<> readTables(const Ptr<ModelReader>& reader, const std::vector<std::string>& tables,
                    const std::set<std::string>& excluded) {
    std::vector<Future<>> selections;
    for (const std::string& table : tables) {
        if (excluded.contains(table)) continue;
        // The selection counts as finished only after its rows are in the reader.
        selections.push_back(LocalDatabase::getEntriesOfTable(table).onSuccess(
            unowned, [reader, table](const Json& rows) { reader->addRows(table, rows); }));
    }
    return allFinished(selections);
}

Future<> buildModels(ModelReader& reader) {
    std::vector<Future<>> models;
    for (const auto& [table, rows] : reader.tables()) {
        for (const auto& [id, row] : rows) models.push_back(reader.build(row));
    }
    return allFinished(models);
}

Future<> purgeAfterFailure(const Either<>& load) {
    if (load.isRight()) return Future<>::completed();
    Store::instance().purgeStore();
    return LocalDatabase::purgeDatabase();
}

}  // namespace

Future<> ModelDatabaseService::loadModelsFromDatabase(const std::set<std::string>& excludedTables) {
    // The callbacks hold the reader, which keeps it alive between the steps.
    const auto reader = make<ModelReader>();
    return LocalDatabase::tableNames()
        .chain(unowned,
               [=](const std::vector<std::string>& tables) { return readTables(reader, tables, excludedTables); })
        .chain(unowned, [reader] { return buildModels(*reader); })
        .chainResult(purgeAfterFailure);
}

Future<Ptr<KivModel>> ModelDatabaseService::modelFromSqlResponse(const Json& row) {
    return make<ModelReader>()->build(row);
}

}  // namespace kivsdk
