/*
 * Plans one copy job for each file of the package folder, and one for a font of the system.
 */
#include "Package/PackageStep.h"

#include <json/value.h>

#include "Core/Syntax.h"

namespace bake {
namespace {

constexpr std::string_view kSourceFolder = "Package";
constexpr char kSystemFont[] = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr char kPackageFont[] = "package/Font/NanumB.ttf";

// The job is named after the target without its first folder, such as "Font/NanumB.ttf". Parsing
// serves only as a check: its result is dropped, and the bytes are written as they were read.
Job copyJob(const std::string& source, const std::string& target) {
    return {target.substr(target.find('/') + 1), [=](JobFiles& files) {
                const std::string bytes = files.read(source);
                if (source.ends_with(".json")) parseJson(source, bytes);
                if (source.ends_with(".xml") || source.ends_with(".plist")) checkXml(source, bytes);
                files.write(target, bytes);
            }};
}

}  // namespace

std::vector<Job> planPackage(Inputs& inputs) {
    std::vector<Job> jobs{copyJob(kSystemFont, kPackageFont)};
    // "Package/a.json" becomes "package/a.json".
    for (const std::string& source : inputs.list(std::string(kSourceFolder)))
        jobs.push_back(copyJob(source, "package" + source.substr(kSourceFolder.size())));
    return jobs;
}

}  // namespace bake
