#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the sprite sheets loaded so far, by name. docs/rendering.md describes the sheet file.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// False, with a line in the log, when the sheet or its picture is missing or corrupt.
    bool addSpriteFramesWithFile(std::string_view sheetFile);

    std::optional<SpriteFrame> getSpriteFrameByName(std::string_view name) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
};

}  // namespace engine
