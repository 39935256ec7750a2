/*
 * Builds the surroundings of one disk copy and reads back what it left. Numbered lines give disk
 * files in which each piece can be recomputed from its line range. `Medios` points the media
 * lookup at a mount table and sysfs in a temporary folder, rewrites the table on each change and
 * puts the former sources back at the end. `Copia` installs the recording UI, loads the messages
 * and wires both into the object under test, so answers and hooks must be set before `mostrar`
 * runs the copy.
 */
#include "fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/text.h"

namespace orv::test {

std::string linea(int n, int length) {
    std::string s = std::to_string(n);
    // For example `linea(3, 6)` is "3DDDDD". A length below the number's digits cuts the number.
    s.resize(static_cast<std::size_t>(length), static_cast<char>('A' + n % 26));
    return s;
}

std::string lineasDe(const std::vector<Lineas>& lineas, int first, int last) {
    std::string content;
    int n = 0;
    for (const auto& l : lineas)
        for (int i = 0; i < l.count; ++i)
            if (++n >= first && n <= last) content += linea(n, l.length) + "\r\n";
    return content;
}

std::string escribirDisco(const std::string& path, const std::vector<Lineas>& lineas) {
    const std::string content = lineasDe(lineas, 1, 1 << 30);
    // Binary mode keeps CR LF as written, and the temporary stream has closed the file before the
    // return.
    std::ofstream(path, std::ios::binary) << content;
    return content;
}

std::vector<std::string> nombres(const std::string& folder) {
    std::vector<std::string> out;
    // With an error code a missing folder gives an empty list instead of an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

Medios::Medios() : previas_(media::sources()) {
    std::filesystem::create_directories(dir_.file("sys/sdz"));
    std::filesystem::create_directories(dir_.file("sys/sda"));
    dir_.write("sys/sdz/removable", "1\n");
    dir_.write("sys/sda/removable", "0\n");
    // The table must exist, though empty, before the lookup is pointed at it.
    escribir();
    media::setSources({dir_.file("mounts"), dir_.file("sys")});
}

Medios::~Medios() {
    media::setSources(previas_);
}

void Medios::extraible(const std::string& folder, const std::string& type) {
    // Both kinds share the counter, so no two partitions get the same number.
    const std::string part = "sdz" + std::to_string(++particion_);
    std::filesystem::create_directories(dir_.file("sys/sdz/" + part));
    entrada("/dev/" + part + " " + folder + " " + type + " rw,nosuid,nodev 0 0");
}

void Medios::fijo(const std::string& folder, const std::string& type) {
    const std::string part = "sda" + std::to_string(++particion_);
    std::filesystem::create_directories(dir_.file("sys/sda/" + part));
    entrada("/dev/" + part + " " + folder + " " + type + " rw,relatime 0 0");
}

void Medios::entrada(const std::string& line) {
    lineas_.push_back(line);
    escribir();
}

void Medios::quitar(const std::string& folder) {
    antes_ = lineas_;
    std::erase_if(lineas_, [&](const std::string& l) {
        // The spaces on both sides keep "/a" from matching "/ab".
        return l.find(" " + folder + " ") != std::string::npos;
    });
    escribir();
}

void Medios::devolver() {
    lineas_ = antes_;
    escribir();
}

void Medios::escribir() {
    std::string t;
    for (const auto& l : lineas_) t += l + "\n";
    dir_.write("mounts", t);
}

Copia::Copia(const std::string& idioma)
    : disco(temporal.file("QKD000001")),
      tmpdir("TMPDIR", temporal.path()),
      mensajes(std::make_shared<clsGestorMensajes>()) {
    auto u = std::make_unique<UiConGanchos>();
    // Kept for the tests, since ownership passes to `install` on the next line.
    ui = u.get();
    previa = ui::install(std::move(u));
    mensajes->strFicheroMensajes(sourceDir() + "/prn/MENSAJES.TXT");
    mensajes->booCargarTabla();
    progreso = std::make_unique<clsGestorProgreso>();
    progreso->strIdioma(idioma);
    salida.strFicheroDisco(disco);
    salida.strFicheroSalida("OP2003");
    salida.strIdioma(idioma);
    salida.m_GestorProgreso = progreso.get();
    salida.m_GestorMensajes = mensajes;
}

Copia::~Copia() {
    // Released while the recording UI is still installed.
    progreso.reset();
    ui::install(std::move(previa));
}

bool Copia::mostrar(const std::string& unidad) {
    return salida.booMostrar(discos, unidad);
}

std::vector<std::string> Copia::ficherosQKA() const {
    auto all = nombres(temporal.path());
    std::erase_if(all, [](const std::string& n) { return !n.starts_with("QKA"); });
    return all;
}

std::string Copia::textoProgreso() const {
    return ui->progressWindows.empty() ? "" : ui->progressWindows.back()->look.process.text;
}

std::string Copia::textoGeneral() const {
    return ui->progressWindows.empty() ? "" : ui->progressWindows.back()->look.general.text;
}

}  // namespace orv::test
