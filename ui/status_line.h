#pragma once

#include "messages.h"

#include <QLabel>

#include <cstddef>

class QFontMetrics;

namespace veltrane {

class Notices;

// The line at the foot of the window that tells what the wizard did on its
// own and what CREATE CODE wrote: the notices that stand, the newest first.
// It takes no focus and asks for no key. Where the whole text has no room, a
// folder it names is shortened in the middle first, so that its last name
// stays readable; the whole text is its tooltip and its accessible name and
// description, and a screen reader hears each new notice as a change of name.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget *parent);

    // Shows the notices; one raised again in the same words is said again.
    void showNotices(const Notices &notices);

    // The text as it fits in `width`: the folder it names (if any) shortened
    // in the middle, keeping its last name, then what follows it cut at its
    // end.
    static QString fitted(const QString &text, const QString &folder, const QFontMetrics &metrics,
                          int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void say(const QString &text);

    QString folder_;
    std::size_t raised_ = 0;
};

// The wizard's messages: its boxes go to the message sink it was given. Its
// notices stand in its state, which the status line shows.
class WindowMessages : public MessageSink {
public:
    explicit WindowMessages(MessageSink &boxes) : boxes_(boxes) {}

    void show(const Message &message) override;
    bool ask(const UserText &question, const UserText &details = {}) override
    {
        return boxes_.ask(question, details);
    }
    std::size_t choose(const Choice &choice) override { return boxes_.choose(choice); }

private:
    MessageSink &boxes_;
};

} // namespace veltrane
