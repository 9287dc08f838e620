/*
 * Keeps one table of animations for the whole program, filled singly or from rows that are built
 * into animations as they are added.
 */
#include "Graphics/AnimationCache.h"

#include "Core/Report.h"

namespace engine {

AnimationCache& AnimationCache::get() {
    static AnimationCache cache;
    return cache;
}

Animation* AnimationCache::find(std::string_view name) const {
    if (const auto found = animations_.find(name); found != animations_.end()) return found->second.get();
    reportMissing("animation", name);
    return nullptr;
}

void AnimationCache::add(std::string_view name, Ref<Animation> animation) {
    // A null is ignored and leaves an earlier animation of that name in place, so a stored entry
    // starts out non-null.
    if (animation) animations_[std::string(name)] = std::move(animation);
}

void AnimationCache::add(const AnimationRow& row) {
    add(row.name, makeAnimation(row.frames, row.count, row.delay, row.first, row.holdLast));
}

void AnimationCache::add(std::span<const AnimationRow> rows) {
    for (const AnimationRow& row : rows) add(row);
}

}  // namespace engine
