#pragma once

#include <QByteArray>

#include <string>

namespace veltrane {

// What the answers file records of a result file: the SHA-256 of its bytes,
// in lower-case hex. Every run hashes the megabytes of the result files, so
// it is libcrypto's (with the processor's SHA instructions) where the build
// has it, Qt's otherwise; both give the same text.
std::string fingerprint(const QByteArray &bytes);

} // namespace veltrane
