#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

// The named regions of one texture, which are drawn in one batch.
class TextureAtlas : public Object {
public:
    // The description is XML whose root holds one element for each region:
    //     <SubTexture name= x= y= width= height= [frameX= frameY= frameWidth= frameHeight=]/>
    // Its numbers times `regionScale` are stage pixels. A frame counts when both its sides are above 0. A malformed
    // description gives no regions.
    TextureAtlas(const Ptr<Texture>& sheet, std::string_view description, double regionScale = 1);

    // Null when there is no such region.
    Ptr<Texture> texture(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Ptr<Texture>> regions;
};

}  // namespace platform
