/*
 * Checks that models written through the store reach the SQLite file and come back from it, also
 * after a restart, damage, a change of version or a purge. Most tests write a household or single
 * pets, empty the store with `reload` and look at what the database restores. The work on the
 * database is queued and finishes while frames run, so `await` runs them until a future is
 * complete. The restart tests write in a process of their own and read in this one.
 */
#include <gmock/gmock.h>

#include "Pets.h"
#include "kivsdk/datastore/LocalDatabase.h"
#include "kivsdk/datastore/ModelDatabaseService.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/utils/StorageManager.h"
#include "platform/core/Text.h"
#include "support/Runtime.h"
#include "support/kivsdk/Outcome.h"

namespace test {
namespace {

using testing::ElementsAre;

// Kept distinctive, because the storage files are searched for this text.
constexpr auto SECRET = "s3cret-token";

// A keeper with two pets that refer back to her, all written.
void writeHousehold() {
    Store& store = Store::instance();
    const auto keeper = store.getOrAddModel<Keeper>("ann");
    // The id contains the bar that also separates table and id in a stored reference, as in
    // "table_Pet|rex|2". Reading must split at the first bar only.
    const auto rex = store.getOrAddModel<Pet>("rex|2");
    const auto polly = store.getOrAddModel<Parrot>("polly");
    keeper->_secret = SECRET;
    keeper->_favourite = polly;
    keeper->_pets = {rex, polly};
    keeper->_data = {{"luck", 1e21}};
    // The pets point back at the keeper, so both writing and loading have to cope with a circle.
    rex->_keeper = polly->_keeper = keeper;
    // Text that looks like a number must not come back as 7.
    rex->_name = "007";
    rex->_tame = true;
    rex->_weight = 12.5;
    // The quotes and the caret also occur in the format of stored lists, so they test its
    // escaping.
    rex->_tricks = {"sit", "say \"^\""};
    polly->_data = "[1,2]";
    polly->_legs = 2;
    // Only the keeper is passed on. The pets have to be written because she refers to them.
    store.updateModel(keeper);
}

class Database : public RuntimeTest {
protected:
    template <class T>
    Outcome<T> await(const Future<T>& future) {
        // The expectation does not stop the test, so a future that never completes is still turned
        // into an `Outcome`.
        EXPECT_TRUE(runUntil([&] { return future.isComplete(); }));
        return Outcome(future);
    }
    Json sql(const std::string& statement) {
        const auto result = await(LocalDatabase::executeStatementInQueue(statement));
        EXPECT_EQ(result.code(), "(succeeded)") << statement;
        return result.value();
    }
    void reload(const std::set<std::string>& excluded = {}) {
        // With the store emptied, a model found afterwards can only have come from the database.
        store.purgeStore();
        EXPECT_TRUE(await(ModelDatabaseService::loadModelsFromDatabase(excluded)).succeeded());
    }
    bool anyFileHolds(const std::string& part) const {
        // Looks at the files directly in the folder, whatever their names, so a journal counts
        // too. A file that cannot be read counts as empty.
        for (const auto& entry : std::filesystem::directory_iterator(device->paths.storage)) {
            if (text::contains(files::read(entry.path()).value_or(""), part)) return true;
        }
        return false;
    }

