#pragma once

#include <memory>
#include <type_traits>

namespace bake {

// An object of a C library, released by that library's function.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

}  // namespace bake
