#include "fields/TextoHost.h"

#include <cstdint>
#include <cstring>

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

constexpr uint64_t kUnos = ~uint64_t{0} / 255;  // 0x0101...01

// True when one of the eight bytes of x is below n (n up to 128).
constexpr bool hayMenor(uint64_t x, uint64_t n) {
    return ((x - kUnos * n) & ~x & (kUnos * 128)) != 0;
}
// True when one of the eight bytes of x is above n (n below 128).
constexpr bool hayMayor(uint64_t x, uint64_t n) {
    return (((x + kUnos * (127 - n)) | x) & (kUnos * 128)) != 0;
}
// True when one of the eight bytes of x is b.
constexpr bool hayIgual(uint64_t x, unsigned char b) {
    return hayMenor(x ^ (kUnos * b), 1);
}

}  // namespace

bool booConvertir_Cadena_HOST(std::string& texto) {
    // Eight characters at a time while they are all blanks, digits, capital
    // letters and the signs between them that stay as they are (from " " to
    // "Z" but '"' and "'"): the folding leaves them unchanged.
    char* p = texto.data();
    std::size_t n = texto.size(), i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        std::memcpy(&x, p + i, 8);
        if (hayMenor(x, 0x20) || hayMayor(x, 0x5A) || hayIgual(x, '"') || hayIgual(x, '\''))
            for (std::size_t k = i; k < i + 8; ++k) p[k] = charHost(p[k]);
    }
    for (; i < n; ++i) p[i] = charHost(p[i]);
    return true;
}

std::string strConvertir_Cadena_HOST_OEM(std::string& texto) {
    std::string oem;
    quietly([&] {
        std::size_t longitud = texto.size();
        if (booConvertir_Cadena_HOST(texto) && texto.size() == longitud)
            oem = text::ansiToOem(texto);
    });
    return oem;
}

}  // namespace orv
