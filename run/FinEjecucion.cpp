// The end of the run: the last checks, the outputs, the closing entry, the
// error file and the end of the presentation.
#include "outputs/clsPresentacion.h"
#include "outside/bintor/Bintor.h"
#include "platform/failure.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"
#include "run/LecturaDatos.h"
#include "services/ClsGestorErrores.h"

namespace orv {

void clsMain::Lectura::Finalizar() {
    Paso([&] { ui::current().setBusy(false); });
    Paso([&] { lector_.close(); });
    Paso([&] { ui::current().setBusy(true); });

    if (!progreso_.booCancelado() && !booErrorGrave_ && presentacion_ &&
        !presentacion_->colDeclaraciones.empty()) {
        ValidarDeclaracion(presentacion_->colDeclaraciones.last());
        if (!booErrorGrave_ && presentacion_->colDeclaraciones.count() >= 2 && !booPresentador_)
            Paso([&] { AnotarGrave(0, "020"); });
        if (!booErrorGrave_ && booPresentador_)
            Paso([&] {
                if (!presentacion_->booValidarResto(colErrores_)) booErrorGrave_ = true;
            });
    }
    Paso([&] { ui::current().setBusy(false); });

    if (progreso_.booCancelado()) {
        Paso([&] {
            Anotar(0, "111", "MEN", strMensaje("111", "MEN"));
            main_.strCodigoCierre_ = "111";
        });
    } else {
        if (!booErrorGrave_) ObtenerSalidas();
        Paso([&] {
            const char* codigo = booErrorGrave_ ? "099" : "098";
            Anotar(0, codigo, "MEN", strMensaje(codigo, "MEN"), strReferenciaAdicional_);
            main_.strCodigoCierre_ = codigo;
        });
    }

    Paso([&] {
        std::string texto = strMensaje("114", "MEN");
        if (!progreso_.booCancelado()) progreso_.strProcesoEnCurso(texto);
    });
    GrabarErrores();
    Paso([&] {
        if (!progreso_.booCancelado())
            progreso_.curProgreso(progreso_.curProgreso() + Currency::fromInt(50));
    });

    Paso([&] { colErrores_.reset(); });
    Paso([&] {
        if (presentacion_) presentacion_->Terminar();
        presentacion_.reset();
    });
}

void clsMain::Lectura::ObtenerSalidas() {
    Paso([&] { progreso_.curProgreso(Currency()); });
    Bintor& impresion = *main_.m_ProcesadorImpresion;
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
    } else {
        // Disks refused, or not written: nothing is printed.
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
    main_.booFicheroErroresEscrito_ = todas && colErrores_ && !colErrores_->empty();
}

}  // namespace orv
