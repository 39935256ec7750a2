/*
 * Hashes a file with OpenSSL's MD5 and keeps the result as hexadecimal text. The stored text is
 * emptied first and set only at the very end, so an early return leaves it empty. Smart pointers
 * own the OpenSSL objects and free them on each return.
 */
#include "outside/resumenmd5/clsResumenMD5.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>

#include "platform/fs.h"

namespace orv {

namespace {
struct FreeMd {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct FreeCtx {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
}  // namespace

bool clsResumenMD5::booCalcularFichero(const std::string& p_strFichero) {
    strResumen_.clear();
    std::ifstream in(fs::native(p_strFichero), std::ios::binary);
    if (!in) return false;

    std::unique_ptr<EVP_MD, FreeMd> md(EVP_MD_fetch(nullptr, "MD5", nullptr));
    std::unique_ptr<EVP_MD_CTX, FreeCtx> ctx(EVP_MD_CTX_new());
    if (!md || !ctx || EVP_DigestInit_ex2(ctx.get(), md.get(), nullptr) != 1) return false;

    std::vector<char> buffer(64 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read mostly comes up short and fails, yet its gcount() bytes still belong to
        // the digest.
        const std::streamsize n = in.gcount();
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(n)) != 1)
            return false;
    }
    // The loop also ends on a read error; only reaching the end of the file counts as success.
    if (in.bad() || !in.eof()) return false;

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1) return false;

    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // High four bits first: the byte 0xD4 becomes "d4".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 0x0F];
    }
    strResumen_ = std::move(text);
    return true;
}

}  // namespace orv
