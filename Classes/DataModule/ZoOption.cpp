/*
 * Keeps three switches as one JSON document: the constructor loads them or starts from the
 * defaults, and later changes reach the file only through `save()`.
 */
#include "DataModule/ZoOption.h"

#include "DataModule/Json.h"

namespace nubbo {

ZoOption::ZoOption() : ZoWrapper(PlayerDocument::Options) {
    // Called here because the base constructor could not yet reach this class's `load`, `init` and
    // `save`.
    loadOrCreate();
}

bool ZoOption::load() {
    Json::Value document;
    if (!readDocument(document)) return false;
    // The fallbacks passed below are then a new player's values, not those from before the load.
    init();
    backgroundMusic_ = json::getBool(document, "backgroundMusic", backgroundMusic_);
    effectSound_ = json::getBool(document, "effectSound", effectSound_);
    vibration_ = json::getBool(document, "vibration", vibration_);
    return true;
}

bool ZoOption::save() {
    Json::Value document;
    document["backgroundMusic"] = backgroundMusic_;
    document["effectSound"] = effectSound_;
    document["vibration"] = vibration_;
    return writeDocument(document);
}

void ZoOption::clear() {
    backgroundMusic_ = effectSound_ = vibration_ = false;
}

void ZoOption::init() {
    backgroundMusic_ = effectSound_ = true;
    vibration_ = false;
}

}  // namespace nubbo
