/*
 * Gives each test a fresh temporary folder and a service process working on it, with helpers to
 * write files, send requests and read JSON answers. A test may stop the service and call start()
 * again to see what the database kept.
 */
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>
#include <json/reader.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Common/ServiceProcess.h"
#include "Common/TempDir.h"

/// The real program, with empty folders of packs and notices, reached over real HTTP.
class ServiceTest : public testing::Test {
protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        for (const char* folder : {"packs", "notices"}) std::filesystem::create_directory(home / folder);
        start();
    }

    // Replaces any earlier process but keeps the database path, so wallets and versions carry over
    // unless the test removes the file.
    void start() { service.emplace(database, std::vector<std::string>{"--packs", packs, "--notices", notices}); }

    void write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << bytes;
    }

    /// Null when there was no answer.
    static Json::Value parse(const httplib::Result& result) {
        Json::Value answer;
        if (result && result->status == 200) Json::Reader().parse(result->body, answer);
        return answer;
    }

    Json::Value post(const std::string& path, const Fields& fields = {}) {
        httplib::MultipartFormDataItems form;
        for (const auto& [name, value] : fields) form.push_back({name, value});
        return parse(httplib::Client(service->address()).Post(path, form));
    }

    httplib::Result get(const std::string& path) { return httplib::Client(service->address()).Get(path); }

    // Refusals arrive with status 200 and an error object. A success or a missing answer gives an
    // empty string.
    static std::string refusal(const Json::Value& answer) { return answer["error"]["type"].asString(); }

    // The paths below are built from this folder, so it must be declared first; the service,
    // declared last, is destroyed before it.
    tools::TempDir home;
    const std::string database = home / "service.db";
    const std::string packs = home / "packs";
    const std::string notices = home / "notices";
    std::optional<tools::ServiceProcess> service;
};
