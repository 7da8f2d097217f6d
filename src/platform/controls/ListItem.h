#pragma once

#include <any>
#include <string>
#include <variant>

#include "platform/core/Object.h"

namespace platform {

// What a row of a list shows: nothing, a model, a text or a small record. Models and texts convert by themselves.
//
//     if (const auto player = item.as<PlayerModel>()) ...
//     if (item == "findMore") ...
//     if (const auto* heading = item.record<Heading>()) ...
class ListItem {
public:
    ListItem() = default;
    ListItem(std::nullptr_t) {}
    ListItem(std::string text) : value(std::move(text)) {}
    ListItem(const char* text) : value(std::string(text)) {}
    template <class Model>
    ListItem(Ptr<Model> model) {
        if (model) value = Ptr<Object>(std::move(model));
    }
    // Any copyable value. The item equals only its own copies.
    template <class Record>
    static ListItem ofRecord(Record record) {
        ListItem item;
        item.value = std::make_shared<const std::any>(std::move(record));
        return item;
    }

    // Null unless the item is a model of that class.
    template <class Model>
    Ptr<Model> as() const {
        const auto* model = std::get_if<Ptr<Object>>(&value);
        return model ? std::dynamic_pointer_cast<Model>(*model) : nullptr;
    }
    // Null unless the item is a record of that type.
    template <class Record>
    const Record* record() const {
        const auto* held = std::get_if<Ptr<const std::any>>(&value);
        return held ? std::any_cast<Record>(held->get()) : nullptr;
    }
    // Empty unless the item is a text.
    std::string text() const {
        const auto* text = std::get_if<std::string>(&value);
        return text ? *text : "";
    }

    explicit operator bool() const { return value.index() != 0; }
    bool operator==(const ListItem&) const = default;

private:
    std::variant<std::monostate, Ptr<Object>, std::string, Ptr<const std::any>> value;
};

}  // namespace platform
