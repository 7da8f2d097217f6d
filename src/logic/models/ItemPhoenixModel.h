#pragma once

#include "logic/models/Collectible.h"

namespace logic {

// One of the seven phoenixes, owned by reaching its tier. The collection screens make these as they need them.
class ItemPhoenixModel : public Collectible {
public:
    // "1" to "7".
    explicit ItemPhoenixModel(const std::string& kindId);

    void setKind_id(const std::string& kindId) final;
    void setVariation(const Ptr<VariationModel>&) override {}
    void setVariationDetails(const VariationDetailsModel&) override {}
    bool isDefault() const override { return false; }
    bool isResetableAfterPhoenix() const { return true; }

    double receivedAtCurrentPhoenix() const override { return 1; }
    void setReceivedAtCurrentPhoenix(double) override {}
    bool hasBeenOwnedAtLeastOnce() const override;
    bool anyVariationHasBeenOwnedAtLeastOnce() const override { return true; }
};

}  // namespace logic