    Store& store = Store::instance();
    StorageManager& storage = StorageManager::instance();
};

TEST(DatabaseRestart, ModelsComeBackEvenWhenTheProcessEndedInTheFrameOfTheWrite) {
    // The child runs no frame after the write, so the rows must be on their way to disk without
    // one.
    inOwnProcess([] {
        Runtime runtime;
        writeHousehold();
    });
    Runtime runtime;
    const auto load = ModelDatabaseService::loadModelsFromDatabase();
    ASSERT_TRUE(runtime.runUntil([&] { return load.isComplete(); }));

    const auto keeper = Store::instance().getModel<Keeper>("ann");
    const auto rex = Store::instance().getModel<Pet>("rex|2");
    const auto polly = Store::instance().getModel<Parrot>("polly");
    ASSERT_TRUE(keeper && rex && polly);
    EXPECT_EQ(keeper->state(), KivModel::State::Idle);
    EXPECT_EQ(keeper->_secret, SECRET);
    EXPECT_EQ(keeper->getData("luck"), 1e21);
    // Compares pointers: the reference must lead to the very object that the store holds, not to a
    // second copy.
    EXPECT_EQ(keeper->_favourite, polly);
    EXPECT_THAT(keeper->_pets, ElementsAre(rex, polly));
    EXPECT_EQ(rex->_keeper.lock(), keeper);
    EXPECT_EQ(std::tie(rex->_name, rex->_tame, rex->_weight), std::tuple("007", true, 12.5));
    EXPECT_THAT(rex->_tricks, ElementsAre("sit", "say \"^\""));
    EXPECT_EQ(polly->_data, "[1,2]");
    // The household set 2. This field is not restored from what was written, and reads 4 after
    // loading.
    EXPECT_EQ(polly->_legs, 4);
}

TEST_F(Database, HoldsReferencesAndListsAsTextAndNoSecret) {
    writeHousehold();
    const Json row = sql("SELECT * FROM table_Keeper")[0];
    EXPECT_EQ(row["_favourite"], "table_Birds|polly");
    EXPECT_EQ(row["_pets"], R"(model^["table_Pet|rex|2", "table_Birds|polly"])");
    // Polly has no tricks, and an empty list has a marker of its own instead of NULL.
    EXPECT_EQ(sql("SELECT _tricks FROM table_Birds")[0]["_tricks"], "empty^[]");
    EXPECT_EQ(sql("SELECT group_concat(type) AS types FROM pragma_table_info('table_Pet')")[0]["types"],
              "TEXT,TEXT,TEXT,TEXT,BOOLEAN,REAL,REAL,TEXT,TEXT");
    // Shows that the search does find text that was written. Otherwise the missing secret below
    // would prove nothing.
    EXPECT_TRUE(anyFileHolds("table_Birds|polly"));
    EXPECT_FALSE(anyFileHolds(SECRET));
    EXPECT_EQ(std::filesystem::status(storage.resolvePath("data.db")).permissions(), std::filesystem::perms(0600));
}

TEST_F(Database, FollowsTheStoreFromTheSecondUpdateToTheRemoval) {
    const auto ids = [&] { return sql("SELECT group_concat(id) AS ids FROM table_Pet")[0]["ids"]; };
    const auto rex = store.updateModel(store.getOrAddModel<Pet>("rex"));
    // A model that is merely created stays out of the table until it is updated.
    store.getOrAddModel<Pet>("unwritten");
    EXPECT_EQ(ids(), "rex");

    rex->changeProperty("_id", "king");
    store.updateModel(rex);
    // The row has moved to the new id. Had it been added, both ids would be listed.
    EXPECT_EQ(ids(), "king");

    rex->remove();
    // `group_concat` over no rows gives NULL, which arrives as a null value.
    EXPECT_EQ(ids(), nullptr);
}

TEST_F(Database, SelectsAndSortsByBoundValuesAndKnownNamesOnly) {
    // The quote in "b'" would end a string literal if the id were pasted into the statement.
    for (const auto& [id, weight] : {std::pair{"a", 3}, {"b'", 1}, {"c", 2}}) {
        const auto pet = store.getOrAddModel<Pet>(id);
        pet->_weight = weight;
        store.updateModel(pet);
    }
    const auto lightest =
        LocalDatabase::getSortedEntriesWithValues("table_Pet", "id", {"a", "b'"}, "_weight", false, 1);
    // Even a query that can be answered quickly is not complete on return.
    EXPECT_FALSE(lightest.isComplete());
    const Json rows = await(lightest).value();
    ASSERT_EQ(rows.size(), 1);
    // Of a with 3 and b' with 1, ascending order and a limit of one leave b'.
    EXPECT_EQ(rows[0]["id"], "b'");
    EXPECT_EQ(await(LocalDatabase::getSortedEntries("table_Pet", "_weight", true)).value()[0]["id"], "a");
    // No match gives null, not an empty list.
    EXPECT_EQ(await(LocalDatabase::getEntriesWithValue("table_Pet", "id", "z")).value(), nullptr);

    EXPECT_EQ(await(LocalDatabase::getEntriesOfTable("sqlite_master")).code(), "INVALID_TYPE");
    // As SQL, this name would make the condition true for each row. The count below shows that all
    // three are still there.
    EXPECT_TRUE(await(LocalDatabase::removeEntriesOfTableWithValue("table_Pet", "1 OR id", "x")).failed());
    EXPECT_EQ(sql("SELECT * FROM table_Pet").size(), 3);
}

TEST_F(Database, AnOldTableGainsAllItsColumnsAndLosesNoWrite) {
    // Has just two of the columns that a pet needs, so the first write cannot fit.
    sql("CREATE TABLE table_Pet (id TEXT PRIMARY KEY, fullTypeName TEXT)");
    const auto rex = store.getOrAddModel<Pet>("rex");
    rex->_tame = true;
    // Infinity has no form as a JSON number, yet it must survive.
    rex->_weight = INFINITY;
    store.updateModel(rex);
    // This second write follows before any frame has run, so it may arrive while the table is
    // still being corrected.
    rex->changeProperty("_name", "latest");
    store.updateModel(rex);

    reload();

    const auto restored = store.getModel<Pet>("rex");
    ASSERT_TRUE(restored);
    EXPECT_EQ(std::tie(restored->_name, restored->_tame, restored->_weight), std::tuple("latest", true, INFINITY));
    EXPECT_TRUE(device->logged("SQL correcting..."));
}

TEST_F(Database, AnExcludedTableIsReadOnlyForTheRowsThatOthersReferTo) {
    writeHousehold();
    // Stored in the excluded table like Polly, but nobody refers to it.
    store.updateModel(store.getOrAddModel<Parrot>("stray"));

    reload({"table_Birds"});

    ASSERT_TRUE(store.getModel<Keeper>("ann"));
    EXPECT_EQ(store.getModel<Keeper>("ann")->_pets.at(1), store.getModel<Parrot>("polly"));
    EXPECT_EQ(store.getModel<Parrot>("stray"), nullptr);
    const Json row = await(LocalDatabase::getEntriesWithValue("table_Birds", "id", "stray")).value()[0];
    // A row that was left out can still be made into a model on request.
    EXPECT_EQ(await(ModelDatabaseService::modelFromSqlResponse(row)).value()->id(), "stray");
}

TEST_F(Database, NothingSurvivesALoadThatFails) {
    // In turn: a type that does not exist, references to missing rows, a secret that cannot be
    // opened, and a reference whose table name carries SQL.
    for (const char* damage : {
             "UPDATE table_Pet SET fullTypeName = 'kivsdk::Dodo'",
             "DELETE FROM table_Birds",
             "UPDATE table_Keeper SET _secret = 'sealed elsewhere'",
             "UPDATE table_Keeper SET _favourite = 'table_Birds WHERE 1 OR :val --|nobody'",
         }) {
        writeHousehold();
        sql(damage);
        // The load itself reports success even so. The failure shows in the empty store and the
        // missing file.
        reload();
        EXPECT_TRUE(store.getModelsOfType<Keeper>().empty() && store.getModelsOfType<Pet>().empty()) << damage;
        EXPECT_FALSE(storage.exists("data.db")) << damage;
    }
}

TEST_F(Database, ADamagedFieldIsLoggedAndSkipped) {
    writeHousehold();
    // Unlike the damage above, these values spoil single fields: the pet still loads, and what
    // cannot be read is skipped.
    sql("UPDATE table_Pet SET _tricks = 'basic^[oops', _weight = 'heavy', _data = 'plain', _tame = 'yes'");
    reload();
    const auto rex = store.getModel<Pet>("rex|2");
    ASSERT_TRUE(rex);
    EXPECT_EQ(rex->_data, "plain");
    EXPECT_FALSE(rex->_tame);
    EXPECT_TRUE(device->logged("vector '_tricks' of 'table_Pet' (rex|2) is corrupted!"));
    EXPECT_TRUE(device->logged("property '_weight' of 'table_Pet' (rex|2) cannot be assigned!"));
}

TEST_F(Database, AFileThatIsCorruptOrCannotBeOpenedGivesWayToAFreshOne) {
    const Path file = storage.resolvePath("data.db");
    // First the file holds rubbish, then a folder stands in its place, so that it cannot be opened
    // at all.
    for (const Path& written : {file, file / "makes it a folder"}) {
        // With the current version noted, the file is not discarded for its age before anything
        // tries to open it.
        storage.storeText("dataVersion.txt", "6");
        ASSERT_FALSE(files::write(written, std::string(4096, 'x')));
        writeHousehold();
        EXPECT_TRUE(await(LocalDatabase::tableNames()).failed());

        reload();
        // The failed load has cleared the way, so this write goes to a fresh file and the next
        // load finds it.
        writeHousehold();
        reload();

        EXPECT_TRUE(store.getModel<Keeper>("ann"));
        store.purgeStore();
        // Frees the path, since the next round needs a folder there.
        await(LocalDatabase::purgeDatabase());
    }
}

TEST(DatabaseRestart, AFileOfAnotherVersionIsDiscarded) {
    inOwnProcess([] {
        Runtime runtime;
        writeHousehold();
        // The version is changed after the write, so the file is a sound database and only the
        // number speaks against it.
        StorageManager::instance().storeText("dataVersion.txt", "5");
    });
    Runtime runtime;
    const Outcome tables(LocalDatabase::tableNames());
    runtime.runFrames(2);
    EXPECT_TRUE(tables.succeeded() && tables.value().empty());
    EXPECT_EQ(StorageManager::instance().loadText("dataVersion.txt"), "6");
}

TEST_F(Database, APurgeLeavesNoFileAndSparesWhatIsWrittenAfterIt) {
    writeHousehold();
    // SQLite could take a leftover journal for that of a new file with the same name, so it has to
    // go as well.
    ASSERT_FALSE(files::write(storage.resolvePath("data.db-journal"), "old rows"));
    // Deliberately not awaited: it is still in the queue when the purge comes.
    const auto overtaken = LocalDatabase::getEntriesOfTable("table_Pet");

    const auto purge = LocalDatabase::purgeDatabase();
    // No frame has run since the purge was asked for, so the files must be gone by the time it
    // returns.
    EXPECT_FALSE(anyFileHolds("polly") || anyFileHolds("old rows") || storage.exists("dataVersion.txt"));
    store.updateModel(store.getOrAddModel<Pet>("next"));

    EXPECT_TRUE(await(purge).succeeded());
    // The overtaken query fails without an error value, rather than staying incomplete.
    EXPECT_TRUE(await(overtaken).failed() && !Outcome(overtaken).error().hasValue());
    EXPECT_EQ(sql("SELECT id FROM table_Pet"), Json::parse(R"([{"id":"next"}])"));
}

}  // namespace
}  // namespace test
