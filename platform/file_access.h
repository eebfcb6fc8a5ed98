#pragma once

#include "platform.h"

#include <QString>

namespace veltrane {

// What both desktop platforms do the same way through Qt. Paths here are in
// Qt's form (forward slashes on every system).

// The whole file, or the reason in words that fit after "cannot be read: ".
Platform::ReadResult readWholeFile(const QString &path);

// A plain file, or a link to one.
bool isPlainFile(const QString &path);

// Hands the file to the desktop, which opens it with the application
// associated with its type; false when no desktop session can open it.
bool openWithDesktop(const QString &path);

// A system message as it goes into a sentence: "Permission denied." reads
// "permission denied".
std::string reasonInSentence(const QString &systemMessage);

} // namespace veltrane
