// The lines of each record type, read into the model of the presentation:
// the presenter, a declarant and its additional record, a declared party, a
// lease; and the close and checks of a finished declaration.
#include "run/LecturaDatos.h"

#include <cmath>

#include "fields/ConversionTextos.h"
#include "model/clsDeclaracion.h"
#include "model/clsGrupoArrend.h"
#include "model/clsOperacion.h"
#include "objects/clsgestorObjetos.h"
#include "outside/lustam/Lustam.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "progress/clsGestorProgreso.h"

namespace orv {

namespace {

constexpr std::size_t kLongitudCorta = 250;  // records 0, 1 and 2
constexpr std::size_t kLongitudLarga = 560;  // records 6 and 8

// The names that the party lines read, with their hashes made once for
// the run.
struct Claves {
    Collection::Key declarado{"DECLARADO"}, arrendamiento{"ARRENDAMIENTO"};
    Collection::Key nifDecte{"NIF_DECTE"}, nifDecdo{"NIF_DECDO"}, nifRep{"NIF_REP"},
        nomDecdo{"NOM_DECDO"}, clave{"CLAVE"}, arrLocal{"ARR_LOCAL"}, impOp{"IMP_OP"};
};
const Claves& claves() {
    static const Claves c;
    return c;
}

// The fields of one form object of a raw field set, read trimmed; a set
// without the object, or an object without the field, throws.
class CamposObjeto {
public:
    CamposObjeto(const CollectionPtr& p_colCampos, const Collection::Key& p_objeto)
        : campos_(enConjunto(p_colCampos, p_objeto)) {}
    std::string operator()(const Collection::Key& p_campo) const {
        const Variant& v = campos_->item(p_campo);
        if (const std::string* s = v.stringIf()) return std::string(text::trimView(*s));
        return text::trim(v.toString());
    }

private:
    static const Collection* enConjunto(const CollectionPtr& p_colCampos,
                                        const Collection::Key& p_objeto) {
        const Variant& v = p_colCampos->item(p_objeto);
        const Collection* campos = v.isObject() ? v.pointer<Collection>() : nullptr;
        if (!campos) throwError(err::kObjectRequired);
        return campos;
    }
    const Collection* campos_;  // held by the set
};

// The amount IMP_OP of a raw field set (whole cents) in units; 0 for one
// too large to be held, which the amount limit of its line reports.
Currency curImporte(const std::string& p_strCentimos) {
    bool cabe = true;
    return curBasMem_Currency(p_strCentimos, &cabe) / Currency::fromInt(100);
}

// Adds an amount to a running sum. A sum past what an amount holds stays
// as it was and is marked: its declaration's check reports that its total
// cannot match (no box, no failure of the line).
void Sumar(Currency& p_curTotal, Currency p_curImporte, bool& p_booDesbordado) {
    if (!p_booDesbordado && !p_curTotal.addIfFits(p_curImporte)) p_booDesbordado = true;
}

}  // namespace

void clsMain::Lectura::ComprobarLongitud(const std::string& p_strLinea, std::size_t p_lngNominal) {
    if (p_strLinea.size() != p_lngNominal) Paso([&] { AnotarGrave(0, "005"); });
}

CollectionPtr clsMain::Lectura::Separar(const std::string& p_strLinea, std::string& p_strTipo) {
    // The result is not looked at: a set without the party's object fails
    // the first field read from it.
    p_strTipo = "2";
    Lustam& ficheros = *main_.m_ProcesadorFicheros;
    // A declared line's set is released with its line; a lease line's stays
    // with its operation, and the next line gets a set of its own.
    if (colCamposUltimos_ && colCamposUltimos_.use_count() == 1 &&
        ficheros.booRellenarCamposRegistro(p_strLinea, *colCamposUltimos_, p_strTipo))
        return colCamposUltimos_;
    auto campos = newCollection();
    ficheros.booObtenerCamposRegistro(p_strLinea, campos, p_strTipo);
    colCamposUltimos_ = campos;
    return campos;
}

bool clsMain::Lectura::booHayDeclaracion() {
    if (!presentacion_->colDeclaraciones.empty()) return true;
    Paso([&] { AnotarGrave(0, "803"); });
    booDatosObligatorios_ = false;
    return false;
}

void clsMain::Lectura::MostrarProgreso() {
    Paso([&] {
        // The percentage changes a hundred times in a run: an unchanged one
        // is not drawn again.
        int64_t porcentaje = 0;
        if (lngLongitudFichero_ > 0)
            porcentaje = static_cast<int64_t>(std::nearbyint(
                static_cast<double>(lngBytes_) * 100.0 / static_cast<double>(lngLongitudFichero_)));
        if (porcentaje == lngUltimoPorcentaje_) return;
        lngUltimoPorcentaje_ = porcentaje;
        progreso_.curProgreso(Currency::fromInt(porcentaje));
    });
}

void clsMain::Lectura::LineaPresentador(const std::string& p_strLinea,
                                        const std::string& p_strTipo) {
    const bool adicional = p_strTipo == "6";
    ComprobarLongitud(p_strLinea, adicional ? kLongitudLarga : kLongitudCorta);
    Paso([&] {
        if (!presentacion_->objPresentador->booCargarRegistro(
                *presentacion_, p_strLinea, colErrores_, p_strTipo, booDatosObligatorios_) ||
            !booDatosObligatorios_)
            booErrorGrave_ = true;
    });
    booPresentador_ = true;
    if (adicional && !booErrorGrave_)
        Paso([&] {
            if (!presentacion_->booValidar(colErrores_)) booErrorGrave_ = true;
        });
    lngBytes_ += adicional ? kLongitudLarga : kLongitudCorta;
    MostrarProgreso();
}

void clsMain::Lectura::LineaDeclarante(const std::string& p_strLinea) {
    // The previous declaration is complete. Its lines stay in the buffers
    // of the files the declarations share: they are written out when a
    // buffer is full (a line that does not reach its file is told by the
    // append that writes it) and, for the last declaration, before the
    // checks and outputs of the end of the run read the files.
    if (!presentacion_->colDeclaraciones.empty()) {
        ValidarDeclaracion(presentacion_->colDeclaraciones.last());
        presentacion_->colDeclaraciones.last().LiberarLineas();
        if (!booErrorGrave_) Paso([] { ui::current().processEvents(); });
    }
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    Paso([&] {
        auto nueva = std::make_unique<clsDeclaracion>();
        clsDeclaracion& d = *nueva;
        ++lngDeclaraciones_;
        d.objPresentacion = presentacion_.get();
        Paso([&] {
            if (!d.objDeclarante->booCargarRegistro(d, p_strLinea, colErrores_, "1",
                                                    booDatosObligatorios_) ||
                !booDatosObligatorios_)
                booErrorGrave_ = true;
        });
        lngBytes_ += kLongitudCorta;
        presentacion_->colDeclaraciones.add(std::move(nueva));
        d.intNumeroDeclaracion = lngDeclaraciones_;
        Paso([&] {
            std::string tipo = "1";
            if (!d.booGuardarRegistro(p_strLinea, tipo)) booErrorGrave_ = true;
        });
        // Only its additional record changes it.
        Paso([&] { strReferenciaDeclaracion_ = d.strReferencia(); });
    });
    MostrarProgreso();
    Paso([&] {
        progreso_.strProcesoEnCurso(strTextoDeclaracion_ + " " + std::to_string(lngDeclaraciones_));
    });
}

void clsMain::Lectura::LineaAdicionalDeclarante(const std::string& p_strLinea) {
    lngBytes_ += kLongitudLarga;
    ComprobarLongitud(p_strLinea, kLongitudLarga);
    if (!booHayDeclaracion()) return;
    clsDeclaracion& d = presentacion_->colDeclaraciones.last();
    if (d.objDeclarante->booAdicionalCargado) {
        Paso([&] { AnotarGrave(lngDeclaraciones_, "803"); });
        booDatosObligatorios_ = false;
    } else {
        Paso([&] {
            if (!d.objDeclarante->booCargarRegistro(d, p_strLinea, colErrores_, "8",
                                                    booDatosObligatorios_) ||
                !booDatosObligatorios_)
                booErrorGrave_ = true;
        });
        Paso([&] { strReferenciaAdicional_ = strReferenciaDeclaracion_ = d.strReferencia(); });
        Paso([&] {
            progreso_.strProcesoGeneral(strTextoAdicional_ + " " + strReferenciaAdicional_);
        });
    }
    MostrarProgreso();
}

void clsMain::Lectura::LineaDeclarado(const std::string& p_strLinea) {
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    if (!booHayDeclaracion()) return;
    Paso([&] {
        clsDeclaracion& d = presentacion_->colDeclaraciones.last();
        clsgestorObjetos& gestor = *main_.m_GestorObjetos;
        std::string tipo;
        const CollectionPtr campos = Separar(p_strLinea, tipo);
        const Claves& k = claves();
        const CamposObjeto declarado(campos, k.declarado);
        const std::string nifDecdo = declarado(k.nifDecdo), nifRep = declarado(k.nifRep),
                          nomDecdo = declarado(k.nomDecdo), clave = declarado(k.clave),
                          arrLocal = declarado(k.arrLocal);

        clsDeclarado* parte = nullptr;
        Paso([&] {
            if (!d.colDeclarados.empty()) parte = d.objDeclarado(nifDecdo, nifRep, nomDecdo);
            if (!parte) {
                auto nueva = std::make_unique<clsDeclarado>(false);
                nueva->strNomDecdo = nomDecdo;
                nueva->strNifDecdo = nifDecdo;
                nueva->strNifRep = nifRep;
                nueva->objPresentacion = presentacion_.get();
                parte = d.AgregarDeclarado(std::move(nueva));
            }
        });
        if (clave == "B" && arrLocal == "X")
            Paso([&] {
                d.objValidacionArr->booAddDeclarado(nifDecdo, nifRep, nomDecdo, clave,
                                                    curImporte(declarado(k.impOp)));
            });
        if (parte) Paso([&] { parte->booSumarImportes(campos); });

        auto nueva = std::make_unique<clsOperacion>();
        clsOperacion& op = *nueva;
        ++lngOperaciones_;
        booDatosObligatoriosLinea_ = true;
        op.objPresentacion = presentacion_.get();
        Paso([&] {
            if (!op.objDeclarado->booCargarRegistro(op, p_strLinea, colErrores_, tipo,
                                                    booDatosObligatoriosLinea_, campos) ||
                !booDatosObligatoriosLinea_)
                booErrorGrave_ = true;
        });

        lngBytes_ += kLongitudCorta;
        Paso([&] { op.booComputarNifDecdoErroneo(d); });
        op.strReferencia = strReferenciaDeclaracion_;
        op.intNumeroOperacion = lngOperaciones_;
        d.AgregarOperacion(std::move(nueva));
        ++d.lngTotalDeclaradosCalculado;
        Paso([&] {
            static const std::string kDeclarado = "DECLARADO", kImpOp = "IMP_OP";
            Currency importe;
            gestor.RecuperarValor(kDeclarado, kImpOp, importe,
                                  op.objDeclarado->colValores->item(k.declarado).as<Collection>());
            Sumar(d.curTotImpOpDecCalculado, importe, d.booTotImpOpDecDesbordado);
        });
        Paso([&] {
            if (!d.booGuardarRegistro(p_strLinea, tipo, op.objDeclarado->colValores))
                booErrorGrave_ = true;
        });
    });
    MostrarProgreso();
}

void clsMain::Lectura::LineaArrendamiento(const std::string& p_strLinea) {
    ComprobarLongitud(p_strLinea, kLongitudCorta);
    if (!booHayDeclaracion()) return;
    clsDeclaracion& d = presentacion_->colDeclaraciones.last();
    if (d.colOperaciones.empty()) {
        Paso([&] { AnotarGrave(lngDeclaraciones_, "807"); });
        booDatosObligatorios_ = false;
        MostrarProgreso();
        return;
    }
    Paso([&] {
        std::string tipo;
        const CollectionPtr campos = Separar(p_strLinea, tipo);
        const Claves& k = claves();
        const CamposObjeto arrendamiento(campos, k.arrendamiento);
        const std::string nifDecte = arrendamiento(k.nifDecte),
                          nifDecdo = arrendamiento(k.nifDecdo), nifRep = arrendamiento(k.nifRep),
                          nomDecdo = arrendamiento(k.nomDecdo);

        clsOperacion* op = d.objOperacion(nifDecte, nifDecdo, nifRep, nomDecdo);
        if (!op || op->objDeclarado->colRegistros.size() != 1) {
            AnotarGrave(lngDeclaraciones_, op ? "804" : "202");
            booDatosObligatoriosLinea_ = false;
            return;
        }
        Paso([&] {
            clsGrupoArrend grupo;
            grupo.objPresentacion = presentacion_.get();
            Paso([&] {
                if (!grupo.objValidacionArr->booCargarRegistro(
                        grupo, p_strLinea, colErrores_, tipo, booDatosObligatoriosLinea_, campos) ||
                    !booDatosObligatoriosLinea_)
                    booErrorGrave_ = true;
            });
            Currency importe;
            Paso([&] { importe = curImporte(arrendamiento(k.impOp)); });
            Paso([&] {
                if (!d.objValidacionArr->booAddArrendamiento(nifDecdo, nifRep, nomDecdo, "B",
                                                             importe)) {
                    AnotarGrave(lngDeclaraciones_, "202");
                    booDatosObligatoriosLinea_ = false;
                }
            });
            clsGrupoArrend& propio = *op->objGrupoArrend;
            propio.objPresentacion = presentacion_.get();
            propio.intNumeroDeclaracion = d.intNumeroDeclaracion;
            propio.intNumeroOperacion = op->intNumeroOperacion;
            Paso([&] {
                if (!d.booGuardarRegistro(p_strLinea, tipo, grupo.objValidacionArr->colValores))
                    booErrorGrave_ = true;
            });
            ++d.lngNumInmu;
            Sumar(d.curTotImpOpArr, importe, d.booTotImpOpArrDesbordado);
            ++op->lngNumInmu;
            op->curTotImpOpArr.addIfFits(importe);  // the declaration's sum tells it
            op->colArrendamientos.push_back(campos);
            lngBytes_ += kLongitudCorta;
        });
    });
    MostrarProgreso();
}

bool clsMain::Lectura::booCerrarFicheros(clsDeclaracion& p_Declaracion) {
    bool cerrados = false;
    Paso([&] { cerrados = p_Declaracion.booCerrarFicherosTemporales(); });
    if (!cerrados) booErrorGrave_ = true;
    return cerrados;
}

void clsMain::Lectura::ValidarDeclaracion(clsDeclaracion& p_Declaracion) {
    auto comprobar = [&](auto&& regla) {
        Paso([&] {
            if (!regla()) {
                booErrorGrave_ = true;
                booDatosObligatorios_ = false;
            }
        });
    };
    comprobar([&] { return p_Declaracion.booValidar(colErrores_); });
    if (!p_Declaracion.colOperaciones.empty()) {
        for (clsDeclarado& parte : p_Declaracion.colDeclarados)
            comprobar([&] { return parte.booValidar(colErrores_); });
        for (clsOperacion& op : p_Declaracion.colOperaciones) {
            comprobar([&] { return op.booValidar(colErrores_); });
            for (const CollectionPtr& arrendamiento : op.colArrendamientos)
                comprobar([&] {
                    return op.objGrupoArrend->booValidar(p_Declaracion, arrendamiento, colErrores_);
                });
        }
    }
    comprobar([&] { return p_Declaracion.booValidarNifsErr(colErrores_); });
}

}  // namespace orv
