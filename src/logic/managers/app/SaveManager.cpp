#include "logic/managers/app/SaveManager.h"

#include <optional>

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IDeviceIdProvider.h"
#include "kivsdk/server/KivServerRequest.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/models/KivMe.h"
#include "logic/AppConstants.h"
#include "logic/Shell.h"
#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SaveObject.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GoalsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "logic/managers/tracking/TrackingManager.h"
#include "logic/utils/DeviceUtils.h"
#include "platform/core/Timer.h"

namespace logic {

namespace {

// The refusals that mean that the server's copy is no longer this device's to write, and the alert for each.
const std::map<std::string, std::string> FATAL_REFUSALS = {
    {"TIMESTAMP_MISMATCH", "alert_wrong_save"},
    {"WRONG_SESSION", "alert_multi_devices"},
};

// Exists from `init` to `reset`, and owns the callbacks of answers that must not reach the next player.
Ptr<Object> session;
Timer saveTimer(AppConstants::AUTO_SAVE_INTERVAL);
bool initiated = false;
bool started = false;
bool saving = false;
bool saveWaiting = false;
int holds = 0;
// When the last save went out, and the save that `saveSoon` put off until `COALESCING_INTERVAL` after it.
std::optional<Millis> lastSentAt;
ScheduledCall saveDue;

Future<Json> switchSession() {
    const std::string deviceId = SaveManager::deviceIdForSession();
    // Without the app's record the game server's host is unknown.
    const Future<Json> answer = Kiv::app()
                                    ? KivServerRequest::call("/session/switch", {{"deviceInfo", {{"ID", deviceId}}}})
                                    : Future<Json>::failed();
    return answer.onSuccess(unowned, [deviceId] { Logger::info("Session switch Success - " + deviceId); })
        .onError([](const Error& error) { Logger::error("Session switch ERROR", error); });
}

Either<> spreadSavedState(const Either<Ptr<KivMe>>& read) {
    // Only a read that succeeded shows that a player is new. Guessing it would overwrite a saved game.
    const auto player = Kiv::me();
    if (!player || (read.isLeft() && !SaveObject::isIn(*player))) return Either<>::Left(read.getLeft());
    SaveObject::read(*player);
    initiated = true;
    return Either<>::Right();
}

bool mustWait() {
    return saving || holds > 0 || !WondersManager::countsRestored() || !GoalsManager::progressRestored();
}

void onSaved() {
    Logger::info("Save success");
    ProfileManager::setLastSaveTimestamp(toNumber(Kiv::me()->getData("timestamp")));
    saving = false;
    SaveManager::sendWaitingSave();
}

void onSaveFailed(const Error& error) {
    Logger::error("Save failed", error);
    TrackingManager::trackError("save_failed", "", "error = " + error.text());
    if (const auto refusal = FATAL_REFUSALS.find(error.text()); refusal != FATAL_REFUSALS.end()) {
        GameManager::logout();
        Shell::get().showAlert({.title = L("alert_oops"), .message = L(refusal->second)});
    } else {
        Kiv::accountService().getMe(true);
    }
    saving = saveWaiting = false;
}

}  // namespace

SaveManager::Hold::Hold() {
    ++holds;
}

SaveManager::Hold::~Hold() {
    --holds;
    sendWaitingSave();
}

Future<> SaveManager::init() {
    reset();
    session = make<Object>();
    saveTimer.tick.add([] { save(true); });
    return switchSession()
        .chainResult(session, [] { return Kiv::accountService().getMe(true); })
        .mapResult(session, spreadSavedState);
}

void SaveManager::start() {
    started = true;
    saveTimer.restart();
}

void SaveManager::activate() {
    if (started) saveTimer.restart();
}

void SaveManager::deactivate() {
    if (started) {
        Logger::info("stopping saveTimer");
        saveTimer.stop();
    }
    // The taps and luck whose save was put off go as the game leaves, not later from the background.
    if (saveDue.pending()) {
        saveDue.cancel();
        save();
    }
}

void SaveManager::reset() {
    session = nullptr;
    saveTimer.stop();
    initiated = started = saving = saveWaiting = false;
    saveDue.cancel();
    lastSentAt.reset();
}

void SaveManager::save(bool fromTimer) {
    if (!initiated || !GameManager::initiated || !Kiv::me()) return;
    saveWaiting = mustWait();
    if (saveWaiting) return;

    saving = true;
    lastSentAt = loop().clock().elapsed();
    TrackingManager::preSave();
    if (!fromTimer && saveTimer.running()) saveTimer.restart();
    Kiv::accountService().updateMe(SaveObject::write()).onSuccess(session, onSaved).onError(session, onSaveFailed);
}

void SaveManager::saveSoon() {
    // The save that is due already will carry this change too.
    if (!session || saveDue.pending()) return;
    const Millis now = loop().clock().elapsed();
    if (!lastSentAt || now - *lastSentAt >= COALESCING_INTERVAL) {
        save();
    } else {
        // Asks again when the time is up, since another save may have gone out meanwhile.
        saveDue = loop().at(*lastSentAt + COALESCING_INTERVAL, {session, saveSoon});
    }
}

void SaveManager::sendWaitingSave() {
    if (saveWaiting) save();
}

bool SaveManager::isSaving() {
    return saving;
}

std::string SaveManager::deviceIdForSession() {
    const auto ids = Kiv::anes().deviceIDProvider();
    return DeviceUtils::isiOS() ? ids->getIDFV() : ids->getID();
}

}  // namespace logic
