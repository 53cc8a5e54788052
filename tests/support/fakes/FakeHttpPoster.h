#pragma once

#include "run/upload/HttpPoster.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace krn::test {

// Keeps every post and leaves it on its way until the test answers it, oldest first.
class FakeHttpPoster final : public HttpPoster {
public:
    struct Post {
        std::string url;
        std::string body;
    };

    void post(const std::string& url, const std::string& body, Answered answered) override {
        posts.push_back({url, body});
        m_open.push_back(std::move(answered));
        if (m_open.size() > mostAtOnce)
            mostAtOnce = m_open.size();
    }

    std::size_t onTheirWay() const { return m_open.size(); }
    // Answers the oldest post on its way: a status, or no answer (0) with a reason.
    void answer(int status, const std::string& error = {}) {
        Answered answered = std::move(m_open.front());
        m_open.pop_front();
        answered({status, error});
    }
    // Answers every post on its way, and those sent meanwhile, with the same status.
    void answerAll(int status) {
        while (!m_open.empty())
            answer(status, status == 0 ? "no route" : "");
    }

    std::vector<Post> posts;
    std::size_t mostAtOnce = 0;

private:
    std::deque<Answered> m_open;
};

} // namespace krn::test
