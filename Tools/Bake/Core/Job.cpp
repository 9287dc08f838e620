/*
 * Reads and lists files for jobs, and notes each request as a question with a fingerprint of its
 * answer. `answerNow` can later put the same question again from its text alone, which is how a
 * bake finds out whether an input has changed. Both ways must therefore build fingerprints through
 * the same helpers.
 */
#include "Core/Job.h"

#include <filesystem>

#include "Core/BakeError.h"
#include "Core/Files.h"

namespace bake {
namespace {

// A question is its root, a colon and a path; that of a listing goes on with "*" and the suffix.
constexpr char kContentRoot = 'c';
constexpr char kOutputRoot = 'o';
// Cannot be mistaken for a fingerprint, which is made of digits.
constexpr char kAbsent[] = "absent";

const std::string& rootFolder(const Folders& folders, char root) {
    return root == kContentRoot ? folders.content : folders.output;
}

std::string fullPath(const Folders& folders, char root, const std::string& path) {
    // An absolute path replaces the root, which is how system files are reached.
    return std::filesystem::path(rootFolder(folders, root)) / path;
}

std::string question(char root, const std::string& path) {
    return std::string{root, ':'} + path;
}

std::string fingerprintOfFile(const std::optional<std::string>& bytes) {
    return bytes ? fingerprint(*bytes) : kAbsent;
}

// Covers the names only, so an edit inside a listed file does not change it. The line break keeps
// "ab", "c" apart from "a", "bc".
std::string fingerprintOfList(const std::vector<std::string>& files) {
    std::string joined;
    for (const auto& file : files) joined += file + '\n';
    return fingerprint(joined);
}

}  // namespace

std::string Inputs::read(const std::string& path) {
    return readFrom(kContentRoot, path);
}

std::string Inputs::readBaked(const std::string& path) {
    return readFrom(kOutputRoot, path);
}

bool Inputs::exists(const std::string& path) {
    const auto bytes = readFile(fullPath(folders_, kContentRoot, path));
    // Shares its question with `read`, so it must record the fingerprint of the contents, not just
    // yes or no. Absence is recorded too, so a file that turns up later changes the answer.
    answers_[question(kContentRoot, path)] = fingerprintOfFile(bytes);
    return bytes.has_value();
}

std::vector<std::string> Inputs::list(const std::string& folder, const std::string& suffix) {
    return listFrom(kContentRoot, folder, suffix);
}

std::vector<std::string> Inputs::listBaked(const std::string& folder, const std::string& suffix) {
    return listFrom(kOutputRoot, folder, suffix);
}

std::string Inputs::readFrom(char root, const std::string& path) {
    auto bytes = readFile(fullPath(folders_, root, path));
    // `BakeError` takes a relative path as one in the content folder, so a baked file is named
    // with its output folder.
    if (!bytes) throw BakeError(root == kContentRoot ? path : fullPath(folders_, root, path), 0, "no such file");
    answers_[question(root, path)] = fingerprint(*bytes);
    return std::move(*bytes);
}

std::vector<std::string> Inputs::listFrom(char root, const std::string& folder, const std::string& suffix) {
    auto files = listFiles(rootFolder(folders_, root), folder, suffix);
    answers_[question(root, folder + '*' + suffix)] = fingerprintOfList(files);
    return files;
}

// Takes a question apart again: "c:Font*.png" lists the files under "Font" that end in ".png",
// while "c:Font/a.png" has no star and is read as a file.
std::string Inputs::answerNow(const Folders& folders, const std::string& question) {
    if (question.size() < 2) return {};
    const char root = question[0];
    const std::string path = question.substr(2);
    const size_t star = path.find('*');
    if (star == std::string::npos) return fingerprintOfFile(readFile(fullPath(folders, root, path)));
    return fingerprintOfList(listFiles(rootFolder(folders, root), path.substr(0, star), path.substr(star + 1)));
}

void JobFiles::write(const std::string& path, std::string_view bytes) {
    writeFileAtomically(fullPath(folders(), kOutputRoot, path), bytes);
    // Reached only when the write succeeded, so a failed file is not counted as an output.
    written_[path] = bytes.size();
}

}  // namespace bake
