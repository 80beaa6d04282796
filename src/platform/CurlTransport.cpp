/*
 * Runs one HTTP request on the calling thread and gives back either a status with a body or an
 * error text. `Perform` sets up a fresh easy handle, chooses how the body is encoded and lets
 * `Transfer` drive it, while `Collect` gathers the answer into the response. A stop request from
 * another thread ends the transfer early and comes out as an error. What libcurl only points to,
 * such as the header list, is owned by `Perform` and outlives the transfer.
 */
#include "platform/CurlTransport.h"

#include <algorithm>
#include <string_view>

#include <curl/curl.h>

#include "engine/core/Math.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr std::size_t MaxAnswerBytes = 16 << 20;
constexpr int PollMilliseconds = 1000;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// Returning less than `count` makes libcurl break off the transfer with a write error, so an
// answer above 16 MiB fails as a whole and is not cut short.
std::size_t Collect(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxAnswerBytes) {
        return 0;
    }
    body.append(data, count);
    return count;
}

std::string Escape(CURL* easy, std::string_view text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(easy, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

// Names and values are escaped one by one, so that only the joining signs stay bare: a = "x y" and
// b = "1" give "a=x%20y&b=1".
std::string UrlEncode(CURL* easy, const std::vector<Http::FormField>& form) {
    std::string body;
    for (const Http::FormField& field : form) {
        body += (body.empty() ? "" : "&") + Escape(easy, field.name) + "=" + Escape(easy, field.value);
    }
    return body;
}

void AddParts(curl_mime* mime, const std::vector<Http::FormField>& form) {
    for (const Http::FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.name.c_str());
        // The size is passed along because a value may hold zero bytes.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty()) {
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.contentType.c_str());
        }
    }
}

/// Runs the transfer through the multi interface, the only one that another thread can interrupt at once.
CURLcode Transfer(CURL* easy, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Declared after `multi` and so destroyed before it; its destructor waits for a running
    // callback, so the wake-up never reaches a freed handle. A wake-up that comes before the poll
    // makes that poll return at once.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    // Stays the result when the loop ends through a stop request or a failing multi handle.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int remaining = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &remaining) == CURLM_OK) {
        if (const CURLMsg* done = curl_multi_info_read(multi.get(), &remaining)) {
            result = done->data.result;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

Http::Response CurlTransport::Perform(const Http::Request& request, std::stop_token stop) {
    // On first use, because most runs never make a request.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> handle(started == CURLE_OK ? curl_easy_init() : nullptr);
    if (!handle) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    CURL* easy = handle.get();

    Http::Response response;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Never wait for a name look-up that has been given up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Zero would mean no time limit to libcurl: 0.0004 seconds truncate to 0 milliseconds and are
    // raised to 1.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, Math::Truncate<long>(request.timeOutSeconds * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);

    Owned<curl_slist, curl_slist_free_all> headers;
    if (!request.contentType.empty()) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    }

    Owned<curl_mime, curl_mime_free> parts;
    // One field with a file name turns the whole form into multipart, the plain fields included.
    if (std::ranges::any_of(request.form, [](const Http::FormField& field) { return !field.fileName.empty(); })) {
        parts.reset(curl_mime_init(easy));
        AddParts(parts.get(), request.form);
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, parts.get());
    } else if (request.method != Http::Method::Get) {
        const std::string body = request.form.empty() ? request.body : UrlEncode(easy, request.form);
        // The size has to come first: without it the copy below would end at the first zero byte.
        // A copy is needed because `body` is gone before the transfer starts.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    if (request.method == Http::Method::Put) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    // A failure drops whatever part of the body has arrived. A status such as 404 is no failure
    // here and is returned with its body.
    if (const CURLcode result = Transfer(easy, stop); result != CURLE_OK) {
        return {.error = curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace Platform
