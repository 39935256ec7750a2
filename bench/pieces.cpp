/*
 * Builds a large data file from the valid example and times single steps of the line processing
 * over it. One State object holds the loaded definitions, the data file's path and the current
 * block of lines, and the steps share it. The constructor loads the definitions; makePresentation
 * must come next, because run opens the file it wrote, and run may then be called repeatedly. For
 * most steps, run prepares a block with the clock stopped and then times the measured step; Read
 * and Chain pass through the file without blocks. A failed check ends the process through fail.
 */
#include "bench/pieces.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/clsValNIF.h"
#include "fields/PuenteValores.h"
#include "fields/TextoHost.h"
#include "model/RegistroPDF.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/fs.h"
#include "platform/line_writer.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"
#include "services/ClsGestorErrores.h"
#include "services/clsInterfazAlmac.h"

namespace orv::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Exits with code 1, so no time is reported for a step whose check failed.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench: %s\n", why.c_str());
    std::exit(1);
}

// Lines are handled in blocks: the steps before the one measured run
// untimed on a block, then the measured step runs on the whole block.
constexpr std::size_t kBlock = 1024;

const std::string kDescripcionCorta =
    "Las operaciones con el declarado no superan los 3.005,06 euros. Declarado: B48011223. "
    "Clave: A";
const std::string kDescripcionLarga =
    "Debe constar el NIF del declarado o el de su representante legal, uno de los dos y no "
    "ambos. Declarado: SUMINISTROS INDUSTRIALES BIZKAIA SL. Representante: 12345678Z. "
    "Referencia: D2003000001";

}  // namespace

struct Pieces::State {
    std::string folder;
    bool ownFolder = false;
    std::string data;
    long parties = 0;

    // Declared before the objects below, so it is constructed before them and destroyed after
    // them, and is in place for their whole life.
    ui::ScopedRecordingUi boxes;  // nothing may block, and every box counts as a fault
    // gestor is loaded through a pointer to almacen; this declaration order keeps almacen alive
    // until gestor is gone.
    clsInterfazAlmac almacen;
    clsgestorObjetos gestor;
    Lustam entrada, barras;
    ClsGestorErrores errores;

    // The work of one line, step by step.
    struct Line {
        std::string text;
        // Both start null. split fills crudo from text, loadRecord fills valores from crudo, and
        // nif and barcode read valores, so the steps must run in that order on a line.
        CollectionPtr crudo, valores;
    };
    std::vector<Line> block;

    void load();
    // Ends the run if a box was recorded, quoting the first one. It is called outside the timed
    // parts.
    void checkBoxes(const char* where) {
        if (!boxes->messages.empty())
            fail(std::string(where) + ": " + text::toUtf8(boxes->messages[0].text));
    }

    // The steps.
    void fold(Line& l) { booConvertir_Cadena_HOST(l.text); }
    void split(Line& l) {
        // The type is read first because booObtenerCamposRegistro needs it to split the line.
        std::string tipo = entrada.strObtenerCampo(l.text, "TIPO_REG");
        if (l.text.size() != 250) fail("a line of another length");
        auto faltas = newCollection();
        if (!entrada.booValidarRegistro(l.text, faltas)) fail("a line breaks the layout");
        l.crudo = newCollection();
        if (!entrada.booObtenerCamposRegistro(l.text, l.crudo, tipo)) fail("no split");
    }
    void loadRecord(Line& l) {
        l.valores = newCollection();
        booAgregarObjeto(gestor, "DECLARADO", l.valores);
        booCargarValoresObjeto(gestor, l.crudo, l.valores, "DECLARADO");
    }
    // Reads the identifier from the values loadRecord stored under DECLARADO. Callers add up the
    // result as 0 or 1 to check that the step found something correct.
    bool nif(Line& l) {
        std::string identificador;
        gestor.RecuperarValor("DECLARADO", "NIF_DECDO", identificador,
                              l.valores->item("DECLARADO").as<Collection>());
        clsValNIF v;
        v.strValor(identificador);
        return v.booVal_Correcto();
    }
    // The barcode record of the line as booGuardarRegistro builds it for a
    // declared line: from the value records the line was loaded into, by
    // the declaration's prepared formador, then in its OEM form.
    FormadorRegistroPDF formador;
    std::string registro;
    std::string barcode(Line& l) {
        // booFormar runs only after booPreparar succeeded. If either fails the run ends, so the
        // time is that of the prepared formador alone.
        if (!formador.booPreparar(gestor, barras, "2", "DECLARADO") ||
            !formador.booFormar(l.valores, registro))
            fail("the barcode record takes the general way");
        // The conversion works on a copy, so registro keeps the form booFormar gave it.
        std::string copia = registro;
        return strConvertir_Cadena_HOST_OEM(copia);
    }

