#pragma once

#include "user_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace veltrane {

// What a notice speaks of. Each subject has at most one notice, which stands
// while it is true and goes when it no longer is.
enum class NoticeSubject {
    Result,           // what the last CREATE CODE wrote, or kept
    TemplatesChanged, // the templates changed on disk since the platform was chosen
    TemplateLines,    // lines the wizard fills in that the chosen templates lack or repeat
    Runtime,          // Add Runtime: its folder read later, missing, empty, or names left out
    Entries,          // an entry added a second time
    Document,         // the answers file open in the window: saved, or where its project writes
    Draft,            // the draft of unsaved answers cannot be kept
};

struct Notice {
    NoticeSubject subject = NoticeSubject::Result;
    UserText text; // whole sentences
    // A folder that the text names as it stands there, which may be shortened
    // in the middle where the whole text has no room; empty: none.
    std::string folder;

    friend bool operator==(const Notice &, const Notice &) = default;
};

// The notices that stand now, the newest first: what the window's status line
// shows. What the commands print is told through the wizard's messages as it
// happens; this is what is still true.
class Notices {
public:
    // Takes the place of the subject's notice, as the newest.
    void raise(Notice notice)
    {
        withdraw(notice.subject);
        notices_.insert(notices_.begin(), std::move(notice));
        ++raised_;
    }
    void withdraw(NoticeSubject subject)
    {
        std::erase_if(notices_, [&](const Notice &n) { return n.subject == subject; });
    }
    const Notice *find(NoticeSubject subject) const
    {
        for (const Notice &notice : notices_) {
            if (notice.subject == subject)
                return &notice;
        }
        return nullptr;
    }
    const std::vector<Notice> &all() const { return notices_; }
    bool empty() const { return notices_.empty(); }

    // How many were raised so far, also in the same words as before: a
    // notice raised again is news to be told again.
    std::size_t raised() const { return raised_; }

private:
    std::vector<Notice> notices_;
    std::size_t raised_ = 0;
};

} // namespace veltrane
