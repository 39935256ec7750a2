#include "run/TextoHost.h"

#include <array>

#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

constexpr std::array<unsigned char, 256> tablaHost() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 128; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 0; c < 32; ++c) t[c] = ' ';
    for (int c : {34, 39, 91, 93, 94, 96}) t[c] = ' ';
    for (int c = 97; c <= 122; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 123; c <= 127; ++c) t[c] = ' ';

    for (int c = 128; c < 256; ++c) t[c] = ' ';
    auto rango = [&t](int desde, int hasta, char a) {
        for (int c = desde; c <= hasta; ++c) t[c] = static_cast<unsigned char>(a);
    };
    auto codigos = [&t](std::initializer_list<int> cs, int a) {
        for (int c : cs) t[c] = static_cast<unsigned char>(a);
    };
    codigos({128}, 'E');
    codigos({165, 208, 209, 241}, 209);  // Ñ
    rango(192, 198, 'A');
    rango(224, 230, 'A');
    rango(200, 203, 'E');
    rango(232, 235, 'E');
    rango(204, 207, 'I');
    rango(236, 239, 'I');
    rango(210, 214, 'O');
    rango(242, 246, 'O');
    rango(217, 220, 'U');
    rango(249, 252, 'U');
    codigos({162, 169, 199, 231}, 'C');
    codigos({163}, 'L');
    codigos({221, 253, 255}, 'Y');
    codigos({174}, 'R');
    codigos({215}, 'X');
    codigos({216, 248}, '0');
    codigos({222, 254}, 'P');
    codigos({223}, 'B');
    codigos({240}, 'O');
    codigos({247}, '/');
    return t;
}

constexpr auto kTablaHost = tablaHost();

}  // namespace

char charHost(char c) {
    return static_cast<char>(kTablaHost[static_cast<unsigned char>(c)]);
}

bool booConvertir_Cadena_HOST(std::string& texto) {
    for (char& c : texto) c = charHost(c);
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
