#pragma once

#include <string>

#include "App/Prelude.h"

namespace engine {
struct Image;
}

namespace nubbo {

class ByteBuffer;

/// The device services that only the Java shell has. Where the shell lacks one, a call does nothing and a getter
/// gives "".
class PlatformHelper {
public:
    static std::string getUniqueID();
    static void saveUniqueID(const std::string& id);
    static std::string getDeviceHash();

    static void vibrate(float seconds);
    static void sendEmail(const std::string& address, const std::string& subject, const std::string& body);
    static void openURL(const std::string& url);

    static void initADBanner(int adId, float margin);
    static void showADBanner();
    static void hideADBanner(bool forPlay);
    static void showTapjoyOffers();

    static const char* getStoreType() { return "GOOGLE"; }

    /// printf into a string that is as long as the text needs. For a system message, use systemMessage().
    [[gnu::format(printf, 1, 2)]] static std::string formString(const char* format, ...);

    /// On success `out` holds exactly the JPEG file. Alpha is dropped.
    static bool getImageAsJPEG(const Image* image, ByteBuffer& out);
};

}  // namespace nubbo
