#pragma once

#include <stdexcept>
#include <utility>

#include "kivsdk/Prelude.h"

namespace kivsdk {

// The base of a service of which there is one for the life of the process, made on first use.
template <class Service>
class SingleService : public Object {
public:
    static Service& instance() {
        static const auto service = make<Service>();
        return *service;
    }

protected:
    // A second construction is a programming error, which `refusal` describes.
    explicit SingleService(const char* refusal) {
        if (std::exchange(made, true)) throw std::logic_error(refusal);
    }

private:
    static inline bool made = false;
};

}  // namespace kivsdk
