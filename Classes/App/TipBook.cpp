/*
 * Sorts the tips of a JSON document into one list for each chapter and one for bosses. The
 * constructor does all the filling, and the getters then pick from the lists, at random for a
 * chapter and by index for a boss. They return pointers into the book's own vectors, so a pointer
 * must not outlive the book.
 */
#include "App/TipBook.h"

#include <cstdlib>

#include "Core/Clock.h"
#include "DataModule/Json.h"

namespace nubbo {
namespace {

tipObject readTip(const Json::Value& entry) {
    return {json::getString(entry, "image"), json::getString(entry, "string")};
}

}  // namespace

TipBook::TipBook(const Json::Value& document) {
    for (const Json::Value& entry : json::getArray(document, "tip")) {
        distributeToLoadingVector(readTip(entry), json::getInt(entry, "chapter"));
    }
    for (const Json::Value& entry : json::getArray(document, "bossTip")) bossTips_.push_back(readTip(entry));
}

// A mask of 101 copies the tip into the first and third chapters. Digits past the fifth are
// ignored, and a mask of 0 files it nowhere.
void TipBook::distributeToLoadingVector(const tipObject& tip, int mask) {
    for (auto& tips : chapterTips_) {
        if (mask % 10 > 0) tips.push_back(tip);
        mask /= 10;
    }
}

const tipObject* TipBook::getTip(int chapterIndex) const {
    srand48(static_cast<long>(currentSeconds()));
    const bool known = chapterIndex >= 0 && chapterIndex < std::ssize(chapterTips_);
    const auto& tips = chapterTips_[known ? chapterIndex : 0];
    return tips.empty() ? nullptr : &tips[static_cast<size_t>(lrand48()) % tips.size()];
}

const tipObject* TipBook::getBossTip(int chapterIndex) const {
    // The boss's picture is a tip of its own, so a tip without words is still shown.
    return chapterIndex >= 0 && chapterIndex < std::ssize(bossTips_) ? &bossTips_[chapterIndex] : nullptr;
}

}  // namespace nubbo
