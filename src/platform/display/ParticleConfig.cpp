/*
 * Turns an emitter's XML into a `ParticleConfig`. `parse` starts from the struct's defaults and
 * overwrites them from the root element: the plain ranges through a table of names and member
 * pointers, the colours from a pair of elements each. pugixml answers a missing element with an
 * empty node and a missing attribute with a fallback, so most lookups need no check.
 */
#include "platform/display/ParticleConfig.h"

#include <pugixml.hpp>

namespace platform {

namespace {

constexpr std::pair<const char*, ParticleConfig::Range ParticleConfig::*> RANGES[] = {
    {"lifespan", &ParticleConfig::lifespan},
    {"speed", &ParticleConfig::speed},
    {"angle", &ParticleConfig::angle},
    {"startSize", &ParticleConfig::startSize},
    {"endSize", &ParticleConfig::endSize},
    {"startRotation", &ParticleConfig::startRotation},
    {"endRotation", &ParticleConfig::endRotation},
};

Point readPoint(pugi::xml_node node) {
    return {node.attribute("x").as_double(), node.attribute("y").as_double()};
}

// A missing value counts as 1 and a missing variance as 0, so without `startColor` and its
// variance a particle starts opaque white.
ParticleConfig::ColorRange readColor(pugi::xml_node value, pugi::xml_node variance) {
    const auto channel = [&](const char* name) {
        return ParticleConfig::Range{value.attribute(name).as_double(1), variance.attribute(name).as_double()};
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
}

}  // namespace

ParticleConfig ParticleConfig::parse(std::string_view document) {
    ParticleConfig config;
    pugi::xml_document xml;
    if (!xml.load_buffer(document.data(), document.size())) return config;
    const pugi::xml_node root = xml.document_element();

    config.maxParticles = root.attribute("maxParticles").as_int();
    config.spread = readPoint(root.child("spread"));
    config.gravity = readPoint(root.child("gravity"));
    for (const auto& [name, field] : RANGES) {
        const pugi::xml_node node = root.child(name);
        // Only an element that is there replaces the default: without `lifespan` the value stays
        // 1. An element without its `value` attribute gives 0 instead.
        if (node) config.*field = {node.attribute("value").as_double(), node.attribute("variance").as_double()};
    }
    config.startColor = readColor(root.child("startColor"), root.child("startColorVariance"));
    config.endColor = readColor(root.child("endColor"), root.child("endColorVariance"));
    // A missing `endColor` was just read as white, so this flag has to tell the emitter to ignore
    // it.
    config.keepsColor = !root.child("endColor");
    return config;
}

}  // namespace platform
