#pragma once
// What the disk output tests share: disk files of numbered lines, a fixture
// mount table and sysfs, a recording UI whose boxes can act before they are
// answered, and one copy set up as the presentation sets it up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../common/scoped_env.h"
#include "diskout/clsFicherosSalida.h"
#include "platform/fs.h"
#include "platform/media.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "test_support.h"

namespace orv::test {

// `count` lines of `length` characters.
struct Lineas {
    int count;
    int length;
};
// Line n (from 1) of a disk file: its number, then a letter, `length`
// characters in all.
std::string linea(int n, int length);
// Lines `first` to `last` (from 1) of a disk file of these lines, each
// ended with CR LF.
std::string lineasDe(const std::vector<Lineas>& lineas, int first, int last);
// Writes a disk file of these lines; its content.
std::string escribirDisco(const std::string& path, const std::vector<Lineas>& lineas);
// The names in a folder, sorted.
std::vector<std::string> nombres(const std::string& folder);

// A mount table and a sysfs of our own, in use for the life of the object.
// Removable media are devices of the disk "sdz", fixed ones of "sda".
class Medios {
public:
    Medios();
    ~Medios();
    Medios(const Medios&) = delete;
    Medios& operator=(const Medios&) = delete;
    void extraible(const std::string& folder, const std::string& type = "vfat");
    void fijo(const std::string& folder, const std::string& type = "ext4");
    // A line of the table as it stands.
    void entrada(const std::string& line);
    // The medium mounted on `folder` is taken out.
    void quitar(const std::string& folder);
    // The table's lines as they were before the last quitar.
    void devolver();

private:
    void escribir();
    TempDir dir_;
    std::vector<std::string> lineas_, antes_;
    int particion_ = 0;
    media::Sources previas_;
};

// The recording fake, with a hook that sees every box before its answer.
class UiConGanchos : public ui::RecordingUi {
public:
    ui::Answer message(const ui::Message& m) override {
        if (antesDeResponder) antesDeResponder(m);
        return RecordingUi::message(m);
    }
    std::function<void(const ui::Message&)> antesDeResponder;
};

// One copy onto a destination folder, with the real message table, a
// progress window and a temporary folder of their own ($TMPDIR).
struct Copia {
    explicit Copia(const std::string& idioma = "C");
    ~Copia();
    // booMostrar with `unidad`; the disk count lands in `discos`.
    bool mostrar(const std::string& unidad);
    // The files beginning "QKA" now in the temporary folder (the copy makes none).
    std::vector<std::string> ficherosQKA() const;
    std::string textoProgreso() const;
    std::string textoGeneral() const;

    TempDir temporal, destino;
    std::string disco;  // the disk file, in `temporal`
    ScopedEnv tmpdir;
    UiConGanchos* ui;
    std::unique_ptr<ui::UiService> previa;
    clsGestorMensajesPtr mensajes;
    std::unique_ptr<clsGestorProgreso> progreso;
    clsFicherosSalida salida;
    int16_t discos = -1;
};

}  // namespace orv::test
