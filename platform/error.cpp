/*
 * Turns failures into a number and a Spanish text that the rest of the program can report. System
 * error codes are mapped in two independent ways, to a runtime error number and to a more specific
 * text. Code that fails calls throwError, which raises a RuntimeError carrying both number and
 * text. At the catching end, describeCurrentFailure rethrows the exception in flight and lets
 * describeFailure reduce it to the same pair.
 */
#include "platform/error.h"

#include <cerrno>
#include <new>

#include "platform/text.h"

namespace orv {

using namespace orv::literals;

// A number outside the list is no failure: it gets the general text of the default case, so a
// RuntimeError can carry other numbers too.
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
        default: return "Error definido por la aplicación o el objeto"_a;
    }
}

// Many codes fold into one number, so the cause can be lost here: EXDEV and EBUSY both give kIo,
// while describeSystem still tells them apart.
int err::fromSystem(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return kFileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return kPermissionDenied;
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return kDiskFull;
        case ENOTDIR:
            return kPathNotFound;
        default:
            return kIo;
    }
}

// Texts with an accented letter need the _a suffix; the plain ASCII ones do without it.
std::string err::describeSystem(int errorNumber) {
    switch (errorNumber) {
        case EPERM:
            return "Operación no permitida"_a;
        case ENOENT:
            return "No existe el fichero o el directorio";
        case EIO:
            return "Error de entrada/salida";
        case ENXIO:
            return "No existe el dispositivo o la dirección"_a;
        case EACCES:
            return "Permiso denegado";
        case EBUSY:
            return "Dispositivo o recurso ocupado";
        case EEXIST:
            return "El fichero ya existe";
        case EXDEV:
            return "Enlace entre dispositivos no válido"_a;
        case ENODEV:
            return "No existe el dispositivo";
        case ENOTDIR:
            return "No es un directorio";
        case EISDIR:
            return "Es un directorio";
        case EINVAL:
            return "Argumento no válido"_a;
        case EMFILE:
        case ENFILE:
            return "Demasiados ficheros abiertos";
        case ETXTBSY:
            return "Fichero de texto ocupado";
        case EFBIG:
            return "Fichero demasiado grande";
        case ENOSPC:
            return "No queda espacio en el dispositivo";
        case EROFS:
            return "Sistema de ficheros de sólo lectura"_a;
        case EMLINK:
            return "Demasiados enlaces";
        case ENAMETOOLONG:
            return "Nombre de fichero demasiado largo";
        case ENOTEMPTY:
            return "El directorio no está vacío"_a;
        case ELOOP:
            return "Demasiados niveles de enlaces simbólicos"_a;
        case EDQUOT:
            return "Cuota de disco excedida";
        case ENOMEDIUM:
            return "No hay ningún medio en el dispositivo"_a;
        case ENOMEM:
            return describe(kOutOfMemory);
        default:
            return "Error del sistema " + std::to_string(errorNumber);
    }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, err::describe(number)) {}

// The text goes to the base class as well, so a handler that knows only std::exception reads the
// same words through what().
RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

// Callers rely on this not returning: Currency's division, for one, goes on to divide by the value
// it has just found to be zero.
void throwError(int number) { throw RuntimeError(number); }
void throwError(int number, const std::string& description) { throw RuntimeError(number, description); }

// RuntimeError is tested first because its number and text are taken over unchanged. Any other
// exception except bad_alloc is reported as kInvalidCall, with its what() read as UTF-8.
FailureInfo describeFailure(const std::exception& e) {
    if (auto* r = dynamic_cast<const RuntimeError*>(&e)) return {r->number(), r->description()};
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return {err::kOutOfMemory, err::describe(err::kOutOfMemory)};
    return {err::kInvalidCall, text::fromUtf8(e.what())};
}

// Call it only while an exception is being handled: the bare throw ends the program when there is
// none.
FailureInfo describeCurrentFailure() noexcept {
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            return describeFailure(e);
        } catch (...) {
            return {err::kInvalidCall, err::describe(err::kInvalidCall)};
        }
    } catch (...) {
        // Reached when building the answer throws in its turn, for instance while copying a text;
        // the first failure is then replaced by out of memory.
        return {err::kOutOfMemory, "Memoria insuficiente"};
    }
}

}  // namespace orv
