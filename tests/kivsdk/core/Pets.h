#pragma once

#include "kivsdk/core/KivModel.h"

// Model classes with a field of every kind, for the tests of the store and the database.
namespace test {

using namespace kivsdk;

class Pet;

class Keeper : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    std::string _secret;
    Ptr<Pet> _favourite;
    std::vector<Ptr<Pet>> _pets;
};

class Pet : public KivModel {
public:
    using KivModel::KivModel;
    static const ModelType MODEL_TYPE;

    std::string _name;
    bool _tame = false;
    double _weight = 0;
    int _legs = 4;
    std::vector<std::string> _tricks;
    Weak<Keeper> _keeper;
};

// Its custom data is a text, and it is stored under a table name of its own choice.
class Parrot : public Pet {
public:
    using Pet::Pet;
    static const ModelType MODEL_TYPE;

    bool dataIsPlainText() const override { return true; }
    std::set<std::string> doNotParse() const override { return {"_legs"}; }
};

}  // namespace test