    // Reads the next block of declared-party lines; false at the end.
    bool readBlock(textfile::LineReader& reader) {
        block.clear();
        std::string line;
        // The size is tested before reading: the other way round, a full block would swallow one
        // more line and lose it. Skipped lines do not count towards the block, so 2,500 party
        // lines come as blocks of 1,024, 1,024 and 452, and the next call gives false.
        while (block.size() < kBlock && reader.next(line))
            if (line.size() > 1 && line[0] == '2') block.push_back({line, nullptr, nullptr});
        return !block.empty();
    }
};

Pieces::Pieces(const std::string& folder) : s_(std::make_unique<State>()) {
    if (folder.empty()) {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and tmpl then
        // holds the real folder name.
        std::string tmpl = fs::tempFolder() + "orvbench-XXXXXX";
        if (!::mkdtemp(tmpl.data())) fail("no temporary folder");
        s_->folder = tmpl;
        s_->ownFolder = true;
    } else {
        s_->folder = folder;
        fs::createDirectory(folder);
    }
    s_->load();
}

Pieces::~Pieces() {
    // With an error code, remove_all reports a file system error there instead of throwing out of
    // the destructor. A folder given by the caller stays, with its files.
    std::error_code ec;
    if (s_->ownFolder) std::filesystem::remove_all(s_->folder, ec);
}

void Pieces::State::load() {
    const std::string prn = fs::prnFolder() + "/";
    // Both file names must be set before booCargarGestorObjetos is handed almacen.
    almacen.strFicheroObjetos(prn + "OBJ_OBJ.TXT");
    almacen.strFicheroPropiedades(prn + "OBJ_PRO.TXT");
    if (!gestor.booCargarGestorObjetos(&almacen)) fail("the dictionary does not load");
    if (!entrada.booCargarDefinicion(prn + "F_ENT.TXT")) fail("F_ENT.TXT does not load");
    if (!barras.booCargarDefinicion(prn + "F_PDF.TXT")) fail("F_PDF.TXT does not load");
    if (!errores.booInicializar(prn + "F_LOG.TXT")) fail("F_LOG.TXT does not load");
    checkBoxes("loading");
}

std::string Pieces::makePresentation(long lines) {
    std::vector<std::string> ejemplo;
    if (!textfile::tryReadLines(ORV_SOURCE_ROOT "/examples/valid/DATOS.TXT", ejemplo))
        fail("the valid example cannot be read");
    std::vector<std::string> cabecera, partes;
    for (const auto& l : ejemplo) {
        // Lines before the first "2D" line form the header. Later lines of another kind are
        // dropped.
        if (l.size() > 1 && l[0] == '2' && l[1] == 'D')
            partes.push_back(l);
        else if (partes.empty())
            cabecera.push_back(l);
    }
    if (partes.empty()) fail("the example has no declared-party line");
    s_->data = s_->folder + "/DATOS.TXT";
    // Binary mode keeps the "\r\n" written below exactly as it is.
    std::ofstream out(s_->data, std::ios::binary | std::ios::trunc);
    long n = 0;
    for (const auto& l : cabecera) out << l << "\r\n", ++n;
    s_->parties = 0;
    // n already counts the header, so the file has `lines` lines in total: with 2 header lines and
    // lines = 10, 8 party lines are written. The example's party lines are reused in turn.
    for (long i = 0; n < lines; ++n, ++i) {
        std::string l = partes[static_cast<std::size_t>(i) % partes.size()];
        // The amount varies from line to line (whole cents, 15 digits).
        std::string importe = std::to_string(100000 + (i * 7919) % 900000000);
        if (!s_->entrada.booAsignarCampo(l, importe, "IMP_OP")) fail("amount not set");
        out << l << "\r\n";
        ++s_->parties;
    }
    // A stream stays failed after a bad write, so this one test also covers the writes in the
    // loops above.
    if (!out.flush()) fail("the data file cannot be written");
    return s_->data;
}

long Pieces::partyLines() const {
    return s_->parties;
}

