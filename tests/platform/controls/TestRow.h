#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/ItemRenderer.h"

namespace test {

using namespace platform;

// A row that is one button labelled with its text. It is 100 high, 30 as a header, and 250 for a text "tall...".
struct TestRow : ItemRenderer {
    static inline int made = 0;
    static inline int buttonTaps = 0;

    void init() override {
        ++made;
        button->setLabelFormat({"Sans", 24, 0x333333});
        button->triggered.add([] { ++buttonTaps; });
    }

    void draw() override {
        setMeasuredSize(0, index() < 0 ? 30 : data().text().starts_with("tall") ? 250 : 100);
        face->setColor(index() < 0 ? 0xFFE9A8 : index() % 2 ? 0xE8F4FF : 0xD0E8FF);
        button->setLabel(data().text());
        button->setSize(width(), height());
    }

    Ptr<Quad> face = make<Quad>(1, 1);
    Ptr<Button> button = add<Button>(face, make<Quad>(1, 1, 0xFF0000));
};

inline std::vector<ListItem> numberedItems(int count) {
    std::vector<ListItem> items;
    for (int index = 0; index < count; ++index) items.emplace_back(std::to_string(index));
    return items;
}

}  // namespace test
