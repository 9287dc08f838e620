#pragma once

#include <span>
#include <string_view>

#include "Core/NameMap.h"
#include "Graphics/Animation.h"

namespace engine {

/// Animations by name. Adding a name again replaces its animation.
class AnimationCache {
public:
    static AnimationCache& get();

    /// Reports a name that was never added, and returns null.
    Animation* find(std::string_view name) const;
    bool contains(std::string_view name) const { return animations_.contains(name); }

    void add(std::string_view name, Ref<Animation> animation);
    void add(const AnimationRow& row);
    void add(std::span<const AnimationRow> rows);

    void removeAll() { animations_.clear(); }

private:
    NameMap<Ref<Animation>> animations_;
};

}  // namespace engine
