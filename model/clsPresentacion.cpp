/*
 * Sets up, serves and tears down the state shared by a whole run. The constructor makes the
 * presenter, the rule object and the disk file; the managers are assigned later from outside, so
 * methods that need one test it first. Temporary files for declarations are made on first request,
 * and Terminar or the destructor cleans up at the end.
 */
#include "model/clsPresentacion.h"

#include "fields/PuenteValores.h"
#include "model/CargaRegistro.h"
#include "model/FicherosTemporales.h"
#include "objects/clsgestorObjetos.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "services/clsGestorParametros.h"

namespace orv {

clsPresentacion::clsPresentacion() {
    quietly([&] { objPresentador = std::make_unique<clsPresentador>(); });
    quietly([&] { colOtros = newCollection(); });
    quietly([&] {
        objValidaciones = std::make_unique<clsValidaciones347>();
        // The rule object keeps this address, so the presentation must stay where it was built.
        objValidaciones->objPresentacion = this;
    });
    CrearFicherosTemporales();
}

clsPresentacion::~clsPresentacion() {
    // A run that stops before Terminar leaves no taxpayer data behind: the
    // declarations delete their files as they go, and the disk file goes
    // here.
    BorrarFicheroTemporal(strFicheroDisco);
}

void clsPresentacion::Terminar() {
    if (booTerminada_) return;
    // Set before the work, so a repeated call returns at once even if a step below fails.
    booTerminada_ = true;
    quietly([&] { objPresentador.reset(); });
    quietly([&] { objValidaciones.reset(); });
    // The declarations in memory are terminated; those kept as records
    // hold nothing but their record.
    quietly([&] { colDeclaraciones.clear(); });
    // Comes after the declarations are cleared, as they store their parts in these files. The
    // explicit call does not depend on this being the last shared_ptr.
    if (ficherosDeclaraciones_) ficherosDeclaraciones_->Eliminar();
    ficherosDeclaraciones_.reset();
    quietly([&] { colOtros.reset(); });
    BorrarFicheroTemporal(strFicheroDisco);
}

int32_t clsPresentacion::intEjercicio() {
    return 2003;
}

std::string clsPresentacion::strReferencia() {
    std::string referencia;
    guard("Referencia", [&] {
        if (!objPresentador) throwError(err::kObjectRequired);
        referencia = strLeerTexto(this, objPresentador->colValores, "PRESENTADOR_AUX", "REF_DEC");
    });
    return referencia;
}

// On failure strFicheroDisco stays empty and the constructor still completes.
void clsPresentacion::CrearFicherosTemporales() {
    guard("Creacion de ficheros temporales DISCO y PDF",
          [&] { strFicheroDisco = strCrearFicheroTemporal("QKD"); });
}

std::shared_ptr<FicherosDeclaraciones> clsPresentacion::ficherosDeclaraciones() {
    if (!ficherosDeclaraciones_) {
        // Stays true when there is no parameter manager or a read fails. A blank F_INTERNET with
        // COP_ADM "1" gives true, with "0" false; a filled F_INTERNET gives false without reading
        // COP_ADM. The choice is fixed at the first call, so the parameters must be loaded by
        // then.
        bool registrosPDF = true;
        if (clsGestorParametros)
            quietly([&] {
                registrosPDF =
                    text::trim(clsGestorParametros->strParametro("F_INTERNET")).empty() &&
                    Variant(clsGestorParametros->strParametro("COP_ADM")).toInt16() >= 1;
            });
        ficherosDeclaraciones_ = std::make_shared<FicherosDeclaraciones>(registrosPDF);
    }
    return ficherosDeclaraciones_;
}

// Each step is guarded separately, so one failure makes the result false without stopping the
// later steps. OTROS has to be added first because the assignments look it up in colOtros, and the
// seal must already be in strSelloDigital.
bool clsPresentacion::booAsignarValoresPorDefecto() {
    const std::string titulo = "Asignar Valores Por Defecto";
    bool correcto = guard(titulo, [&] {
        if (!clsGestorObjetos) throwError(err::kObjectRequired);
        return booAgregarObjeto(*clsGestorObjetos, "OTROS", colOtros);
    });
    // A flag that cannot be read counts as set.
    bool booQka = true;
    correcto &= guard(titulo, [&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        booQka = clsGestorParametros->BooQka();
    });
    auto asignar = [&](const char* propiedad, const std::string& valor) {
        return guard(titulo, [&] {
            if (!clsGestorObjetos || !colOtros) throwError(err::kObjectRequired);
            auto otros = colOtros->item("OTROS").as<Collection>();
            return clsGestorObjetos->AsignarValor("OTROS", propiedad, valor, otros);
        });
    };
    correcto &= asignar("ORIGEN_FIC", booQka ? "Y" : "M");
    correcto &= asignar("SELLO", strSelloDigital);
    return correcto;
}

CollectionPtr clsPresentacion::colValoresPresentador() {
    return objPresentador ? objPresentador->colValores : nullptr;
}

// Null means that no declaration is held or that the first one has no declarant.
CollectionPtr clsPresentacion::colValoresPrimerDeclarante() {
    if (colDeclaraciones.empty()) return nullptr;
    const auto& declarante = colDeclaraciones.first().objDeclarante;
    return declarante ? declarante->colValores.ptr() : nullptr;
}

std::string clsPresentacion::strEtiquetaPresentador(const std::string& p_strIdioma) const {
    // The match is exact: "EUS" gives the Basque label, while "eus" or an empty language gives the
    // Spanish one.
    return p_strIdioma == "EUS" ? ". Aurkezlea: " : ". Presentador: ";
}

}  // namespace orv
