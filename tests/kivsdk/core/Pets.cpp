/*
 * Registers the fields of the test models under the names by which changeProperty and the store's
 * searches reach them.
 */
#include "Pets.h"

namespace test {

// Sealing _secret is what the dump test in ModelTest relies on.
const ModelType Keeper::MODEL_TYPE =
    ModelType::of<Keeper>("Keeper", {
                                        {"_secret", &Keeper::_secret, ModelField::Storage::Sealed},
                                        {"_favourite", &Keeper::_favourite},
                                        {"_pets", &Keeper::_pets},
                                    });

const ModelType Pet::MODEL_TYPE = ModelType::of<Pet>("Pet", {
                                                                {"_name", &Pet::_name},
                                                                {"_tame", &Pet::_tame},
                                                                {"_weight", &Pet::_weight},
                                                                {"_legs", &Pet::_legs},
                                                                {"_tricks", &Pet::_tricks},
                                                                {"_keeper", &Pet::_keeper},
                                                            });

// Names Pet as the base and adds no fields. Keep it below Pet's definition: static objects in one
// source file are built from top to bottom.
const ModelType Parrot::MODEL_TYPE = ModelType::of<Parrot, Pet>("Parrot", {}, "table_Birds");

}  // namespace test
