// The presenter sheet, page "34700": the first page of every copy of a
// collective presentation.
#include "fields/VersionPrograma.h"
#include "fields/clsLstDescrip.h"
#include "model/clsPresentacion.h"
#include "outputs/Registros.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "services/clsGestorParametros.h"

namespace orv {

// Writes the derived fields into the presenter's own values, prints the three objects into one
// collection and makes the page from it. A failed step does not stop the page; it shows only in
// the result.
bool clsPresentacion::booImprimirPresentador(Bintor& p_ProcesadorImpresion,
                                             bool p_booAdministracion) {
    salidas::Pasos paso(" Imprimir Presentador");
    constexpr const char* P = "PRESENTADOR";
    constexpr const char* A = "PRESENTADOR_AUX";
    constexpr const char* O = "PRESENTADOR_OT";

    CollectionPtr valores = newCollection();
    const salidas::Registros r(clsGestorObjetos,
                               objPresentador ? objPresentador->colValores : nullptr);

    // The page title follows the copy even when its marks cannot be written.
    const std::string tituloPagina = salidas::strTituloEjemplar(p_booAdministracion);
    // Both marks are written on each call, one of them empty. The values stay with the presenter
    // between copies, so the "X" of the previous copy would otherwise remain beside the new one.
    paso([&] { r.asignar(O, "EJ_ADMON", p_booAdministracion ? "X" : ""); });
    paso([&] { r.asignar(O, "EJ_INTERESADO", p_booAdministracion ? "" : "X"); });
    paso([&] { r.asignar(O, "PRESENTADOR", "X"); });
    paso([&] { r.asignar(O, "DECLARANTE", ""); });

    // A representative signs for the presenter.
    paso([&] {
        // One test decides both fields, so name and post belong to the same person: with NOM_REP
        // empty, NOM goes with CARGO, otherwise NOM_REP goes with CARGO_REP.
        const std::string representante = r.texto(A, "NOM_REP");
        const bool conRepresentante = !representante.empty();
        r.asignar(O, "FIRMA", conRepresentante ? representante : r.texto(P, "NOM"));
        r.asignar(O, "CARGO", conRepresentante ? r.texto(A, "CARGO_REP") : r.texto(A, "CARGO"));
    });
    paso([&] {
        const int32_t provincia = r.entero(P, "COD_PRO");
        std::string nombre;
        if (!clsProvincias) throwError(err::kObjectRequired);
        // A code without a description is no failure: NOM_PRO keeps the value it had. Only a
        // missing clsProvincias or a failed read or write fails the step.
        if (clsProvincias->booObtenerDescripcion(provincia, nombre))
            r.asignar(P, "NOM_PRO", nombre);
    });
    paso([&] {
        r.asignar(O, "FECHA",
                  salidas::strFechaFirma(r.texto(A, "LOCALIDAD"), r.entero(A, "DIA"),
                                         r.texto(A, "MES"), r.entero(A, "ANO")));
    });
    paso([&] {
        r.asignar(O, "DOMICILIO", salidas::strDomicilio(r.texto(P, "SIGLAS"), r.texto(P, "VIA")));
    });
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        r.asignar(O, "VERSION", strVersionPrograma(*clsGestorParametros, "2002"));
    });
    paso([&] { r.asignar(P, "SELLO", strSelloDigital); });

    // The three objects share one key space: their output positions differ.
    for (const char* objeto : {P, A, O}) paso([&] { r.imprimir(objeto, valores); });
    if (!booImprimir(p_ProcesadorImpresion, valores, "34700", tituloPagina)) paso.Fallar();
    return paso.booCorrecto();
}

}  // namespace orv
