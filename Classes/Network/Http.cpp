/*
 * Performs one HTTP request with libcurl, blocking the calling thread until it ends or an abort
 * flag is raised. perform sets up an easy handle and hands it to a loop over a multi handle, while
 * passBody streams the body to the caller's writer as it arrives. initialise and cleanUp bracket
 * all transfers; the flag they share is a plain bool, so they belong on one thread, and cleanUp
 * must wait until no transfer is running.
 */
#include "Network/Http.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "Core/Format.h"
#include "Core/Report.h"

namespace nubbo::http {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kMostRedirects = 10;
constexpr int kAbortCheckMilliseconds = 20;
constexpr char kProtocols[] = "http,https";
constexpr char kFieldType[] = "text/plain; charset=utf-8";

// The release function is part of the type, so one stateless deleter serves curl's handles and its
// strings alike.
template <auto release>
struct Release {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

bool initialised = false;

// The address is split by curl's own parser rather than by hand. One that cannot be parsed counts
// as not loopback, which leaves the proxy settings alone. A name such as "127.host" fails the
// digit test.
bool isLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text;
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos);
}

// curl takes a count other than the one it offered as a write error, so a writer that returns
// false ends the transfer.
std::size_t passBody(char* bytes, std::size_t size, std::size_t count, void* writer) {
    return (*static_cast<BodyWriter*>(writer))({bytes, size * count}) ? size * count : 0;
}

void configure(CURL* easy, const Request& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Without this a redirect could lead to a scheme that the line above rules out for the first
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // A status of 400 or more becomes an error, so an error page is not taken for an answer.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together these two fail a transfer that stays below one byte a second for stallSeconds. A
    // slow download that keeps moving has no overall time limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
    // Transfers run on worker threads, where curl's use of signals for timeouts would not be safe.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An abort would otherwise wait for a name lookup that may never end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A proxy named in the environment cannot reach this machine's loopback, and has no business seeing the id.
    if (isLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

bool addFields(curl_mime* mime, const Form& form) {
    for (const FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        if (!part || curl_mime_type(part, kFieldType) != CURLE_OK ||
            curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.value.data(), field.value.size()) != CURLE_OK) {
            // The form is left half filled here, and perform gives up without sending it.
            return false;
        }
    }
    return true;
}

/// curl_easy_perform can be interrupted only once a second, which would hold up the end of the game.
CURLcode performUnlessAborted(CURL* easy, const std::atomic<bool>& aborted) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    // The flag is looked at before each step, and the poll below waits at most 20 ms, so an abort
    // is noticed soon even when no data arrives.
    while (!aborted && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        if (curl_multi_poll(multi.get(), nullptr, 0, kAbortCheckMilliseconds, nullptr) != CURLM_OK) break;
    }
    int queued = 0;
    // The message must be read, and its result copied, before the handle is removed, since removal
    // invalidates it. No message means that the loop stopped early, which is reported as an abort.
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

void initialise() {
    // A failed set-up leaves the flag false, so the next transfer tries again.
    if (!initialised) initialised = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
}

void cleanUp() {
    if (std::exchange(initialised, false)) curl_global_cleanup();
}

bool perform(const Request& request, BodyWriter writer, const std::atomic<bool>& aborted) {
    const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (!easy) return false;
    configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, passBody);
    // curl keeps only this address; the writer is a by-value parameter and so lasts until perform
    // returns.
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &writer);

    // The easy handle does not own the form, which has to outlive the transfer.
    const Owned<curl_mime, curl_mime_free> mime(request.form ? curl_mime_init(easy.get()) : nullptr);
    if (request.form) {
        if (!addFields(mime.get(), *request.form)) return false;
        curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get());
    }

    const CURLcode result = performUnlessAborted(easy.get(), aborted);
    if (result != CURLE_OK || request.logsSuccess) engine::log(engine::format("libcurl Response code : %d", result));
    return result == CURLE_OK;
}

std::string encode(std::string_view text) {
    // curl reads a length of 0 as a request to measure the text itself, which a view without a
    // terminator cannot bear. Otherwise "a b&c" becomes "a%20b%26c".
    if (text.empty()) return {};
    const Owned<char, curl_free> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

}  // namespace nubbo::http
