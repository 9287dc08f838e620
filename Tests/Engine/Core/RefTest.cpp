/*
 * Passes one object between two owners and the frame-end keeper, checking after each step what the
 * weak handle sees.
 */
#include <gtest/gtest.h>

#include "Core/Ref.h"

namespace engine {
namespace {

TEST(Ref, AWeakHandleTurnsNullWithTheLastOwner) {
    Ref<Object> first = make<Object>();
    Ref<Object> second = first.get();
    const Weak<Object> watcher = first;

    first = nullptr;
    EXPECT_EQ(watcher.get(), second.get());

    keepUntilFrameEnd(std::move(second));
    EXPECT_TRUE(watcher);

    releaseKeptObjects();
    EXPECT_EQ(watcher.get(), nullptr);
}

}  // namespace
}  // namespace engine
