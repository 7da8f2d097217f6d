/*
 * Turns the JSON of one sound into a Recipe, checking values as it goes. Recipe::read takes each
 * track in turn, looks up its instrument by name, and has the instrument's values and the track's
 * written score turned into numbers. A Record travels through these steps, pairing the JSON being
 * read with the file and name to blame. The first bad value throws a BakeError, so a caller gets a
 * whole recipe or none.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "bake/BakeError.h"
#include "platform/core/Text.h"

namespace bake {
namespace {

using namespace platform;

constexpr double SHORTEST_ATTACK = 0.004;  // Any faster and a note starts with a click.
constexpr double LONGEST_TIME = 600;

// A record of a sound file, which stops the bake when a value is missing or out of range.
struct Record {
    std::string file;
    std::string name;
    // Borrowed, so the JSON must outlive the record.
    const Json& data;

    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(file, name, reason); }

    std::optional<double> optional(const std::string& key, double least, double most) const {
        if (!hasMember(data, key)) return std::nullopt;
        return required(key, least, most);
    }

    double required(const std::string& key, double least, double most) const {
        const double value = toNumber(member(data, key));
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!(value >= least && value <= most)) fail(fmt::format("\"{}\" must be from {} to {}", key, least, most));
        return value;
    }
};

Instrument readInstrument(const Record& record) {
    // The lower limits of the attack, decay, release and slide time also keep Voice from dividing
    // by zero.
    Instrument instrument{.attack = record.required("attack", SHORTEST_ATTACK, 10),
                          .decay = record.required("decay", 0.01, 10),
                          .release = record.optional("release", 0.01, 10),
                          .slide = record.optional("slide", -36, 36).value_or(0),
                          .slideTime = record.optional("slide_time", 0.001, 10).value_or(1),
                          .vibrato = record.optional("vibrato", 0, 12).value_or(0),
                          .noise = truthy(member(record.data, "noise")),
                          .partials = {}};
    for (const Json& row : asArray(member(record.data, "partials"))) {
        const Instrument::Partial partial{toNumber(element(row, 0)), toNumber(element(row, 1)),
                                          toNumber(element(row, 2))};
        // A share above 1 would make a partial outlast the decay from which Voice::duration works
        // out where the note ends.
        if (!(partial.ratio > 0 && partial.gain > 0 && partial.decayShare > 0 && partial.decayShare <= 1)) {
            record.fail("a partial is [frequency ratio, gain, share of the decay]");
        }
        instrument.partials.push_back(partial);
    }
    // The two flags are equal in both bad cases: noise together with partials, and neither of
    // them.
    if (instrument.noise != instrument.partials.empty()) record.fail("needs either partials or noise");
    return instrument;
}

// "C4", "F#5": A4 is 440 Hz.
double frequencyOf(const std::string& pitch, const Record& record) {
    // The index of a letter is its number of semitones above C, with spaces standing in for the
    // sharps: C is 0, F is 5, A is 9.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    // The size is tested first, so an empty pitch never reaches back().
    if (pitch.size() != (sharp ? 3u : 2u) || !text::contains(SEMITONES, pitch.substr(0, 1)) || pitch.back() < '1' ||
        pitch.back() > '7') {
        record.fail("\"" + pitch + "\" is not a note");
    }
    // "F#5" gives 5 + 1 + 12 = 18, nine semitones above A4, hence 440 * 2^(9/12), about 740 Hz.
    const int semitone = static_cast<int>(SEMITONES.find(pitch[0])) + sharp + 12 * (pitch.back() - '4');
    return 440 * std::exp2((semitone - 9) / 12.0);
}

std::vector<Note> readNotes(const Record& track) {
    const Json& score = member(track.data, "notes");
    std::string line = score.is_string() ? toText(score) : "";
    // The space keeps the last word of a phrase apart from the first word of the next.
    for (const Json& phrase : asArray(score)) line += toText(phrase) + ' ';

    const double step = track.optional("step", 0.01, 10).value_or(0.1);
    double time = track.optional("start", 0, LONGEST_TIME).value_or(0);
    std::vector<Note> notes;
    size_t firstHeld = 0;
    std::istringstream words(line);
    // Each word but "|" takes one step: "-" holds the latest chord, "." rests and anything else
    // starts a chord. With a step of 0.1, "C4+E4 - . G4" gives C4 and E4 at 0 lasting 0.2, then G4
    // at 0.3 lasting 0.1.
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // After a rest this points past the last note, so a "-" that follows lengthens nothing.
        if (word != "-") firstHeld = notes.size();
        if (word != "-" && word != ".") {
            for (const std::string& pitch : text::split(word, "+"))
                notes.push_back({time, 0, frequencyOf(pitch, track)});
        }
        for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
        time += step;
    }
    if (notes.empty()) track.fail("a track has no notes");
    return notes;
}

}  // namespace

Recipe Recipe::read(const std::string& file, const std::string& name, const Json& data, const Json& instruments) {
    const Record record{file, name, data};
    Recipe recipe{.tracks = {},
                  .room = record.optional("room", 0, 1).value_or(0),
                  .trim = record.optional("trim", -12, 6).value_or(0),
                  .length = record.optional("length", 1, LONGEST_TIME)};
    for (const Json& trackData : asArray(member(data, "tracks"))) {
        const Record track{file, name, trackData};
        const std::string instrument = toText(member(trackData, "instrument"));
        if (!hasMember(instruments, instrument)) track.fail("there is no instrument \"" + instrument + '"');
        // Faults in the instrument are reported against the instruments file, those in the gain or
        // notes against the sound.
        recipe.tracks.push_back({readInstrument({INSTRUMENTS_FILE, instrument, member(instruments, instrument)}),
                                 track.optional("gain", 0.01, 10).value_or(1), readNotes(track)});
    }
    if (recipe.tracks.empty()) record.fail("has no tracks");
    return recipe;
}

}  // namespace bake
