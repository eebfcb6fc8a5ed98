#pragma once

#include "messages.h"

#include <QLabel>

namespace veltrane {

// The line at the foot of the window that tells what the wizard did on its
// own and what CREATE CODE wrote. It takes no focus and asks for no key: it
// shows as much of its text as fits, the whole in its tooltip, and a screen
// reader hears each new text as the line's name.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget *parent);

    // Replaces what the line says; an empty text clears it.
    void say(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The wizard's messages: its notices go to a status line, everything else
// to the message sink it was given.
class NoticesToStatusLine : public MessageSink {
public:
    explicit NoticesToStatusLine(MessageSink &boxes) : boxes_(boxes) {}

    void setStatusLine(StatusLine *line) { line_ = line; }

    void show(const Message &message) override;
    bool ask(const std::string &question, const std::string &details = {}) override
    {
        return boxes_.ask(question, details);
    }
    std::size_t choose(const Choice &choice) override { return boxes_.choose(choice); }

private:
    MessageSink &boxes_;
    StatusLine *line_ = nullptr;
};

} // namespace veltrane
