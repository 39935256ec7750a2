/*
 * Keeps message records in one keyed collection and picks a text by language. Adding and looking
 * up both build the key through strClaveMensaje, so spacing and case in a code or group cannot
 * separate a record from its lookup.
 */
#include "services/clsTablaMensajes.h"

#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

clsTablaMensajes::clsTablaMensajes() : tabla_(newCollection()) {}

void clsTablaMensajes::Inicializar() {
    tabla_->clear();
}

std::string clsTablaMensajes::strClaveMensaje(const std::string& p_strCodigo,
                                              const std::string& p_strTipo) {
    // Code " a1 " with group "e" gives "K_A1_E".
    return "K_" + text::upper(text::trim(p_strCodigo)) + "_" + text::upper(text::trim(p_strTipo));
}

bool clsTablaMensajes::booAgregarMensaje(const std::string& p_strCodigo,
                                         const std::string& p_strTipo,
                                         const CollectionPtr& p_colRegistro) {
    return guard("Agregar Mensaje",
                 [&] { tabla_->add(p_colRegistro, strClaveMensaje(p_strCodigo, p_strTipo)); });
}

std::optional<std::string> clsTablaMensajes::strMensaje(const std::string& p_strCodigo,
                                                        const std::string& p_strTipo,
                                                        const std::string& p_strIdioma) const {
    const Variant* registro = tabla_->find(strClaveMensaje(p_strCodigo, p_strTipo));
    // Tested before the language: an absent record gives nothing even when the language is neither
    // "C" nor "E". The language itself is compared exactly, so a lower-case "c" throws.
    if (!registro) return std::nullopt;
    const char* campo = p_strIdioma == "E" ? "DES_EUS" : p_strIdioma == "C" ? "DES_CAS" : nullptr;
    if (!campo) throwError(err::kInvalidCall);
    return registro->as<Collection>()->item(campo).toString();
}

}  // namespace orv
