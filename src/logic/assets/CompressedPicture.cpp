/*
 * Packs a picture into the compressed file format and unpacks it again, and inspects PNG files
 * before they are decoded. Encoding writes the width, turns the pixels to ARGB and deflates the
 * whole; decoding inflates, derives the height from the length and turns the pixels back. Decoding
 * and the PNG check share one bounded inflater, so neither lets a small file grow without limit.
 */
#include "logic/assets/CompressedPicture.h"

#include <zlib.h>

#include <memory>

namespace logic::compressedPicture {

using platform::Bitmap;

namespace {

constexpr size_t WORD = 4;
// The width word plus four bytes for each pixel of the largest square picture.
constexpr size_t MAX_INFLATED = WORD + WORD * Bitmap::MAX_SIDE * Bitmap::MAX_SIDE;

// Inflates in steps and gives none unless the stream reaches its proper end. The limit is tested
// before each step, so the result may pass it by less than one step; callers still check the
// sides.
std::optional<std::vector<uint8_t>> inflateAll(std::string_view file) {
    z_stream stream{};
    if (file.size() > MAX_INFLATED || inflateInit(&stream) != Z_OK) return std::nullopt;
    // Frees zlib's state on every return below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
    stream.avail_in = static_cast<uInt>(file.size());

    constexpr size_t step = 256 * 1024;
    std::vector<uint8_t> bytes;
    int status = Z_OK;
    // A truncated file ends the loop too: without further input inflate makes no progress and
    // answers Z_BUF_ERROR.
    while (status == Z_OK && stream.total_out <= MAX_INFLATED) {
        bytes.resize(stream.total_out + step);
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = step;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) return std::nullopt;
    bytes.resize(stream.total_out);
    return bytes;
}

// Reads four bytes, highest first: 0, 0, 1, 44 give 1 * 256 + 44 = 300. The caller makes sure that
// they exist.
size_t leadingWord(const auto& bytes) {
    size_t value = 0;
    for (size_t at = 0; at < WORD; ++at) value = value << 8 | static_cast<uint8_t>(bytes[at]);
    return value;
}

// Copies pixels, each turned left by `shift` bytes: 1 makes ARGB into RGBA, and 3 does the reverse.
void copyRotated(const uint8_t* from, uint8_t* to, size_t size, size_t shift) {
    // With shift 3, byte 0 of a pixel comes from byte 3, the alpha, and byte 1 from byte 0, the
    // red. The size must be a multiple of four, and the two buffers must not overlap.
    for (size_t at = 0; at < size; ++at) to[at] = from[at - at % WORD + (at + shift) % WORD];
}

}  // namespace

std::string encode(const Bitmap& picture) {
    std::vector<uint8_t> bytes(WORD + picture.pixels.size());
    for (size_t at = 0; at < WORD; ++at) bytes[at] = static_cast<uint8_t>(picture.width >> (24 - 8 * at));
    copyRotated(picture.pixels.data(), bytes.data() + WORD, picture.pixels.size(), 3);

    // The bound is the room that compress may need; it then sets size to the bytes used, and the
    // file is cut to that.
    uLongf size = compressBound(bytes.size());
    std::string file(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(file.data()), &size, bytes.data(), bytes.size()) != Z_OK) return {};
    file.resize(size);
    return file;
}

std::optional<Bitmap> decode(std::string_view file) {
    const auto bytes = inflateAll(file);
    if (!bytes || bytes->size() < WORD) return std::nullopt;
    const size_t width = leadingWord(*bytes);
    if (width == 0 || width > Bitmap::MAX_SIDE) return std::nullopt;
    // The height is not stored. With width 100, 20004 bytes give 20000 / 4 / 100 = 50 rows; the
    // bytes of an unfinished row are dropped.
    const size_t height = (bytes->size() - WORD) / WORD / width;
    if (height == 0 || height > Bitmap::MAX_SIDE) return std::nullopt;

    Bitmap picture(static_cast<int>(width), static_cast<int>(height));
    copyRotated(bytes->data() + WORD, picture.pixels.data(), picture.pixels.size(), 1);
    return picture;
}

// Joins the data of the IDAT chunks, since one zlib stream may be split among them, and tries to
// inflate it. A PNG without such data counts as unsound; a file of another kind does not.
bool isUnsoundPng(std::string_view file) {
    if (!file.starts_with("\x89PNG")) return false;
    // After a signature of two words come the chunks: a length, a type, the data and a checksum.
    std::string stream;
    for (size_t at = 2 * WORD; at + 2 * WORD <= file.size();) {
        const size_t length = leadingWord(file.substr(at));
        if (file.substr(at + WORD, WORD) == "IDAT") stream += file.substr(at + 2 * WORD, length);
        // Steps over the length, type, data and checksum: a 13-byte chunk at 8 leads to 8 + 13 +
        // 12 = 33. A length beyond the end stops the loop.
        at += length + 3 * WORD;
    }
    return !inflateAll(stream);
}

}  // namespace logic::compressedPicture
