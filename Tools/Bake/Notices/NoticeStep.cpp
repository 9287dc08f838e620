/*
 * Checks the notice lists and writes them, with the pictures that they name, to the service's
 * folder. A single job runs one NoticeBaker over all lists, so that an id keeps one picture across
 * lists and not just within one. bakeList() stores the current list's name and text in members,
 * from which refuse() works out the line to report.
 */
#include "Notices/NoticeStep.h"

#include <json/value.h>

#include <algorithm>

#include "Core/BakeError.h"
#include "Core/Syntax.h"

namespace bake {
namespace {

const std::string kPictureFolder = std::string("staging/") + kNoticesFolder;
constexpr char kOutputFolder[] = "notices/";
/// The game keeps a notice's id in 16 signed bits.
constexpr int kLastId = 32767;

class NoticeBaker {
public:
    explicit NoticeBaker(JobFiles& files) : files_(files), drawn_(files.listBaked(kPictureFolder)) {}

    void bakeList(const std::string& source) {
        source_ = source;
        text_ = files_.read(source);
        const Json::Value root = parseJson(source, text_);
        // The root is const, so looking up a missing member gives null and adds nothing.
        if (!root.isObject() || !root["list"].isArray()) refuse(root, "expected an object with a \"list\"");
        for (const Json::Value& notice : root["list"]) bakeNotice(notice);
        // The event is optional, and a single notice under the same rules as the listed ones.
        if (!root["event"].isNull()) bakeNotice(root["event"]);
        // Reached only when each notice has passed. The list is written exactly as it was read.
        files_.write(kOutputFolder + source.substr(source.rfind('/') + 1), text_);
    }

private:
    void bakeNotice(const Json::Value& notice) {
        if (!notice.isObject() || !notice["id"].isInt() || !notice["picture"].isString()) {
            refuse(notice, "a notice needs an \"id\" and a \"picture\"");
        }
        const int id = notice["id"].asInt();
        const std::string picture = notice["picture"].asString();
        const std::string drawing = kPictureFolder + ('/' + picture);
        if (id < 1 || id > kLastId) refuse(notice, "an id lies between 1 and " + std::to_string(kLastId));
        if (std::ranges::count(drawn_, drawing) == 0) refuse(notice, "no recipe draws " + picture);
        // The game keeps a picture under its notice's id, and would go on showing the first that it saw.
        const std::string& first = pictureOfId_.try_emplace(id, picture).first->second;
        // try_emplace() keeps the entry that is already there, so an id may come back with the
        // same picture but not with another.
        if (first != picture) refuse(notice, "this id already belongs to " + first);
        files_.write(kOutputFolder + picture, files_.readBaked(drawing));
    }

    [[noreturn]] void refuse(const Json::Value& value, const std::string& message) const {
        const auto linesBefore = std::count(text_.begin(), text_.begin() + value.getOffsetStart(), '\n');
        throw BakeError(source_, static_cast<int>(linesBefore) + 1, message);
    }

    JobFiles& files_;
    const std::vector<std::string> drawn_;
    std::map<int, std::string> pictureOfId_;
    std::string source_;
    std::string text_;
};

void bakeNotices(JobFiles& files) {
    NoticeBaker baker(files);
    for (const std::string& source : files.list(kNoticesFolder, ".json")) baker.bakeList(source);
}

}  // namespace

std::vector<Job> planNotices(Inputs&) {
    return {{kNoticesFolder, bakeNotices}};
}

}  // namespace bake
