#pragma once

#include "platform/core/Bitmap.h"

// The format of the shipped collectible pictures and of the profile-picture cache: one zlib stream that holds the
// width (32 bits, big-endian), then the pixels as ARGB, row by row.
namespace logic::compressedPicture {

std::string encode(const platform::Bitmap& picture);
// None for a file that is damaged, holds no whole row, or is larger than any picture of the game.
std::optional<platform::Bitmap> decode(std::string_view file);

// Whether the file is a PNG whose data is damaged, or inflates to more than any picture of the game. The PNG decoder
// would inflate all of it, however small the picture claims to be.
bool isUnsoundPng(std::string_view file);

}  // namespace logic::compressedPicture
