#pragma once

#include <json/forwards.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace service {

/// The notices: a list for each language beside their pictures, read anew for every request.
class Notices {
public:
    using AddressOfPicture = std::function<std::string(const std::string& name)>;

    explicit Notices(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// An object with "list" and "event". A language without a list gets the English one.
    /// Throws when the list is malformed.
    Json::Value list(const std::string& language, const AddressOfPicture& addressOf) const;
    std::optional<std::string> readPicture(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace service
