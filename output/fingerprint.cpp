/*
 * Gives the SHA-256 of a byte array as lower-case hex, through libcrypto when the build has it and
 * it loads, otherwise through QCryptographicHash. The library is looked up once per process on the
 * first call and its two functions are cached; when either is missing, or the digest call does not
 * succeed, fingerprint hashes with Qt instead.
 */
#include "fingerprint.h"

#include <QCryptographicHash>

#ifdef VELTRANE_HAVE_LIBCRYPTO
#include <QLibrary>

#include <openssl/evp.h>

#include <array>
#include <optional>
#endif

namespace veltrane {

namespace {

#ifdef VELTRANE_HAVE_LIBCRYPTO
// libcrypto is loaded when the first file is fingerprinted, not with the
// program: at start-up its 1.4 MB would only delay the window's first paint.
struct Libcrypto {
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
};

const Libcrypto &libcrypto()
{
    // A function-local static, so the library is loaded once, on first use, and C++ makes that
    // first initialisation safe across threads.
    static const Libcrypto loaded = [] {
        Libcrypto functions;
        // Version 3 of the library named crypto, libcrypto.so.3 on Linux; a failed load leaves
        // both pointers null.
        QLibrary library(QStringLiteral("crypto"), 3);
        if (library.load()) {
            functions.digest =
                reinterpret_cast<decltype(&EVP_Digest)>(library.resolve("EVP_Digest"));
            functions.sha256 =
                reinterpret_cast<decltype(&EVP_sha256)>(library.resolve("EVP_sha256"));
        }
        return functions;
    }();
    return loaded;
}

std::optional<std::string> libcryptoSha256(const QByteArray &bytes)
{
    const Libcrypto &functions = libcrypto();
    if (!functions.digest || !functions.sha256)
        return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    // EVP_Digest returns 1 on success; anything else falls back to Qt.
    if (functions.digest(bytes.constData(), static_cast<std::size_t>(bytes.size()), digest.data(),
                         &size, functions.sha256(), nullptr) != 1)
        return std::nullopt;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    // Two hex digits per byte: SHA-256's 32 bytes give 64 characters.
    text.reserve(2 * std::size_t{size});
    for (unsigned int i = 0; i < size; ++i) {
        // High nibble first, so a byte 0xa5 gives "a5", the same text as Qt's toHex.
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0xf];
    }
    return text;
}
#endif

} // namespace

bool fingerprintsWithLibcrypto()
{
#ifdef VELTRANE_HAVE_LIBCRYPTO
    return libcrypto().digest && libcrypto().sha256;
#else
    return false;
#endif
}

std::string fingerprint(const QByteArray &bytes)
{
#ifdef VELTRANE_HAVE_LIBCRYPTO
    // Without libcrypto, or with one that has no SHA-256, Qt hashes.
    if (auto text = libcryptoSha256(bytes))
        return *std::move(text);
#endif
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace veltrane
