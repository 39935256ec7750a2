/*
 * Turns failure numbers into Spanish texts, and caught exceptions into a number with a
 * description. Throwing by number alone takes its text from describe. describeCurrentFailure
 * rethrows the exception being handled and passes it to describeFailure, so both report it alike.
 */
#include "platform/error.h"

#include <new>

#include "platform/text.h"

namespace orv {

using namespace orv::literals;

std::string err::describe(int number) {
    switch (number) {
        case kInvalidCall: return "Llamada a procedimiento o argumento no válidos"_a;
        case kOverflow: return "Desbordamiento"_a;
        case kOutOfMemory: return "Memoria insuficiente"_a;
        case kSubscript: return "Subíndice fuera del intervalo"_a;
        case kDivisionByZero: return "División por cero"_a;
        case kTypeMismatch: return "No coinciden los tipos"_a;
        case kFileNotFound: return "No se encontró el archivo"_a;
        case kFileAlreadyOpen: return "El archivo ya está abierto"_a;
        case kIo: return "Error de E/S en el dispositivo"_a;
        case kDiskFull: return "Disco lleno"_a;
        case kPermissionDenied: return "Permiso denegado"_a;
        case kPathNotFound: return "No se encontró la ruta de acceso"_a;
        case kInvalidNull: return "Uso no válido de Null"_a;
        case kObjectRequired: return "Se requiere un objeto"_a;
        case kKeyInUse: return "Esta clave ya está asociada a un elemento de esta colección"_a;
        // An unlisted number is accepted: 1000 gets this general text, and a RuntimeError made
        // with it still carries 1000.
        default: return "Error definido por la aplicación o el objeto"_a;
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, err::describe(number)) {}

RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

void throwError(int number) { throw RuntimeError(number); }
void throwError(int number, const std::string& description) { throw RuntimeError(number, description); }

FailureInfo describeFailure(const std::exception& e) {
    // Tested before the fallback below, which would replace the exception's own number with 5.
    if (auto* r = dynamic_cast<const RuntimeError*>(&e)) return {r->number(), r->description()};
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return {err::kOutOfMemory, err::describe(err::kOutOfMemory)};
    return {err::kInvalidCall, text::fromUtf8(e.what())};
}

FailureInfo describeCurrentFailure() noexcept {
    // The outer try is for exceptions thrown while the inner handlers build a description;
    // handlers of the same try would not catch those.
    try {
        try {
            // Needs an exception being handled: a bare throw without one ends the program through
            // std::terminate.
            throw;
        } catch (const std::exception& e) {
            return describeFailure(e);
        } catch (...) {
            // A thrown int, for example, has no what() to show.
            return {err::kInvalidCall, err::describe(err::kInvalidCall)};
        }
    } catch (...) {
        return {err::kOutOfMemory, "Memoria insuficiente"};
    }
}

}  // namespace orv
