#pragma once
// The version label printed on the forms:
//   "V" major "." minor ["." revision when above 0] " " ("1" | "2") ["-" suffix]
// The digit is "1" when the parameter manager's QKA flag is set, else "2".
// The version numbers are the build's (version.h, from the project version).
#include <concepts>
#include <functional>
#include <string>

#include "version.h"

namespace orv {

struct VersionNumeros {
    int major = version::kMajor;
    int minor = version::kMinor;
    int revision = version::kRevision;
};

// The label with the QKA flag read through `booQka`. A failing step adds
// nothing to the label (a failing flag read leaves the digit out); the
// suffix part is "-" and the suffix itself, untrimmed, when the suffix is
// not blank.
std::string strVersionPrograma(const std::function<bool()>& booQka, const std::string& sufijo,
                               const VersionNumeros& numeros = {});

// The label for the parameter manager (any object with a BooQka() member),
// whose flag is read once.
template <class GestorParametros>
requires requires(GestorParametros& g) {
    { g.BooQka() } -> std::convertible_to<bool>;
}
std::string strVersionPrograma(GestorParametros& gestor, const std::string& sufijo,
                               const VersionNumeros& numeros = {}) {
    return strVersionPrograma([&gestor]() -> bool { return gestor.BooQka(); }, sufijo, numeros);
}

}  // namespace orv
