#pragma once

#include <json/forwards.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Ref.h"
#include "DataModule/Archive/PackFiles.h"
#include "DataModule/Files/AtomicFile.h"
#include "Graphics/GraphicsTypes.h"

namespace engine {
class Texture;
}

namespace nubbo {

/// What a read of one of the game's own files found. Only a file that was read whole and found bad is damaged: a
/// read that failed says nothing of the file, which may read well another time.
enum class ReadOutcome { Read, Absent, Damaged, Failed };

/// The game's own files and its content packs. A `dir` is a folder of the player's files, or of the package when
/// `writable` is false. Every write is atomic, and nothing throws.
class ZoFileIO {
public:
    /// The version of a pack that has to be fetched again.
    static constexpr int kNoVersion = -1;

    /// Paths of folders end in a slash.
    static std::string getWritableBasePath();
    static std::string getFullDirPath(const std::string& dir, bool writable);
    static std::string getFullFilePath(const std::string& dir, const std::string& file, bool writable);
    static bool checkFileExist(const std::string& dir, const std::string& file, bool writable);
    static void createDirectory(const std::string& dir);
    /// For a launch, before anything reads the files of dir: what stands in the place of the game's folder or of dir's
    /// and can never be a folder, such as a file, a socket or a link in a loop, is set aside and the folder made. A
    /// link that leads nowhere stays: its target may come back, and until then nothing in it can be read.
    static void settleFolder(const std::string& dir);

    /// Reads up to the first zero byte. False for a file that is missing or empty.
    static bool fileToString(const std::string& dir, const std::string& file, std::string& text, bool writable);
    /// The folder must exist.
    static bool stringToFile(const std::string& dir, const std::string& file, const std::string& text);

    /// JSON as a plain file. A failed read, and any write, leaves the value null.
    static bool jsonValueFromJsonFile(const std::string& dir, const std::string& file, Json::Value& value,
                                      bool writable);
    static bool jsonValueToJsonFile(const std::string& dir, const std::string& file, Json::Value& value);

    /// The same for an entry of a private archive. One that cannot be read marks its pack for download.
    static bool jsonValueFromJsonFile(const std::string& dir, const std::string& archive, const std::string& entry,
                                      Json::Value& value);
    /// The same, telling why there is no value. A file that cannot be read now, or whose place cannot be told while
    /// a commit's file is beside it, is a read that failed. Anything in its place that the game never writes there,
    /// such as a folder, a pipe or a file larger than any of its own, is damaged, and is never read. With
    /// `orUnderNoKey`, an archive that does not open under the install's key is read under none, as a first run saved
    /// it before the install had its id.
    static ReadOutcome readJsonValueFromArchive(const std::string& dir, const std::string& archive,
                                                const std::string& entry, Json::Value& value, bool orUnderNoKey);
    static bool jsonValueToJsonFile(const std::string& dir, const std::string& archive, const std::string& entry,
                                    Json::Value& value);

    /// A value for the only entry of a private archive.
    struct ArchiveDocument {
        std::string archive;
        std::string entry;
        const Json::Value& value;
    };
    /// Writes each as its archive in dir, all as one commit: after a kill at any moment, and once `settleArchives`
    /// has run, the folder holds all of the new archives or all of the old. `archives` are all those that dir's
    /// commits write, among them these. The values stay as they are. Nothing is logged: the caller tells each
    /// archive's outcome with `logArchiveWrites`, in the order its log needs.
    static bool jsonValuesToArchives(const std::string& dir, const std::vector<ArchiveDocument>& documents,
                                     const std::vector<std::string>& archives);
    /// What a write of `count` archives in dir logs, and gives: for each, its folder, and then whether it was written,
    /// as an archive written alone logs. A write that is held back before it begins has failed as well.
    static bool logArchiveWrites(const std::string& dir, std::size_t count, bool written);
    /// For a launch, before anything reads these archives of dir: finishes a commit that a kill cut short once it was
    /// decided, and takes away what stands beside them otherwise, a folder too. `archives` are all those that dir's
    /// commits write. A commit puts in place only what reads whole as an archive.
    static void settleArchives(const std::string& dir, const std::vector<std::string>& archives);
    /// While a commit in dir is decided and not yet finished, its new files wait beside their places, and are what
    /// the archive reader reads. So the documents are never read half old and half new. Empty when the place cannot
    /// be told now.
    static std::optional<std::string> getCommittedFilePath(const std::string& dir, const std::string& file);
    static bool isCommitPending(const std::string& dir);
    /// True when no commit in dir is left to finish.
    static bool finishPendingCommit(const std::string& dir, const std::vector<std::string>& archives);

    static bool isPatchsetCompleteExist(const std::string& name);
    static int getVersionFromPatchset(const std::string& name);
    static void setVersionOfPatchset(const std::string& name, int version);

    /// Make the built-in skins from the package anew, under the current key.
    static bool copyDefaultSkin();
    static bool copyCreditSkin();
    /// Makes a built-in skin again when its archive or post image is missing, when its archive does not read under
    /// `id`, or when its sheets or particles failed to load in an earlier launch. A pack that reads well is left as it
    /// is. `id` is the install's, already the key of its archives; without one there is nothing to do, since the
    /// packs are made when the service issues it.
    static void mendBuiltInSkins(const std::string& id);

    /// Load a sprite sheet into the frame cache: from the package, or from a pack, which a failure marks for download.
    static bool addSpriteFramesWithFile(const std::string& plist);
    static void addSpriteFramesWithZOZ(const std::string& patchset, const std::string& plistEntry);
    /// Starts decoding the picture of a pack's sheet on the texture loader's threads, for a later
    /// addSpriteFramesWithZOZ of the same sheet to take.
    static void prepareSpriteFramesWithZOZ(const std::string& patchset, const std::string& plistEntry);
    /// Caches an archive's picture under archivePath + "/" + entry, able to outlast a lost context. Null on failure.
    static engine::Ref<engine::Texture> addTextureWithZOZ(const std::string& archivePath, const std::string& entry,
                                                          engine::PixelFormat format = engine::PixelFormat::RGBA8888);
    /// The full path of the archive that holds a pack's sheets, textures and particles.
    static std::string getPatchsetArchivePath(const std::string& patchset);

private:
    static CommitFolder commitFolderOf(const std::string& dir, const std::vector<std::string>& archives);
    /// `createDirectory` without its log line.
    static void makeDirectory(const std::string& dir);

    static std::string mWritablePath;
};

}  // namespace nubbo
