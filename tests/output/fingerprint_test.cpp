#include "fingerprint.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Whichever library hashes, the record reads as Qt's SHA-256 in lower-case
// hex: answers files written by any build stay readable by every other.
TEST(Fingerprint, IsTheSha256InLowerCaseHexOfAnyLength)
{
    EXPECT_EQ(fingerprint({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    for (const qsizetype size : {1, 55, 56, 64, 65, 1000003}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7 + 13);
        EXPECT_EQ(fingerprint(bytes),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString())
            << size << " bytes";
    }
}

// The Linux build hashes with libcrypto (the package recommends it): were it
// not found, every run would quietly take several times as long.
#ifndef _WIN32
TEST(Fingerprint, TheLinuxBuildFindsLibcrypto)
{
    EXPECT_TRUE(fingerprintsWithLibcrypto());
}
#endif

} // namespace
} // namespace veltrane
