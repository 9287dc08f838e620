#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/TempDir.h"
#include "Java/JavaBridge.h"
#include "Network/ZoNetworkManager.h"

namespace nubbo {

/// The game's managers without any screen, on a package with tiny built-in skins and an empty folder for the player.
class NetworkTest : public testing::Test {
protected:
    using Codes = std::vector<float>;

    struct Listener : EventListener {
        void onEvent(const Event& event) override {
            events.push_back(event);
            if (const auto reaction = std::exchange(onNext, nullptr)) reaction();
        }
        std::vector<Event> events;
        std::function<void()> onNext;
    };

    /// A shell that keeps the install's id as a phone's does, and knows no other method.
    struct Shell : engine::JavaBridge {
        std::optional<std::string> callStatic(const engine::JavaMethod& method,
                                              std::span<const engine::JavaArgument> arguments) override;
        std::string storedId;
        /// Whether saving the id fails, as on a full disk.
        bool refusesToStore = false;
        /// What the player's documents were keyed by each time the id was saved.
        std::vector<std::string> documentKeysAtSave;
    };

    NetworkTest();
    ~NetworkTest() override;

    /// Ends the game that is running, if any, and starts the next under the id that it had.
    void launch(const std::string& serviceAddress);
    static ZoNetworkManager& client() { return *ZoNetworkManager::get(); }

    /// Runs frames until every transfer has ended and been delivered, and gives the codes since the last time.
    Codes settle();
    Codes fetchId(bool online = true);
    Codes fetchNotices(bool online = true);
    Codes checkBatch(bool online = true);
    Codes fetchPack(const std::string& name);
    Codes fetchPacks(const std::vector<std::string>& names);
    Codes download(const std::string& url, const std::string& dir, const std::string& file);
    Event askWallet(int type, const std::string& coin = {});

    static void write(const std::string& path, const std::string& bytes);
    static std::string read(const std::string& path);
    /// A public archive of one entry.
    std::string archive(const std::string& entry, std::string text);
    /// An entry of one of the player's archives, under the current key.
    static std::string installed(const std::string& dir, const std::string& file, const std::string& entry);
    /// Every file under the home folder, relative to it.
    std::vector<std::string> files() const;

    tools::TempDir home;
    tools::TempDir workshop;
    const std::string gameDir = home / "player/Nubbo/";
    Ref<Object> target = make<Object>();
    Codes codes;
    ProgressSelector record = [this](float code) { codes.push_back(code); };
    Listener listener;
    Shell shell;

private:
    void quit();

    bool running_ = false;
    std::string id_;
};

}  // namespace nubbo
