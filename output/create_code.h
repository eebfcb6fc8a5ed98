#pragma once

#include <QString>

namespace veltrane {

class DesktopPlatform;
class MessageSink;
class Wizard;

// What to do with a result file that was changed after Veltrane wrote it.
enum class HandEdits {
    Ask,       // ask before replacing each one (the window)
    Refuse,    // write nothing and name them
    Replace,   // replace them
};

struct CreateCodeRequest {
    QString outputFolder;           // native; empty: the CodeResult folder
    bool checkOnly = false;         // compare with the files there and write nothing
    HandEdits handEdits = HandEdits::Ask;
    bool open = true;               // open the result project once written
};

enum class CreateCodeStatus {
    Written,
    UpToDate,        // checkOnly: every result file is as it would be written
    OutOfDate,       // checkOnly: some would change; each is named
    Refused,         // refused or failed, with a message; nothing written
    HandEditsKept,   // a changed result file was not to be replaced; nothing written
};

// CREATE CODE from the answers in the wizard's state to the files on disk:
// the data folders, the checks, the result files and the answers file beside
// them (all or none), and the launch. Every message goes to `messages`.
CreateCodeStatus runCreateCode(Wizard &wizard, DesktopPlatform &platform, MessageSink &messages,
                               const CreateCodeRequest &request);

} // namespace veltrane
