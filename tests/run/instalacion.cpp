/*
 * Prepares what a test of the installed program needs and reads back its errors. Instalacion fills
 * a temporary folder from the one holding the test binary, Datos makes data lines by changing
 * fields of the valid example's lines through the layout definition, and escribirDatos and
 * escribirParametros write the input files. leerErrores and codigos turn an error file into
 * records and codes.
 */
#include "instalacion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text.h"
#include "platform/textfile.h"

namespace orv::test {

namespace stdfs = std::filesystem;

std::string carpetaCompilacion() {
    // On Linux the link /proc/self/exe names the running test binary; its folder is looked up once
    // and kept.
    static const std::string carpeta = stdfs::read_symlink("/proc/self/exe").parent_path().string();
    return carpeta;
}

namespace {

// A hard link where the file system allows one, else a copy.
void enlazar(const stdfs::path& origen, const stdfs::path& destino) {
    // With an error code, a refused link does not throw and leads to the copy; a failing copy does
    // throw.
    std::error_code ec;
    stdfs::create_hard_link(origen, destino, ec);
    if (ec) stdfs::copy_file(origen, destino, stdfs::copy_options::overwrite_existing);
}

}  // namespace

// The folders _PRN and _WMF, the icon and, when conPrograma is set, the program must lie beside
// the test binary, or the copying throws.
Instalacion::Instalacion(bool conPrograma) {
    const stdfs::path origen = carpetaCompilacion();
    const stdfs::path destino = dir_.path();
    // The definition files are copied, never linked: a test may change its own.
    for (const char* carpeta : {"_PRN", "_WMF"})
        stdfs::copy(origen / carpeta, destino / carpeta, stdfs::copy_options::recursive);
    stdfs::copy_file(origen / "qka.ico", destino / "qka.ico");
    if (!conPrograma) return;
    enlazar(origen / "orvalde", destino / "orvalde");
    for (const auto& e : stdfs::directory_iterator(origen))
        if (e.path().extension() == ".so") enlazar(e.path(), destino / e.path().filename());
}

// A file that cannot be read gives an empty result, the same as an empty file.
std::vector<LineaError> leerErrores(const std::string& fichero) {
    std::vector<LineaError> lineas;
    std::vector<std::string> texto;
    if (!textfile::tryReadLines(fichero, texto)) return lineas;
    for (const std::string& l : texto) {
        auto parte = [&](std::size_t desde, std::size_t n) {
            return text::trim(text::mid(l, desde, n));
        };
        // Columns count from 1, with one column left between fields: 1-6, 8-20, 22-25, 27-31 and
        // 33-135.
        lineas.push_back({parte(1, 6), parte(8, 13), parte(22, 4), parte(27, 5), parte(33, 103)});
    }
    return lineas;
}

std::vector<std::string> codigos(const std::string& fichero) {
    std::vector<std::string> c;
    for (const LineaError& l : leerErrores(fichero))
        if (l.codigo != "000") c.push_back(l.codigo);
    return c;
}

std::string unir(const std::vector<std::string>& textos) {
    std::string r;
    for (const std::string& t : textos) r += (r.empty() ? "" : " ") + t;
    return r;
}

// 12345678 leaves a remainder of 14 by 23, and letter 14 counting from 0 is Z: 12345678Z. numero
// must lie between 0 and 99999999, so that digits and letter come from the same number.
std::string nif(int32_t numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%08d", numero % 100000000);
    return texto + std::string(1, "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
}

// For 1234567 the 1st, 3rd, 5th and 7th digits are doubled and the digits of each double summed
// (2, 6, 1, 5), the others added as they are (2, 4, 6). The total 26 needs 4 to reach the next
// ten: B12345674. A total ending in 0 gives 0 through the outer remainder.
std::string cif(int32_t numero) {
    char digitos[16];
    std::snprintf(digitos, sizeof digitos, "%07d", numero % 10000000);
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        int d = digitos[i] - '0';
        total += i % 2 == 0 ? (2 * d) / 10 + (2 * d) % 10 : d;
    }
    return "B" + std::string(digitos) + std::to_string((10 - total % 10) % 10);
}

Datos::Datos() {
    EXPECT_TRUE(layout_.booCargarDefinicion(carpetaCompilacion() + "/_PRN/F_ENT.TXT"));
    ejemplo_ = textfile::readLines(sourceDir() + "/examples/valid/DATOS.TXT");
}

std::string Datos::plantilla(const char* tipo) const {
    // The valid example's first line of each kind: "2" a declared party,
    // "3" a lease line.
    for (const std::string& l : ejemplo_) {
        // Both kinds start with 2 in the file and differ in the second character, D marking a
        // declared party. On an empty line index 0 reads the terminating null, so l[1] is not
        // reached.
        if (std::string(tipo) == "3" && l[0] == '2' && l[1] != 'D') return l;
        if (std::string(tipo) == "2" && l[0] == '2' && l[1] == 'D') return l;
        if (l[0] == tipo[0] && tipo[0] != '2') return l;
    }
    ADD_FAILURE() << "no line of type " << tipo << " in the valid example";
    return {};
}

void Datos::campo(std::string& linea, const std::string& nombre, const std::string& valor) const {
    std::string error;
    EXPECT_TRUE(layout_.booAsignarCampo(linea, valor, nombre, "", 0, error))
        << nombre << " = '" << valor << "': " << error;
}

// The totals are taken as given, not counted, so a test can make them disagree with its lines.
std::string Datos::presentador(int32_t declarantes, int32_t declarados) const {
    std::string l = plantilla("0");
    campo(l, "TOT_DECTES", std::to_string(declarantes));
    campo(l, "TOT_DECDOS", std::to_string(declarados));
    return l;
}

std::string Datos::adicionalPresentador() const {
    return plantilla("6");
}

std::string Datos::declarante(const std::string& nif, int32_t declarados, int64_t centimos,
                              int32_t inmuebles, int64_t centimosArrendamiento) const {
    std::string l = plantilla("1");
    campo(l, "NIF_DECTE", nif);
    campo(l, "TOT_DECDOS", std::to_string(declarados));
    campo(l, "TOT_IMP_OP_DEC", std::to_string(centimos));
    campo(l, "NUM_INMU", std::to_string(inmuebles));
    campo(l, "TOT_IMP_OP_ARR", std::to_string(centimosArrendamiento));
    return l;
}

std::string Datos::adicionalDeclarante(const std::string& nif,
                                       const std::string& referencia) const {
    std::string l = plantilla("8");
    campo(l, "NIF_DECTE", nif);
    campo(l, "REF_DEC", referencia);
    return l;
}

std::string Datos::declarado(const std::string& nifDeclarante, const std::string& nifDeclarado,
                             const std::string& clave, int64_t centimos, bool arrendamiento) const {
    std::string l = plantilla("2");
    campo(l, "NIF_DECTE", nifDeclarante);
    campo(l, "NIF_DECDO", nifDeclarado);
    campo(l, "NOM_DECDO", "PROVEEDOR " + nifDeclarado + " SL");
    campo(l, "CLAVE", clave);
    campo(l, "IMP_OP", std::to_string(centimos));
    campo(l, "ARR_LOCAL", arrendamiento ? "X" : "");
    return l;
}

// The name is built as in declarado, so the lease line agrees with the declared party's line for
// the same NIF.
std::string Datos::arrendamiento(const std::string& nifDeclarante, const std::string& nifDeclarado,
                                 int64_t centimos) const {
    std::string l = plantilla("3");
    campo(l, "NIF_DECTE", nifDeclarante);
    campo(l, "NIF_DECDO", nifDeclarado);
    campo(l, "NOM_DECDO", "PROVEEDOR " + nifDeclarado + " SL");
    campo(l, "IMP_OP", std::to_string(centimos));
    return l;
}

std::string escribirDatos(const std::string& fichero, const std::vector<std::string>& lineas) {
    std::ofstream out(fichero, std::ios::binary | std::ios::trunc);
    for (const std::string& l : lineas) out << l << "\r\n";
    return fichero;
}

std::string escribirParametros(const std::string& fichero, const std::string& datos,
                               const std::string& errores,
                               const std::vector<std::string>& cambios) {
    std::vector<std::pair<std::string, std::string>> claves = {
        {"F_DATOS", datos},
        {"F_ERRORES", errores},
        {"F_INTERNET", ""},
        {"IDIOMA", "C"},
        {"IMPRESORA", ""},
        {"TIPO_CARACTERES", "ANSI"},
        {"UNIDAD", stdfs::path(datos).parent_path().string() + "/DISCO"},
        {"COP_ADM", "1"},
        {"COP_INT", "1"},
        {"QKA", "N"}};
    // Each change must be KEY=VALUE; it is cut at the first "=", so a value may hold more of them.
    // A known key is replaced in its place, an unknown one appended.
    for (const std::string& c : cambios) {
        auto igual = c.find('=');
        std::string clave = c.substr(0, igual), valor = c.substr(igual + 1);
        bool hecho = false;
        for (auto& [k, v] : claves)
            if (k == clave) v = valor, hecho = true;
        if (!hecho) claves.emplace_back(clave, valor);
    }
    std::ofstream out(fichero, std::ios::binary | std::ios::trunc);
    out << "[Parametros]\r\n";
    for (const auto& [k, v] : claves) out << k << "=" << v << "\r\n";
    // The default UNIDAD points to this folder, so it is made here; a UNIDAD given in cambios is
    // not.
    stdfs::create_directories(stdfs::path(datos).parent_path() / "DISCO");
    return fichero;
}

}  // namespace orv::test
