// The printed copies of a run filed on disks: the administration copy with
// its barcode pages, the disk labels and the interested-party copies; and
// the two helpers of every printed page: one page to the print processor,
// one step of the progress window.
#include "model/clsPresentacion.h"
#include "outputs/Registros.h"
#include "outside/bintor/Bintor.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "progress/clsGestorProgreso.h"
#include "services/clsGestorMensajes.h"
#include "services/clsGestorParametros.h"

namespace orv {

bool clsPresentacion::booObtenerSalidas(orv::clsGestorProgreso& p_GestorProgreso,
                                        Bintor& p_ProcesadorImpresion,
                                        bool p_booExistePresentador) {
    // A page operation that gives False fails the copies; printing goes on.
    salidas::Pasos paso("Obtener Salidas");

    int16_t copiasAdministracion = 0, copiasInteresado = 0;
    int32_t lngPaso = 0;
    const int32_t n = colDeclaraciones.count();
    // The step of one copy: one for the presenter sheet, one per form.
    auto calcularPaso = [&](int16_t copias) {
        paso([&] {
            lngPaso = salidas::lngPaso((p_booExistePresentador ? n + 1 : n) * int32_t{copias});
        });
    };
    // The pages of one copy: the presenter sheet of a collective
    // presentation, then the forms.
    auto imprimirEjemplar = [&](bool administracion) {
        if (p_booExistePresentador) {
            std::string referencia;
            paso([&] { referencia = strReferencia(); });
            ActualizarVentanaProgreso(p_GestorProgreso, administracion ? "401" : "402", lngPaso,
                                      "846", referencia);
            paso([&] { return booImprimirPresentador(p_ProcesadorImpresion, administracion); });
        }
        paso([&] {
            return booImprimirDeclaraciones(administracion, p_ProcesadorImpresion,
                                            p_booExistePresentador, p_GestorProgreso, lngPaso);
        });
    };
    auto reiniciar = [&](const char* codigo) {
        paso([&] { p_GestorProgreso.curProgreso(Currency{}); });
        ActualizarVentanaProgreso(p_GestorProgreso, codigo, 0, "", "");
    };

    paso([&] { p_GestorProgreso.curProgreso(Currency{}); });
    ActualizarVentanaProgreso(p_GestorProgreso, "400", 0, "", "");
    // A count that is not a number stays 0.
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        copiasInteresado = Variant(clsGestorParametros->strParametro("COP_INT")).toInt16();
    });
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        copiasAdministracion = Variant(clsGestorParametros->strParametro("COP_ADM")).toInt16();
    });
    if (copiasAdministracion > 1) copiasAdministracion = 1;
    ActualizarVentanaProgreso(p_GestorProgreso, "401", 0, "", "");
    if (copiasAdministracion > 0) calcularPaso(copiasAdministracion);

    if (copiasAdministracion == 1) {
        // Into the document the run opened at start-up.
        imprimirEjemplar(true);
        paso([&] { return p_ProcesadorImpresion.FinalizarDocumento(); });

        reiniciar("404");
        paso([&] { p_ProcesadorImpresion.booIniciarDocumento(); });
        paso([&] {
            return booImprimirEtiquetas(p_GestorProgreso, p_booExistePresentador,
                                        p_ProcesadorImpresion);
        });
        paso([&] { return p_ProcesadorImpresion.FinalizarDocumento(); });
    }

    reiniciar("402");
    if (copiasInteresado >= 1) {
        calcularPaso(copiasInteresado);
        for (int16_t copia = 1; copia <= copiasInteresado; ++copia) {
            paso([&] { p_ProcesadorImpresion.booIniciarDocumento(); });
            imprimirEjemplar(false);
            paso([&] { return p_ProcesadorImpresion.FinalizarDocumento(); });
        }
    }
    return paso.booCorrecto();
}

bool clsPresentacion::booImprimir(Bintor& p_ProcesadorImpresion, const CollectionPtr& p_colValores,
                                  const std::string& p_strCodigo, const std::string& p_strTitulo) {
    // A page the print processor did not print (after its own box) is a
    // page that failed, not one that counts as printed.
    return guard("Imprimir", [&] {
        return p_ProcesadorImpresion.booImprimirImpreso(p_colValores, p_strCodigo, p_strTitulo);
    });
}

void clsPresentacion::ActualizarVentanaProgreso(orv::clsGestorProgreso& p_GestorProgreso,
                                                const std::string& p_strCodigo, int32_t p_lngPaso,
                                                const std::string& p_strCodigo2,
                                                const std::string& p_strReferencia) {
    const std::string titulo = "Actualizar Ventana Progreso";
    auto mensaje = [&](const std::string& codigo) {
        if (!clsGestorMensajes) throwError(err::kObjectRequired);
        return text::trim(clsGestorMensajes->strMensaje(codigo, "MEN", strIdioma));
    };
    // The value may pass 100 by the last step of a copy: the window shows
    // a full bar then.
    guard(titulo, [&] {
        p_GestorProgreso.curProgreso(p_GestorProgreso.curProgreso() + Currency::fromInt(p_lngPaso));
    });
    std::string enCurso, general;
    guard(titulo, [&] { enCurso = mensaje(p_strCodigo); });
    if (!p_strCodigo2.empty())
        guard(titulo, [&] { general = mensaje(p_strCodigo2) + " " + p_strReferencia; });
    guard(titulo, [&] { p_GestorProgreso.strProcesoEnCurso(enCurso); });
    guard(titulo, [&] { p_GestorProgreso.strProcesoGeneral(general); });
}

}  // namespace orv
