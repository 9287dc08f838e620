/*
 * Reads the idle animations and their waits from JSON and hands them out in a loop, with at least
 * one entry always present so that the index and the modulo stay valid.
 */
#include "Menu/Title/IdleSequence.h"

#include "Core/Report.h"
#include "DataModule/Json.h"
#include "Files/Files.h"

namespace nubbo {

bool IdleSequence::loadAnimSequence(const std::string& path) {
    // An unreadable file and broken JSON both become a null value, so the check below catches
    // either before the old entries are cleared.
    const Json::Value root = json::parse(engine::readTextFile(path).value_or("")).value_or(Json::Value());
    const Json::Value& list = json::getArray(root, "seq");
    if (list.isNull()) {
        engine::reportMissing("title sequence", path);
        return false;
    }

    constexpr Entry kDefault;
    entries_.clear();
    index_ = 0;
    for (const Json::Value& entry : list) {
        entries_.push_back({json::getInt(entry, "id", kDefault.id), json::getFloat(entry, "wait", kDefault.wait)});
    }
    if (entries_.empty()) entries_.push_back(kDefault);
    return true;
}

float IdleSequence::getAnimationTerm() {
    const float wait = entries_[index_].wait;
    index_ = (index_ + 1) % entries_.size();
    return wait;
}

}  // namespace nubbo
