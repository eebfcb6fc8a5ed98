#pragma once

#include <QByteArray>

#include <string>

namespace veltrane {

// What the answers file records of a result file: the SHA-256 of its bytes,
// in lower-case hex. Every run hashes the megabytes of the result files, so
// it is libcrypto's (with the processor's SHA instructions) where the build
// looks for it and the system has it, Qt's otherwise; both give the same text.
std::string fingerprint(const QByteArray &bytes);

// Whether fingerprint() has libcrypto to hash with.
bool fingerprintsWithLibcrypto();

} // namespace veltrane
