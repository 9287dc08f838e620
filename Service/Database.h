#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace service {

/// The service's SQLite file, usable from any thread. Failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    /// Creates the file and its tables when they are missing.
    explicit Database(const std::string& path);

    /// Runs one prepared statement as a transaction of its own, which is on disk when this returns.
    /// Gives the first column of the first row, if there is a row.
    std::optional<std::int64_t> run(const char* sql, std::initializer_list<Value> values = {});

private:
    void check(int result) const;

    std::string path_;
    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace service
