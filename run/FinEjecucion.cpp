// The end of the run: the last checks, the outputs, the closing entry, the
// error file and the end of the presentation.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "diskout/Destino.h"
#include "model/clsPresentacion.h"
#include "outside/bintor/Bintor.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "rules/CodigosMensaje.h"
#include "run/CopiarFichero.h"
#include "run/FuncionesFicheros.h"
#include "run/LecturaDatos.h"
#include "services/ClsGestorErrores.h"
#include "services/clsGestorParametros.h"
#include "xmlfile/clsGestor_XML.h"

namespace orv {

namespace {

namespace stdfs = std::filesystem;

// The documents (PDF files) now in the print processor's folder.
std::set<std::string> documentosEn(const std::string& p_strCarpeta) {
    std::set<std::string> nombres;
    std::error_code ec;
    for (stdfs::directory_iterator it(fs::native(p_strCarpeta), ec), fin; !ec && it != fin;
         it.increment(ec))
        if (it->path().extension() == ".pdf") nombres.insert(it->path().string());
    return nombres;
}

// Says on the standard output where each document printed since
// `p_Antes` went, in the order they were finished.
void AnunciarDocumentos(const std::string& p_strCarpeta, const std::set<std::string>& p_Antes) {
    std::vector<std::tuple<stdfs::file_time_type, std::size_t, std::string>> nuevos;
    for (const std::string& d : documentosEn(p_strCarpeta)) {
        if (p_Antes.count(d)) continue;
        std::error_code ec;
        nuevos.emplace_back(stdfs::last_write_time(d, ec), d.size(), d);
    }
    std::sort(nuevos.begin(), nuevos.end());
    for (const auto& [momento, longitud, documento] : nuevos)
        std::printf("Documento impreso: %s\n", documento.c_str());
    std::fflush(stdout);
}

}  // namespace

void clsMain::Lectura::Finalizar() {
    // The window handles no more events before the cancel is read for the
    // last time: from here on a Cancel could not be acted on.
    Paso([&] { progreso_.booCancelable(false); });
    Paso([&] { ui::current().setBusy(false); });
    Paso([&] { lector_.close(); });
    Paso([&] { ui::current().setBusy(true); });
    // The last declaration is finished: its files are complete before the
    // checks and the outputs.
    if (presentacion_ && !presentacion_->colDeclaraciones.empty())
        booCerrarFicheros(presentacion_->colDeclaraciones.last());

    if (!booCancelado() && !booErrorGrave_ && presentacion_ &&
        presentacion_->colDeclaraciones.empty())
        ValidarSinDeclaraciones();
    if (!booCancelado() && !booErrorGrave_ && presentacion_ &&
        !presentacion_->colDeclaraciones.empty()) {
        ValidarDeclaracion(presentacion_->colDeclaraciones.last());
        presentacion_->colDeclaraciones.last().LiberarLineas();
        if (!booErrorGrave_ && presentacion_->colDeclaraciones.count() >= 2 && !booPresentador_)
            Paso([&] { AnotarGrave(0, "020"); });
        if (!booErrorGrave_ && booPresentador_)
            Paso([&] {
                if (!presentacion_->booValidarResto(colErrores_)) booErrorGrave_ = true;
            });
    }
    Paso([&] { ui::current().setBusy(false); });

    if (booCancelado()) {
        Paso([&] {
            Anotar(0, "111", "MEN", strMensaje("111", "MEN"));
            main_.strCodigoCierre_ = "111";
        });
    } else {
        if (!booErrorGrave_) ObtenerSalidas();
        // A filing that failed leaves nothing under the filing name, and no
        // plain copy of another run's envelope.
        if (booErrorGrave_) {
            DescartarPresentacionInternet();
            DescartarPiezasAnteriores();
        }
        Paso([&] {
            const char* codigo = booErrorGrave_ ? "099" : "098";
            Anotar(0, codigo, "MEN", strMensaje(codigo, "MEN"), strReferenciaAdicional_);
            main_.strCodigoCierre_ = codigo;
        });
    }

    Paso([&] {
        std::string texto = strMensaje("114", "MEN");
        if (!booCancelado()) progreso_.strProcesoEnCurso(texto);
    });
    GrabarErrores();
    Paso([&] {
        if (!booCancelado()) progreso_.curProgreso(progreso_.curProgreso() + Currency::fromInt(50));
    });

    Paso([&] { colErrores_.reset(); });
    Paso([&] {
        if (presentacion_) presentacion_->Terminar();
        presentacion_.reset();
    });
}

void clsMain::Lectura::ValidarSinDeclaraciones() {
    if (booPresentador_) {
        // A presenter without its additional record: what a declarant line
        // would have found (805), and its rules, which run only once that
        // record is loaded.
        Paso([&] {
            if (presentacion_->objPresentador->colRegistros.size() == 2) return;
            AnotarGrave(0, "805");
            if (!presentacion_->booValidar(colErrores_)) booErrorGrave_ = true;
        });
        // Its declared counts against no declaration at all.
        Paso([&] {
            if (!presentacion_->booValidarResto(colErrores_)) booErrorGrave_ = true;
        });
    }
    Paso([&] { AnotarGrave(0, cod347::k827.codigo); });
}

void clsMain::Lectura::ObtenerSalidas() {
    Paso([&] { progreso_.curProgreso(Currency()); });
    Bintor& impresion = *main_.m_ProcesadorImpresion;
    std::string carpeta;
    std::set<std::string> antes;
    Paso([&] {
        carpeta = impresion.strCarpetaDocumentos();
        antes = documentosEn(carpeta);
    });
    ProducirSalidas(impresion);
    if (!booErrorGrave_) {
        Paso([&] { AnunciarDocumentos(carpeta, antes); });
        return;
    }
    // A run that fails leaves no output of its own: the printed copies and
    // the disk pieces made before the failure go (the filing file goes with
    // the closing entry).
    Paso([&] {
        // The names of documentosEn are the system's own.
        std::error_code ec;
        for (const std::string& d : documentosEn(carpeta))
            if (!antes.count(d)) stdfs::remove(d, ec);
    });
    Paso([&] {
        for (const std::string& pieza : presentacion_->colPiezasEscritas) fs::removeFile(pieza);
    });
}

void clsMain::Lectura::DescartarPiezasAnteriores() {
    if (!strFicheroInternet_.empty() || !presentacion_) return;
    Paso([&] {
        const std::string unidad =
            text::trim(main_.m_GestorParametros->strParametro("UNIDAD"));
        // A removable medium in the drive now may hold the disks of another
        // presentation: only a fixed folder is cleared.
        if (unidad.empty() || destino::booLetraDeUnidad(unidad) || !fs::isDirectory(unidad) ||
            destino::booExtraible(unidad))
            return;
        // Never one of the run's own inputs, however named.
        std::vector<std::string> entradas;
        for (const std::string& entrada :
             {strFicheroDatos_, main_.m_GestorParametros->strFicheroParametros}) {
            const std::string carpeta = fs::folderOf(entrada);
            if (booMismoFichero(carpeta.empty() ? "." : carpeta, unidad))
                entradas.push_back(fs::nameOf(entrada));
        }
        destino::BorrarPiezas(unidad, "OP" + std::to_string(presentacion_->intEjercicio()),
                              entradas);
    });
}

void clsMain::Lectura::DescartarPresentacionInternet() {
    // Only a name this run would write: a refused extension names none.
    if (strFicheroInternet_.empty() || strExtraerExtension(strFicheroInternet_) != "347") return;
    Paso([&] {
        // Never one of the run's own inputs, whatever it is named.
        if (booMismoFichero(strFicheroInternet_, strFicheroDatos_) ||
            booMismoFichero(strFicheroInternet_, main_.m_GestorParametros->strFicheroParametros))
            return;
        if (fs::isRegularFile(strFicheroInternet_)) fs::removeFile(strFicheroInternet_);
    });
    Paso([&] {
        const std::string& copia = main_.m_GestorXML->strQKANET;
        if (!copia.empty() && fs::isRegularFile(copia)) fs::removeFile(copia);
    });
}

void clsMain::Lectura::ProducirSalidas(Bintor& impresion) {
    if (!strFicheroInternet_.empty()) {
        Paso([&] {
            if (!presentacion_->booObtenerInternet(progreso_, impresion, colErrores_))
                booErrorGrave_ = true;
        });
        return;
    }
    bool aceptado = false;
    Paso([&] {
        if (!presentacion_->booSeleccionarUnidad(progreso_, aceptado)) booErrorGrave_ = true;
    });
    if (aceptado && !booErrorGrave_) {
        Paso([&] {
            if (!presentacion_->booObtenerSalidas(progreso_, impresion, booPresentador_))
                booErrorGrave_ = true;
        });
    } else if (presentacion_->booSinDestino) {
        // Nobody could choose a destination: no disk output, a failure.
        Paso([&] { AnotarGrave(0, "308"); });
    } else if (!aceptado) {
        // The user declined the disks: nothing is printed. A disk file that
        // could not be built or written is that serious error alone.
        Paso([&] { Anotar(0, "304", "AVI", strMensaje("304", "AVI")); });
    }
}

void clsMain::Lectura::GrabarErrores() {
    bool todas = static_cast<bool>(colErrores_);
    Paso([&] {
        // Each entry on its own: one that cannot be written does not keep
        // the next ones out of the file.
        for (const auto& entrada : *colErrores_) {
            bool escrita = false;
            Paso([&] {
                escrita = main_.m_GestorErrores->booGrabarError(entrada.value.as<Collection>());
            });
            todas &= escrita;
        }
    });
    // The error file is written through a buffer: a line that did not reach
    // it is told when it is closed, before it is copied.
    Paso([&] { todas &= main_.m_GestorErrores->booCerrarFicheroErrores(); });
    main_.booFicheroErroresEscrito_ = todas && colErrores_ && !colErrores_->empty();
}

}  // namespace orv