double Pieces::run(Step step) {
    State& s = *s_;
    textfile::LineReader reader;
    if (!reader.open(s.data)) fail("the data file cannot be opened");
    double seconds = 0;
    // Adds to seconds on each call, so the times of the separate blocks sum up to the step's
    // total.
    auto timed = [&](auto&& f) {
        auto start = Clock::now();
        f();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    const std::string copia = s.folder + "/COPIA.TXT";
    // Files left by the previous run are removed, so each run starts from the same state.
    fs::removeFile(copia);
    s.errores.strFicheroErrores = s.folder + "/ERRORES.TXT";
    s.errores.booEliminarFicheroErrores();

    if (step == Step::Read) {
        std::string line;
        // One clock pair spans the whole file, header lines included.
        timed([&] {
            while (reader.next(line)) {
            }
        });
        return seconds;
    }
    if (step == Step::Chain) {
        // Reading, and opening and closing the copy, are part of the chain's time.
        timed([&] {
            textfile::LineWriter copy;
            if (!copy.open(copia)) fail("the copy cannot be opened");
            State::Line l;
            int correctos = 0;
            while (reader.next(l.text)) {
                if (l.text.size() < 2 || l.text[0] != '2') continue;
                s.fold(l);
                s.split(l);
                s.loadRecord(l);
                correctos += s.nif(l);
                if (!copy.append(l.text)) fail("the copy cannot be written");
            }
            if (!copy.close()) fail("the copy cannot be closed");
            if (correctos == 0) fail("no identifier is correct");
        });
        s.checkBoxes("chain");
        return seconds;
    }

    textfile::LineWriter copy;
    // Opening stays outside the clock here, unlike in the chain.
    if (step == Step::Append && !copy.open(copia)) fail("the copy cannot be opened");
    while (s.readBlock(reader)) {
        // One clock pair serves a whole block, which spreads the cost of reading the clock over up
        // to 1,024 lines.
        auto each = [&](auto&& f) {
            timed([&] {
                for (auto& l : s.block) f(l);
            });
        };
        auto untimed = [&](auto&& f) {
            for (auto& l : s.block) f(l);
        };
        switch (step) {
            case Step::Fold:
                each([&](State::Line& l) { s.fold(l); });
                break;
            case Step::Split:
                untimed([&](State::Line& l) { s.fold(l); });
                each([&](State::Line& l) { s.split(l); });
                break;
            case Step::Load:
                untimed([&](State::Line& l) { s.fold(l), s.split(l); });
                each([&](State::Line& l) { s.loadRecord(l); });
                break;
            case Step::Nif: {
                untimed([&](State::Line& l) { s.fold(l), s.split(l), s.loadRecord(l); });
                int correctos = 0;
                each([&](State::Line& l) { correctos += s.nif(l); });
                // Tested per block, so each block needs at least one correct identifier; the chain
                // asks for one in the whole file.
                if (correctos == 0) fail("no identifier is correct");
                break;
            }
            case Step::Append:
                untimed([&](State::Line& l) { s.fold(l); });
                each([&](State::Line& l) {
                    if (!copy.append(l.text)) fail("the copy cannot be written");
                });
                break;
            case Step::Barcode: {
                // The declaration builds the record right after the line was
                // loaded, while its value record is at hand: each line's
                // record is timed right after its own load (the clock read
                // for every line counts against it).
                std::size_t bytes = 0;
                // Despite the name, the inner timed call does run the clock, for the barcode
                // alone.
                untimed([&](State::Line& l) {
                    s.fold(l), s.split(l), s.loadRecord(l);
                    timed([&] { bytes += s.barcode(l).size(); });
                });
                if (bytes == 0) fail("no barcode record was built");
                break;
            }
            case Step::ErrorShort:
            case Step::ErrorLong: {
                const std::string& descripcion =
                    step == Step::ErrorShort ? kDescripcionCorta : kDescripcionLarga;
                std::vector<CollectionPtr> entradas;
                auto coleccion = newCollection();
                int16_t n = 0;
                // One entry per line of the block, so the time can be divided by the number of
                // party lines as for the other steps. n restarts in each block and reaches 1,024
                // at most.
                for (std::size_t i = 0; i < s.block.size(); ++i)
                    s.errores.booActualizarColeccionErrores(++n % 30000, "963", "GRV", descripcion,
                                                            "D2003000001", coleccion);
                // The entries are taken out beforehand, so the clock covers writing them and not
                // building or looking them up.
                for (const auto& e : *coleccion) entradas.push_back(e.value.as<Collection>());
                timed([&] {
                    for (const auto& e : entradas)
                        if (!s.errores.booGrabarError(e)) fail("an entry was not written");
                });
                break;
            }
            // Read and Chain have returned before this loop.
            default:
                break;
        }
    }
    // Closing is timed too, because a buffered writer may still have lines to write at that point.
    if (step == Step::Append)
        timed([&] {
            if (!copy.close()) fail("the copy cannot be closed");
        });
    s.checkBoxes("step");
    return seconds;
}

}  // namespace orv::bench
