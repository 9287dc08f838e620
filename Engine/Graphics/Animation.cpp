/*
 * Builds an animation from numbered sprite frames.
 */
#include "Graphics/Animation.h"

#include "Core/Format.h"
#include "Graphics/SpriteFrameCache.h"

namespace engine {

Ref<Animation> makeAnimation(const char* pattern, int count, float delay, int first, int holdLast) {
    auto animation = make<Animation>();
    animation->delay = delay;
    auto& frames = animation->frames;
    for (int number = first; number < first + count; ++number) {
        if (SpriteFrame* frame = SpriteFrameCache::get().find(format(pattern, number))) frames.emplace_back(frame);
    }
    // With first 1, count 3 and holdLast 2 the frames are 1, 2, 3, 3, 3. The check for empty keeps
    // back() valid when no frame was found.
    for (int i = 0; i < holdLast && !frames.empty(); ++i) frames.push_back(frames.back());
    return animation;
}

}  // namespace engine
