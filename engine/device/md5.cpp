/*
 * Computes MD5 digests through OpenSSL's EVP interface, from memory or from a file. Both functions
 * start a context, feed it bytes and finish it as hexadecimal text.
 */
#include "engine/device/md5.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/regular_file.h"

namespace Engine {
namespace {

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context StartDigest() {
    Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // OpenSSL can be set up without MD5, in which case the start fails here.
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL does not offer MD5");
    }
    return context;
}

std::string FinishDigest(const Context& context) {
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    // Two digits a byte, zero-padded: 10 becomes "0a", so 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string Md5(std::string_view bytes) {
    const Context context = StartDigest();
    EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
    return FinishDigest(context);
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& file, std::uintmax_t limit, std::error_code& error) {
    const Context context = StartDigest();
    const auto add = [&](std::string_view piece) { EVP_DigestUpdate(context.get(), piece.data(), piece.size()); };
    // On failure the half-fed context is dropped and freed.
    if (!ReadRegularFileInPieces(file, error, limit, add)) {
        return std::nullopt;
    }
    return FinishDigest(context);
}

}  // namespace Engine
