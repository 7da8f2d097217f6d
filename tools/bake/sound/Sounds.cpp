/*
 * Declares one MP3 for each recipe found in the sound files, and makes it when the bakery calls
 * for it. addSounds reads and checks the recipes itself, then hands the bakery an output path, the
 * text the sound depends on, and a function that synthesises and encodes. Encoding runs under a
 * lock shared by all calls, while synthesis happens before the lock is taken.
 */
#include "bake/sound/Sounds.h"

#include <lame/lame.h>

#include <mutex>

#include "bake/BakeError.h"
#include "bake/Bakery.h"
#include "bake/Owned.h"
#include "bake/Sources.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Synthesiser.h"

namespace bake {
namespace {

constexpr int KILOBITS_PER_SECOND = 96;

std::optional<std::string> encodeMp3(const Samples& samples) {
    static std::mutex encoderInUse;  // Each new encoder rewrites tables that all of them share.
    const std::scoped_lock lock(encoderInUse);

    // Declared after the lock, so the encoder is destroyed before another thread can start one.
    const Owned<lame_global_flags, lame_close> encoder(lame_init());
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_brate(encoder.get(), KILOBITS_PER_SECOND);
    if (lame_init_params(encoder.get()) < 0) return std::nullopt;

    const int count = static_cast<int>(samples.size());
    // A loop of 600 seconds has 26,460,000 samples, and five times that still fits an int.
    const int capacity = count * 5 / 4 + 2 * 7200;  // The encoder's worst case, and as much again for its flush.
    std::vector<unsigned char> bytes(capacity);
    const int body =
        lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(), count, bytes.data(), capacity);
    if (body < 0) return std::nullopt;
    // The flush writes out what the encoder still holds, straight after the body and within the
    // space left.
    const int tail = lame_encode_flush(encoder.get(), bytes.data() + body, capacity - body);
    if (tail < 0) return std::nullopt;

    // The first frame was kept free for this tag, by which decoders cut the encoder's own delay and padding.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.begin() + body + tail);
}

}  // namespace

void addSounds(const Sources& sources, Bakery& bakery) {
    const platform::Json instruments = sources.readJson(Recipe::INSTRUMENTS_FILE);
    for (const std::string& file : sources.list("art/sounds", ".json")) {
        // The instruments lie in the same folder but are no sounds.
        if (file == Recipe::INSTRUMENTS_FILE) continue;
        const platform::Json recipes = sources.readJson(file);
        for (const auto& entry : platform::asObject(recipes).items()) {
            const std::string name = entry.key();
            const Recipe recipe = Recipe::read(file, name, entry.value(), instruments);
            // All instruments go in, so a change to one alters the ingredients of every sound,
            // even those that don't use it.
            const std::string ingredients = platform::stringify(entry.value()) + platform::stringify(instruments);
            // Captured by value, because these locals end with each turn of the loop and the
            // function must not depend on them.
            bakery.add("assets/sounds/" + name + ".mp3", ingredients, [file, name, recipe] {
                const std::optional<std::string> mp3 = encodeMp3(synthesise(recipe));
                if (!mp3) throw BakeError(file, name, "the MP3 encoder failed");
                return *mp3;
            });
        }
    }
}

}  // namespace bake
