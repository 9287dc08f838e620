/*
 * Bakes one list of achievements per language from a single JSON source. The plan is one job,
 * which parses the source once and then goes through its records again for every language. Each
 * record is checked and turned into a row on the way, so a bad record stops the job.
 */
#include "Achievements/AchievementsStep.h"

#include <set>

#include "Core/Record.h"

namespace bake {
namespace {

constexpr char kSource[] = "Achievements/Achievements.json";
constexpr int kLargestID = 32767;
constexpr int kMostPoints = 300;

Json::Value achievementRow(const Record& achievement, const char* language) {
    // A new field in the source has to be named here as well as read below.
    achievement.allowOnly({"id", "icon", "points", "hidden", "name", "goal"});
    Json::Value row;
    row["id"] = achievement.integer("id", 1, kLargestID);
    row["iconFile"] = achievement.text("icon") + ".png";
    row["name"] = achievement.translation("name", language);
    row["descr"] = achievement.translation("goal", language);
    row["point"] = achievement.integer("points", 0, kMostPoints);
    row["hidden"] = achievement.flag("hidden");
    return row;
}

void bakeLists(JobFiles& files) {
    const Record source = Record::parse(kSource, files.read(kSource));
    for (const char* language : kLanguages) {
        Json::Value document;
        // Starts empty for each language, because the same ids come round again in every pass.
        std::set<int> ids;
        for (const Record& achievement : source.records("achievements")) {
            const Json::Value& row = document["list"].append(achievementRow(achievement, language));
            if (!ids.insert(row["id"].asInt()).second) achievement.fail("this id is taken");
        }
        files.write(std::string("package/Achievement/AchieveList_") + language + ".json", jsonText(document));
    }
}

}  // namespace

std::vector<Job> planAchievements(Inputs& /*inputs*/) {
    return {{"list", bakeLists}};
}

}  // namespace bake
