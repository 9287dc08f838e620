/*
 * Writes log lines to stderr, and passes reports of missing content to the handler or, without
 * one, to the log, once for each distinct text.
 */
#include "Core/Report.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex reportMutex;
std::function<void(const std::string&)> missingContentHandler;
std::set<std::string> loggedReports;

}  // namespace

void log(std::string_view line) {
    // The precision bounds the read, because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string report = "missing " + std::string(kind) + ": " + std::string(name);
    const std::lock_guard lock(reportMutex);
    if (missingContentHandler) {
        // Runs with reportMutex held, which keeps reports one at a time; a handler must therefore
        // not call reportMissing or setMissingContentHandler itself.
        missingContentHandler(report);
    } else if (loggedReports.insert(report).second) {
        log(report);
    }
}

void setMissingContentHandler(std::function<void(const std::string&)> handler) {
    const std::lock_guard lock(reportMutex);
    missingContentHandler = std::move(handler);
}

}  // namespace engine
