#include "fingerprint.h"

#include <QCryptographicHash>

#ifdef VELTRANE_HAVE_LIBCRYPTO
#include <openssl/evp.h>

#include <array>
#endif

namespace veltrane {

std::string fingerprint(const QByteArray &bytes)
{
#ifdef VELTRANE_HAVE_LIBCRYPTO
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.constData(), static_cast<std::size_t>(bytes.size()), digest.data(), &size,
                   EVP_sha256(), nullptr) == 1) {
        static constexpr char Hex[] = "0123456789abcdef";
        std::string text;
        text.reserve(2 * std::size_t{size});
        for (unsigned int i = 0; i < size; ++i) {
            text += Hex[digest[i] >> 4];
            text += Hex[digest[i] & 0xf];
        }
        return text;
    }
    // A libcrypto without SHA-256 (a restricted configuration) leaves it to Qt.
#endif
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace veltrane
