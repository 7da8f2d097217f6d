/*
 * Opens one database and hands it to the stores, which are built in order of declaration, so it
 * must stay above them.
 */
#pragma once

#include "standin/AppRequests.h"
#include "standin/Realtime.h"
#include "standin/Saves.h"

namespace standin {

// All that the servers know.
struct Records {
    Records(const Path& file, const Clock& clock) : clock(clock), database(file) {}

    const Clock& clock;
    Database database;
    People people{database};
    Saves saves{database};
    AppRequests requests{database, clock};
    Realtime realtime{database};
};

}  // namespace standin
