/*
 * Sets up the surroundings of a generator test and reads back what the run left. A test loads a
 * format, adds entries and generates; the free functions then take the envelope into lines,
 * recompute its digest and look at folders and permissions. DiscoLleno limits file growth for the
 * length of a scope.
 */
#include "fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/text.h"

namespace orv::test {

std::tm relojFijo() {
    std::tm t{};
    t.tm_year = 2004 - 1900;
    // Months count from 0, so 1 is February.
    t.tm_mon = 1;
    t.tm_mday = 27;
    t.tm_hour = 13;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

CollectionPtr valores(std::initializer_list<std::pair<int, Variant>> v) {
    CollectionPtr c = newCollection();
    for (const auto& [posicion, valor] : v) c->add(valor, "K_" + std::to_string(posicion));
    return c;
}

CollectionPtr lineas(std::initializer_list<std::string> l) {
    CollectionPtr c = newCollection();
    for (const std::string& s : l) c->add(s);
    return c;
}

std::vector<std::string> lineasCrLf(const std::string& texto) {
    std::vector<std::string> out;
    size_t inicio = 0;
    // A final CR LF leaves inicio at the size and ends the loop, so "A\r\n" gives one line and no
    // empty one after it.
    while (inicio < texto.size()) {
        const size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF: " << texto.substr(inicio);
            out.push_back(texto.substr(inicio));
            break;
        }
        out.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    // The split looks only for the pair, so a CR or LF on its own stays inside a line and is found
    // here.
    for (const std::string& l : out)
        if (l.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "a lone CR or LF: " << l;
    return out;
}

std::string md5DelTramo(const std::string& fichero) {
    int status = 0;
    // The path goes in single quotes and so must hold none. When either tag is absent index()
    // raises, Python exits with an error and the status check fails.
    const std::string out = commandOutput(
        "python3 -c \"import hashlib,sys; d=open(sys.argv[1],'rb').read(); "
        "s=d.index(b'<R0>'); e=d.index(b'</DATOS>')+len(b'</DATOS>'); "
        "print(hashlib.md5(d[s:e]).hexdigest())\" '" +
            fichero + "'",
        status);
    EXPECT_EQ(status, 0) << "python3 could not digest " << fichero;
    return text::trim(out.substr(0, out.find('\n')));
}

std::vector<std::string> ficheros(const std::string& carpeta) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

int modo(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

DiscoLleno::DiscoLleno(rlim_t bytes) {
    // By default this signal ends the process, so it is ignored before the limit drops; the write
    // then returns an error instead.
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previo_);
    rlimit tope = previo_;
    // Only the soft limit changes. The hard one stays, which lets the destructor raise the soft
    // limit again without privileges.
    tope.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &tope);
}

DiscoLleno::~DiscoLleno() {
    ::setrlimit(RLIMIT_FSIZE, &previo_);
    // The signal stays ignored until the old limit is back.
    std::signal(SIGXFSZ, senal_);
}

// Runs while the fixture's members are being initialised, so dir has to be declared before the
// folders made from it.
std::string GeneradorTest::carpeta(const std::string& nombre) {
    const std::string p = dir.file(nombre);
    std::filesystem::create_directory(p);
    return p;
}

std::unique_ptr<clsGestor_XML> GeneradorTest::nuevo() {
    auto g = std::make_unique<clsGestor_XML>();
    g->strQKANET = qkanet();
    // The limit tests count on this number: 26 entries pass and 27 are refused.
    g->lngMaxDeclaraciones = 26;
    g->lngMaxTamano = 5000000;
    g->ponerReloj(relojFijo);
    return g;
}

void GeneradorTest::cargar(const std::vector<std::string>& lineasFormato) {
    std::string texto;
    for (const std::string& l : lineasFormato) texto += l + "\r\n";
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(gen->booCargarFormato(dir.write("F_XML.TXT", texto)));
}

CollectionPtr GeneradorTest::cabecera() {
    CollectionPtr c = newCollection();
    c->add(Variant(std::string()), "K_122");
    c->add(int32_t{347}, "K_101");
    c->add(int32_t{2003}, "K_102");
    return c;
}

std::vector<std::string> GeneradorTest::textosCajas() {
    std::vector<std::string> out;
    for (const ui::Message& m : cajas->messages) out.push_back(m.title + ": " + m.text);
    return out;
}

// The last two fields of the RP line become PRC and IMP in that order, so X is written with
// IMP='N' PRC='S'.
const std::vector<std::string> kFormatoPequeno = {
    "RC|FCREAC", "RC|HCREAC", "RC|HASH", "R0|A|101", "R0|B|102", "RI|N|1", "RP|X|2||||S|N",
};

}  // namespace orv::test
