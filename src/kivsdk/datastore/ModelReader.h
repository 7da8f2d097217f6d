#pragma once

#include <map>

#include "kivsdk/core/KivModel.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// Builds models from rows, the reverse of `ModelRow`. A reference is looked for among the rows that it was given,
// then in the database.
class ModelReader : public Object {
public:
    using RowsById = std::map<std::string, Json>;

    void addRows(const std::string& table, const Json& rows);
    const std::map<std::string, RowsById>& tables() const { return _tables; }

    // Puts the model into the store without writing it. One whose secret cannot be unsealed, or one of whose
    // references leads nowhere, is removed again and fails.
    Future<Ptr<KivModel>> build(const Json& row);

private:
    Future<> readField(const Ptr<KivModel>& model, const ModelField& field, const Json& column);
    Future<> readList(const Ptr<KivModel>& model, const ModelField& field, const std::string& column);
    Future<> readReferences(const Ptr<KivModel>& model, const ModelField& field, const Json& references);
    Future<Ptr<KivModel>> resolve(const std::string& reference);

    std::map<std::string, RowsById> _tables;
};

}  // namespace kivsdk
