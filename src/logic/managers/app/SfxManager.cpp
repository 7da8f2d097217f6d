/*
 * Looks up sounds by id and plays them, and keeps one music channel that follows the music switch.
 * Each change of the switch fades that shared channel in or out; when a track ends, the channel is
 * dropped and the switch decides whether a new one starts. Effects are independent of it and are
 * not tracked after they start.
 */
#include "logic/managers/app/SfxManager.h"

#include <set>

#include "logic/managers/app/Logger.h"
#include "logic/managers/app/SfxEmbeds.h"
#include "logic/managers/game/BackgroundManager.h"
#include "logic/managers/game/GameManager.h"
#include "platform/core/Audio.h"
#include "platform/core/Host.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"

namespace logic {

namespace {

constexpr double MUSIC_VOLUME = 0.25;
// Must not exceed the number of files of any id in the `varied` set of `play`; the smallest count
// among them is 3.
constexpr int RANDOM_VARIANTS = 3;

Ptr<SoundChannel> musicChannel;

Ptr<SoundChannel> start(const std::string& id, double volume) {
    const auto file = SfxEmbeds::files().find(id);
    if (file != SfxEmbeds::files().end()) return host().audio().play(file->second, volume);
    Logger::warn("[SfxManager] Unknown sound", id);
    return nullptr;
}

auto volume(double level) {
    return prop::of(&SoundChannel::volume, &SoundChannel::setVolume, level);
}

void onMusicEnd();

void fadeIn() {
    if (!musicChannel) musicChannel = start(SfxEmbeds::MUSIC, 0);
    if (!musicChannel) return;
    musicChannel->complete.addOnce(onMusicEnd);
    // Without this, a fade-out still waiting or running would go on pulling the volume down
    // against the fade-in.
    Tween::killAll(*musicChannel);
    Tween::to(musicChannel, 1, {volume(MUSIC_VOLUME)});
}

void fadeOut() {
    if (!musicChannel) return;
    // The flag is read and cleared in one step, so it speeds up one fade-out only: a delay of 0
    // with it, 3 without. The channel is kept at volume 0, and a later `fadeIn` picks it up again.
    Tween::to(musicChannel, 2, {volume(0)}).delay(std::exchange(SfxManager::fromMuteButton, false) ? 0 : 3);
}

void applyMusicSwitch() {
    GameManager::musicOn() ? fadeIn() : fadeOut();
}

void onMusicEnd() {
    // Dropped first, so that `fadeIn` opens a new channel and the music loops. With the music off,
    // `fadeOut` finds no channel and does nothing.
    musicChannel.reset();
    applyMusicSwitch();
}

}  // namespace

void SfxManager::init() {
    GameManager::musicOnOffChange.add(applyMusicSwitch);
    // The signal tells of changes only, so the present state is applied once by hand.
    applyMusicSwitch();
}

Ptr<SoundChannel> SfxManager::play(const std::string& id) {
    static const std::set<std::string> varied = {"BUTTON_TAP", "WONDER_TAP", "CHALLENGE_CAUGHT", "BUZZ"};
    if (!GameManager::soundsOn() || BackgroundManager::soundsMuted()) return nullptr;
    return start(varied.contains(id) ? id + std::to_string(1 + randomIndex(RANDOM_VARIANTS)) : id, 1);
}

}  // namespace logic
