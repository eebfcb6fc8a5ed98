#pragma once

#include "messages.h"

class QWidget;

namespace veltrane {

// The wizard's messages as modal message boxes with an OK button: no icon and
// the application's title, or the critical icon and "Warning!".
class MessageBoxes : public MessageSink {
public:
    void show(const Message &message) override;
};

} // namespace veltrane
