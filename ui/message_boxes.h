#pragma once

#include "messages.h"

class QWidget;

namespace veltrane {

// The wizard's messages as modal message boxes with an OK button: no icon and
// the application's title, or the critical icon and "Warning!".
class MessageBoxes : public MessageSink {
public:
    void show(const Message &message) override;
    // Yes and No, with No as the default: the answer that loses nothing.
    bool ask(const UserText &question, const UserText &details = {}) override;
    // A button for each answer, the first the default, the last Escape's.
    std::size_t choose(const Choice &choice) override;
};

} // namespace veltrane
