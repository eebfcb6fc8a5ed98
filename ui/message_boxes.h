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
    bool ask(const std::string &question, const std::string &details = {}) override;
};

} // namespace veltrane
