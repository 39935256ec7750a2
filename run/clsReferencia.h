#pragma once
// The digital seal: a short text that marks one run, written into the
// records and printed pages. By position:
//   1-4   the prefix ("QKA ")
//   5     coded second      6  coded hour    7  coded day
//   8     coded month       9  coded minute  10 coded year (four digits)
//   11-   one random character per position up to the length (13)
// Every character after the prefix is an upper-case letter or a digit. A
// number is coded, by a random draw, either as the letter 'A' + n mod 26 or
// as the digit '0' + n mod 10; the coding is not meant to be read back.
//
// The clock and the random source can be given, so that tests fix them.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace orv {

class clsReferencia {
public:
    // The moment the clock gives; a field left empty counts as not given.
    struct Momento {
        std::optional<int> anio, mes, dia, hora, minuto, segundo;
    };
    // Read afresh for every part of the seal.
    using Reloj = std::function<Momento()>;
    // Uniform values in [0, 1).
    using Azar = std::function<double()>;

    // The system clock (local time), and a generator seeded from it.
    clsReferencia();
    // An empty clock gives no part; an empty source is the generator seeded
    // from the system clock.
    clsReferencia(Reloj reloj, Azar azar = {});
    // The default source draws from the object's own generator.
    clsReferencia(const clsReferencia&) = delete;
    clsReferencia& operator=(const clsReferencia&) = delete;

    // An empty value is ignored; any other is cut or padded with blanks to
    // four characters.
    void strPrefijo(const std::string& prefijo);
    // Values above 10 become the length; others are ignored.
    void intLongitud(int16_t longitud);
    // A new seal on every read.
    std::string strValor();

    static Momento momentoDelSistema();

private:
    char strCodificarValor(int32_t n);
    char strCaracterAleatorio();
    double sorteo();

    std::string prefijo_ = "QKA ";
    int16_t longitud_ = 13;
    Reloj reloj_;
    Azar azar_;
    std::mt19937 generador_;
};

}  // namespace orv
