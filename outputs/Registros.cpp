/*
 * Gives the outputs typed access to the value records of one party and composes small texts and
 * numbers for the forms. The members that read, write or print first get the record through
 * registro, then pass it to the manager with the object name. The free functions keep no state,
 * and the destructor at the end compacts a declarant's values.
 */
#include "outputs/Registros.h"

#include "model/clsDeclaracion.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv::salidas {

using namespace orv::literals;

Registros::Registros(clsgestorObjetos* p_gestor, CollectionPtr p_colValores)
    : gestor_(p_gestor), colValores_(std::move(p_colValores)) {}

CollectionPtr Registros::registro(const char* p_strObjeto) const {
    // Both pointers are tested here, and the other members call registro before they use gestor_,
    // so they need no null test of their own.
    if (!gestor_ || !colValores_) throwError(err::kObjectRequired);
    auto registro = colValores_->item(p_strObjeto).as<Collection>();
    if (!registro) throwError(err::kObjectRequired);
    return registro;
}

std::string Registros::texto(const char* p_strObjeto, const char* p_strPropiedad) const {
    std::string valor;
    auto objeto = registro(p_strObjeto);
    gestor_->RecuperarValor(p_strObjeto, p_strPropiedad, valor, objeto);
    return valor;
}

int32_t Registros::entero(const char* p_strObjeto, const char* p_strPropiedad) const {
    int32_t valor = 0;
    auto objeto = registro(p_strObjeto);
    gestor_->RecuperarValor(p_strObjeto, p_strPropiedad, valor, objeto);
    return valor;
}

Currency Registros::importe(const char* p_strObjeto, const char* p_strPropiedad) const {
    Currency valor;
    auto objeto = registro(p_strObjeto);
    gestor_->RecuperarValor(p_strObjeto, p_strPropiedad, valor, objeto);
    return valor;
}

bool Registros::asignar(const char* p_strObjeto, const char* p_strPropiedad,
                        const Variant& p_valor) const {
    auto objeto = registro(p_strObjeto);
    return gestor_->AsignarValor(p_strObjeto, p_strPropiedad, p_valor, objeto);
}

bool Registros::imprimir(const char* p_strObjeto, const CollectionPtr& p_colValores,
                         bool p_booAlternativo) const {
    auto objeto = registro(p_strObjeto);
    return gestor_->booObtenerMAC_IMP(objeto, p_strObjeto, p_colValores, p_booAlternativo);
}

std::string strTituloEjemplar(bool p_booAdministracion) {
    return p_booAdministracion ? "Modelo 347. Ejemplar Administración"_a
                               : "Modelo 347. Ejemplar Interesado";
}

std::string strFechaFirma(const std::string& p_strLocalidad, int32_t p_lngDia,
                          const std::string& p_strMes, int32_t p_lngAno) {
    return p_strLocalidad + ", " + std::to_string(p_lngDia) + " de " + p_strMes + " de " +
           std::to_string(p_lngAno);
}

std::string strDomicilio(const std::string& p_strSiglas, const std::string& p_strVia) {
    return p_strSiglas.empty() ? p_strVia : p_strSiglas + "/ " + p_strVia;
}

bool booMarca(const std::string& p_strMarca, char p_chrLetra) {
    // Only the mark is upper-cased, so p_chrLetra must come in upper case: "c" matches 'C', while
    // " C" does not.
    const std::string marca = text::upper(p_strMarca);
    return marca == std::string(1, p_chrLetra) || marca == "X";
}

int32_t lngPaso(int32_t p_lngDivisor) {
    // Division of doubles by zero gives infinity and no error, so zero is caught first.
    if (p_lngDivisor == 0) throwError(err::kDivisionByZero);
    // The steps of a copy need not add up to 100: a divisor of 3 gives 33, 6 gives 17 (102 in
    // all), and 200 or more gives 0.
    return roundToInt32(100.0 / static_cast<double>(p_lngDivisor));
}

Recompactar::~Recompactar() {
    // An exception that left a destructor would end the program, so a failure here is swallowed.
    quietly([&] {
        if (declaracion_.objDeclarante) declaracion_.objDeclarante->colValores.Compactar();
    });
}

}  // namespace orv::salidas
