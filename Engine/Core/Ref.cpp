#include "Core/Ref.h"

#include <vector>

namespace engine {
namespace {

/// Keeps a Ref that is made inside a destructor from deleting the object a second time.
constexpr int kOwnersWhileDying = 1 << 30;

std::vector<Ref<Object>> keptObjects;

}  // namespace

void Object::destroy() const {
    owners_ = kOwnersWhileDying;
    life_.reset();
    delete this;
}

std::weak_ptr<void> Object::watch() const {
    if (!life_ && owners_ < kOwnersWhileDying) life_ = std::make_shared<char>();
    return life_;
}

void keepUntilFrameEnd(Ref<Object> object) {
    if (object) keptObjects.push_back(std::move(object));
}

void releaseKeptObjects() {
    // A destructor may keep further objects, so the list is never walked.
    while (!keptObjects.empty()) {
        const Ref<Object> last = std::move(keptObjects.back());
        keptObjects.pop_back();
    }
}

}  // namespace engine
