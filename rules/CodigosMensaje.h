#pragma once
// The message codes of the form 347 rules and of the presentation checks
// (those of the whole presentation at the end of the run among them), each
// with the group of its entries: "GRV" (serious: the run produces no
// outputs) or "AVI" (warning). Every pair must be in the message table
// MENSAJES.TXT in both languages; the definition-file tests hold the table
// against kCodigosReglas, which lists every code declared here.
#include <string_view>

namespace orv {

struct CodigoMensaje {
    const char* codigo;
    const char* grupo;
    // An entry of this code fails the rule that appends it.
    constexpr bool booGrave() const { return std::string_view(grupo) == "GRV"; }
};

// One line a code: its constant, its text, its group.
#define ORV_CODIGOS_347(X)  \
    X(k002, "002", "AVI")   \
    X(k003, "003", "GRV")   \
    X(k004, "004", "GRV")   \
    X(k006, "006", "GRV")   \
    X(k007, "007", "GRV")   \
    X(k008, "008", "AVI")   \
    X(k009, "009", "GRV")   \
    X(k011, "011", "GRV")   \
    X(k012, "012", "GRV")   \
    X(k013, "013", "GRV")   \
    X(k014, "014", "GRV")   \
    X(k015, "015", "AVI")   \
    X(k016, "016", "GRV")   \
    X(k018, "018", "GRV")   \
    X(k019, "019", "GRV")   \
    X(k850, "850", "GRV")   \
    X(k095, "095", "GRV")   \
    X(k834, "834", "GRV")   \
    X(k1000, "1000", "GRV") \
    X(k1001, "1001", "GRV") \
    X(k958, "958", "GRV")   \
    X(k967, "967", "GRV")   \
    X(k831, "831", "GRV")   \
    X(k835, "835", "GRV")   \
    X(k818, "818", "GRV")   \
    X(k819, "819", "GRV")   \
    X(k915, "915", "AVI")   \
    X(k916, "916", "AVI")   \
    X(k917, "917", "GRV")   \
    X(k201, "201", "GRV")   \
    X(k841, "841", "GRV")   \
    X(k843, "843", "GRV")   \
    X(k848, "848", "GRV")   \
    X(k820, "820", "GRV")   \
    X(k821, "821", "GRV")   \
    X(k822, "822", "GRV")   \
    X(k837, "837", "GRV")   \
    X(k838, "838", "GRV")   \
    X(k845, "845", "GRV")   \
    X(k997, "997", "GRV")   \
    X(k998, "998", "GRV")   \
    X(k951, "951", "GRV")   \
    X(k952, "952", "GRV")   \
    X(k953, "953", "GRV")   \
    X(k954, "954", "GRV")   \
    X(k847, "847", "GRV")   \
    X(k960, "960", "GRV")   \
    X(k849, "849", "GRV")   \
    X(k844, "844", "AVI")   \
    X(k994, "994", "GRV")   \
    X(k800, "800", "GRV")   \
    X(k801, "801", "GRV")   \
    X(k827, "827", "GRV")

namespace cod347 {
#define ORV_CODIGO_347(nombre, codigo, grupo) inline constexpr CodigoMensaje nombre{codigo, grupo};
ORV_CODIGOS_347(ORV_CODIGO_347)
#undef ORV_CODIGO_347
}  // namespace cod347

// Every code above.
#define ORV_CODIGO_347(nombre, codigo, grupo) cod347::nombre,
inline constexpr CodigoMensaje kCodigosReglas[] = {ORV_CODIGOS_347(ORV_CODIGO_347)};
#undef ORV_CODIGO_347

}  // namespace orv
