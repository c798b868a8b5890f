#include "engine/device/md5.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Engine {

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL does not offer MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
