#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubbo {

/// Keyed archives as files. Paths are full paths. The format itself is in Archive/.
class ZoFileUtils {
public:
    /// Whether a read that fails writes its error lines: a mere guess at a key, which may well fail, writes none.
    enum class Failures { Logged, Quiet };

    /// The key of this install's archives: its unique id. Until one is set, the host's setting "archiveKey".
    static std::string getPrivateKey();
    static void setPrivateKey(std::string key);
    /// Goes back to the setting, for the next game in this process.
    static void forgetPrivateKey();

    /// An entry's content; empty when it is absent or damaged, or the archive has another key.
    static std::optional<std::string> getFileDataFromZOZ(const std::string& archivePath, std::string_view entryName,
                                                         bool privateArchive = true);
    /// The same from a private archive with a key taken before, as a thread other than the game's must.
    static std::optional<std::string> getFileDataFromZOZ(const std::string& archivePath, std::string_view entryName,
                                                         const std::string& privateKey);
    /// The same from the bytes of a private archive, read before; the path only names it in the log.
    static std::optional<std::string> getFileDataFromBytes(const std::string& archivePath, std::string_view file,
                                                           std::string_view entryName, const std::string& privateKey,
                                                           Failures failures = Failures::Logged);

    /// Replaces the file with a private archive of one entry. The text is emptied once it has been compressed.
    /// Seeds the C random generator with the time.
    static bool saveStringToZip(const std::string& archivePath, std::string_view entryName, std::string_view key,
                                std::string& text);
    /// The bytes of that archive, for a caller that writes several files as one. Seeds the generator likewise.
    static std::optional<std::string> makePrivateZOZ(std::string_view entryName, std::string_view key,
                                                     std::string_view text);

    /// Binds a distributed archive to a key. On failure the file stays as it was.
    static bool convertPublicZOZToPrivateZOZ(const std::string& archivePath, std::string_view key);
    /// The same for an archive in memory, which replaces the file only if it could be converted.
    static bool saveAsPrivateZOZ(const std::string& archivePath, std::string publicArchive, std::string_view key);

private:
    static std::optional<std::string> readEntry(const std::string& archivePath, std::string_view file,
                                                std::string_view entryName, bool privateArchive, const std::string& key,
                                                Failures failures = Failures::Logged);

    static std::optional<std::string> zoFilePrivateKey;
};

}  // namespace nubbo
