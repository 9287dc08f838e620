// One blocking HTTP exchange. It knows nothing of frames or nodes, and runs on a transfer's worker thread.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubbo {

struct FormField {
    std::string name;
    std::string value;
};
using Form = std::vector<FormField>;

namespace http {

struct Request {
    std::string url;
    /// Sent as a multipart POST; without one the request is a GET.
    std::optional<Form> form;
    /// The exchange fails once nothing has arrived for this long.
    long stallSeconds = 0;
    /// A failure's result is always logged.
    bool logsSuccess = false;
};

/// Takes the next piece of the answer's body; false fails the exchange.
using BodyWriter = std::function<bool(std::string_view)>;

/// The library's global state. Both do nothing when it is already so, and belong to the drawing thread.
void initialise();
void cleanUp();

/// True when the whole body arrived with a status below 400. Gives up within moments of `aborted` being set.
bool perform(const Request& request, BodyWriter writer, const std::atomic<bool>& aborted);

/// Makes any text safe as a value in a query.
std::string encode(std::string_view text);

}  // namespace http
}  // namespace nubbo
