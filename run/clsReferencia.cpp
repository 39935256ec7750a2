/*
 * Composes the seal from the prefix, six coded parts of the moment and random characters up to the
 * length. Every draw goes through one guarded function and every clock part has a default, so a
 * failing clock or random source still yields a seal. Coding a number uses up a draw, so with a
 * fixed source the order of the calls decides the text.
 */
#include "run/clsReferencia.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/failure.h"
#include "run/AjustarLongitud.h"

namespace orv {

namespace {
// Parts of the moment when the clock gives none.
constexpr int kAnio = 2000, kMes = 12, kDia = 1, kHora = 12, kMinuto = 34, kSegundo = 10;
// Random whole numbers behind the random characters are drawn below this.
constexpr int kTopeAleatorio = 1000;
}  // namespace

clsReferencia::clsReferencia() : clsReferencia(&clsReferencia::momentoDelSistema) {}

clsReferencia::clsReferencia(Reloj reloj, Azar azar)
    : reloj_(std::move(reloj)), azar_(std::move(azar)) {
    if (!azar_) {
        auto ahora = std::chrono::system_clock::now().time_since_epoch().count();
        generador_.seed(static_cast<std::mt19937::result_type>(ahora));
        azar_ = [this] { return std::generate_canonical<double, 32>(generador_); };
    }
}

clsReferencia::Momento clsReferencia::momentoDelSistema() {
    Momento m;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // When the time cannot be had, the fields stay empty and strValor puts its defaults in their
    // place.
    if (t != static_cast<std::time_t>(-1) && localtime_r(&t, &local)) {
        m.anio = local.tm_year + 1900;
        m.mes = local.tm_mon + 1;
        m.dia = local.tm_mday;
        m.hora = local.tm_hour;
        m.minuto = local.tm_min;
        m.segundo = local.tm_sec;
    }
    return m;
}

void clsReferencia::strPrefijo(const std::string& prefijo) {
    if (!prefijo.empty()) prefijo_ = strAjustarLongitud(prefijo, 4);
}

void clsReferencia::intLongitud(int16_t longitud) {
    // The prefix and the six coded parts take 10 characters, so an accepted length leaves room for
    // at least one random character.
    if (longitud > 10) longitud_ = longitud;
}

double clsReferencia::sorteo() {
    double r = 0;
    quietly([&] { r = azar_(); });
    // a source that strays from [0, 1) must not lead outside the codings
    if (!(r >= 0 && r < 1)) r = 0;
    return r;
}

char clsReferencia::strCodificarValor(int32_t n) {
    // Negating in unsigned arithmetic also covers the lowest int32_t, whose magnitude has no
    // signed counterpart.
    uint32_t m = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    // For 34, a draw below 0.5 gives 'I' (34 mod 26 is 8) and any other gives '4'.
    if (sorteo() < 0.5) return static_cast<char>('A' + m % 26);
    return static_cast<char>('0' + m % 10);
}

char clsReferencia::strCaracterAleatorio() {
    auto m = static_cast<int32_t>(std::floor(sorteo() * kTopeAleatorio));
    // Half of the draws go on to strCodificarValor, which draws again, so with a uniform source
    // about one character in four is a letter.
    if (sorteo() < 0.5) return strCodificarValor(m);
    return static_cast<char>('0' + m % 10);
}

std::string clsReferencia::strValor() {
    std::string sello;
    quietly([&] {
        auto parte = [this](std::optional<int> Momento::*campo, int porDefecto) {
            std::optional<int> v;
            // Guarded part by part, so a failed clock read costs only its own part.
            quietly([&] { v = (reloj_().*campo); });
            return strCodificarValor(v.value_or(porDefecto));
        };
        // Coded in this order and joined in another; reordering these lines would hand the draws
        // of a fixed source to different parts and change the seal.
        char anio = parte(&Momento::anio, kAnio);
        char mes = parte(&Momento::mes, kMes);
        char dia = parte(&Momento::dia, kDia);
        char hora = parte(&Momento::hora, kHora);
        char minuto = parte(&Momento::minuto, kMinuto);
        char segundo = parte(&Momento::segundo, kSegundo);
        sello = prefijo_ + segundo + hora + dia + mes + minuto + anio;
        for (int posicion = 11; posicion <= longitud_; ++posicion) sello += strCaracterAleatorio();
    });
    return sello;
}

}  // namespace orv
