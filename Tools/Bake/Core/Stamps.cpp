/*
 * Keeps the stamps as one JSON object, with a member for each job that holds "step", "key" and the
 * two maps as nested objects. Loading and saving must agree on these member names, since a name
 * changed on one side alone would read back as empty.
 */
#include "Core/Stamps.h"

#include <json/json.h>

#include "Core/Files.h"

namespace bake {

Stamps loadStamps(const std::string& path) {
    Json::Value root;
    // Without a file the text is "", which does not parse, so both cases end here.
    if (!Json::Reader().parse(readFile(path).value_or(""), root)) return {};
    Stamps stamps;
    try {
        for (const auto& job : root.getMemberNames()) {
            const Json::Value& entry = root[job];
            Stamp& stamp = stamps[job] = {entry["step"].asString(), entry["key"].asString()};
            for (const auto& name : entry["inputs"].getMemberNames())
                stamp.inputs[name] = entry["inputs"][name].asString();
            for (const auto& name : entry["outputs"].getMemberNames())
                stamp.outputs[name] = entry["outputs"][name].asUInt64();
        }
    } catch (const Json::Exception&) {
        // JSON of the wrong shape, such as an array at the root, throws. The stamps read up to
        // then are dropped as well.
        return {};
    }
    return stamps;
}

void saveStamps(const std::string& path, const Stamps& stamps) {
    Json::Value root(Json::objectValue);
    for (const auto& [job, stamp] : stamps) {
        Json::Value& entry = root[job];
        entry["step"] = stamp.step;
        entry["key"] = stamp.key;
        for (const auto& [name, answer] : stamp.inputs) entry["inputs"][name] = answer;
        for (const auto& [name, size] : stamp.outputs) entry["outputs"][name] = Json::UInt64{size};
    }
    writeFileAtomically(path, Json::FastWriter().write(root));
}

}  // namespace bake
