// The disk labels: one page a disk the disk output wrote, "34703" for a
// collective presentation, "34704" for a single declaration.
#include "fields/PuenteValores.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "outputs/Registros.h"
#include "platform/error.h"

namespace orv {

// Prints one page for each disk counted in intNumeroDiscos. booSeleccionarUnidad sets that number,
// so the copy onto the disks has to run first. With 0 disks no page is printed, and the result
// tells only whether the label's values could be filled.
bool clsPresentacion::booImprimirEtiquetas(orv::clsGestorProgreso& p_GestorProgreso,
                                           bool p_booExistePresentador,
                                           Bintor& p_ProcesadorImpresion) {
    salidas::Pasos paso("Imprimir Etiquetas");
    constexpr const char* E = "OTROS_ETIQ";
    // The label's own values live only for the call.
    CollectionPtr colEtiqueta = newCollection();
    paso([&] {
        if (!clsGestorObjetos) throwError(err::kObjectRequired);
        booAgregarObjeto(*clsGestorObjetos, E, colEtiqueta);
    });
    const salidas::Registros etiqueta(clsGestorObjetos, colEtiqueta);
    const salidas::Registros parte(clsGestorObjetos, p_booExistePresentador
                                                         ? colValoresPresentador()
                                                         : colValoresPrimerDeclarante());
    const std::string codigo = p_booExistePresentador ? "34703" : "34704";

    // The lines of the disk file as the declared totals count them.
    paso([&] {
        // The final 1 counts the line of the presenter, or of the declarant when there is no
        // presenter. With TOT_DECTES 3 and TOT_DECDOS 40 a collective label shows 3 + 40 + 1 = 44.
        const int32_t registros = p_booExistePresentador
                                      ? parte.entero("PRESENTADOR", "TOT_DECTES") +
                                            parte.entero("PRESENTADOR", "TOT_DECDOS") + 1
                                      : parte.entero("DECLARANTE", "TOT_DECDOS") +
                                            parte.entero("DECLARANTE", "NUM_INMU") + 1;
        etiqueta.asignar(E, "TOT_REG", registros);
    });
    paso([&] { etiqueta.asignar(E, "SELLO", strSelloDigital); });
    paso([&] {
        etiqueta.asignar(E, "CALLE", strCalcularDireccionEtiquetas(*this, p_booExistePresentador));
    });

    if (intNumeroDiscos >= 1) {
        int32_t lngPaso = 0;
        // Worked out once for all the pages, and only when there is at least one disk to share the
        // progress.
        paso([&] { lngPaso = salidas::lngPaso(intNumeroDiscos); });
        for (int32_t disco = 1; disco <= intNumeroDiscos; ++disco) {
            ActualizarVentanaProgreso(p_GestorProgreso, "404", lngPaso, "846", "");
            // Each page starts from an empty collection, because the same keys are printed again
            // for the next disk.
            CollectionPtr valores = newCollection();
            paso([&] {
                // The only label value that changes between pages: three disks give "1/3", "2/3"
                // and "3/3". It has to be set before etiqueta.imprimir takes it into valores.
                etiqueta.asignar(E, "DISCO_DE_DISCOS",
                                 std::to_string(disco) + "/" + std::to_string(intNumeroDiscos));
            });
            if (p_booExistePresentador) {
                paso([&] { parte.imprimir("PRESENTADOR", valores); });
                paso([&] { parte.imprimir("PRESENTADOR_OT", valores); });
            } else {
                paso([&] { parte.imprimir("DECLARANTE", valores); });
            }
            paso([&] { etiqueta.imprimir(E, valores); });
            // A page that is not printed fails the whole result, but the loop goes on to the
            // labels of the remaining disks.
            if (!booImprimir(p_ProcesadorImpresion, valores, codigo, "Etiquetas Modelo 347"))
                paso.Fallar();
        }
    }
    return paso.booCorrecto();
}

}  // namespace orv
