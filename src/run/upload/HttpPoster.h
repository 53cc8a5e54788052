#pragma once

#include <functional>
#include <string>

namespace krn {

// What became of one post: the server's HTTP status, or 0 when no answer came (no network, a
// refused connection, a certificate that does not verify, the time-out) with the reason.
struct HttpAnswer {
    int status = 0;
    std::string error;
};

// Posts one URL-encoded form and tells the answer later, never from inside post(). One post at
// a time: the caller waits for the answer before the next.
class HttpPoster {
public:
    using Answered = std::function<void(const HttpAnswer&)>;

    virtual ~HttpPoster() = default;
    virtual void post(const std::string& url, const std::string& body, Answered answered) = 0;

protected:
    HttpPoster() = default;
    HttpPoster(const HttpPoster&) = default;
    HttpPoster& operator=(const HttpPoster&) = default;
};

} // namespace krn
