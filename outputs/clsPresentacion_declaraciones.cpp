// The declaration forms, page "34701", of one copy; on the administration
// copy each form is followed by the barcode page "34702" of its
// declaration's barcode data, whose images are deleted once printed.
#include <algorithm>
#include <cstdio>

#include "fields/VersionPrograma.h"
#include "model/FicherosTemporales.h"
#include "model/Principal.h"
#include "model/clsPresentacion.h"
#include "objects/clsgestorObjetos.h"
#include "outputs/Registros.h"
#include "outside/barcode/clsGeneradorBMP.h"
#include "outside/fichtmp/clsFicheroTmp.h"
#include "platform/error.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "services/clsGestorParametros.h"

namespace orv {

using namespace orv::literals;

namespace {

// "PDF_BMP_" and the image number in two digits or more.
std::string strPropiedadImagen(int32_t p_lngImagen) {
    char nombre[24];
    std::snprintf(nombre, sizeof nombre, "PDF_BMP_%02d", static_cast<int>(p_lngImagen));
    return nombre;
}

// The places for image paths that a PDF347 record has, PDF_BMP_01 on (as
// many as the data dictionary defines), counted up to `p_maximo`.
std::size_t lugaresImagen(const Collection& p_PDF347, std::size_t p_maximo) {
    std::size_t lugares = 0;
    while (lugares < p_maximo && p_PDF347.contains(strPropiedadImagen(int32_t(lugares) + 1)))
        ++lugares;
    return lugares;
}

}  // namespace

bool clsPresentacion::booImprimirDeclaraciones(bool p_booAdministracion,
                                               Bintor& p_ProcesadorImpresion,
                                               bool p_booExistePresentador,
                                               orv::clsGestorProgreso& p_GestorProgreso,
                                               int32_t p_lngPaso) {
    salidas::Pasos paso("Imprimir Declaración"_a);
    constexpr const char* D = "DECLARANTE";
    constexpr const char* A = "DECLARANTE_AUX";
    constexpr const char* O = "DECLARANTE_OT";
    const std::string codigoProgreso = p_booAdministracion ? "401" : "402";
    const std::string tituloPagina = salidas::strTituloEjemplar(p_booAdministracion);
    const salidas::Registros presentador(clsGestorObjetos,
                                         objPresentador ? objPresentador->colValores : nullptr);

    // The label reads the parameter file: once for the copy's forms.
    std::string version;
    paso([&] {
        if (!clsGestorParametros) throwError(err::kObjectRequired);
        version = strVersionPrograma(*clsGestorParametros, "2002");
    });

    for (clsDeclaracion& declaracion : colDeclaraciones) {
        // Its values are kept compacted again once its form is printed.
        const salidas::Recompactar recompactar(declaracion);
        CollectionPtr valores = newCollection();
        CollectionPtr pdf347 = newCollection();
        const salidas::Registros r(
            clsGestorObjetos,
            declaracion.objDeclarante ? declaracion.objDeclarante->colValores.ptr() : nullptr);
        std::vector<std::string> imagenes;

        std::string referencia;
        paso([&] { referencia = declaracion.strReferencia(); });
        ActualizarVentanaProgreso(p_GestorProgreso, codigoProgreso, p_lngPaso, "846", referencia);
        paso([&] {
            if (!clsGestorObjetos) throwError(err::kObjectRequired);
            clsGestorObjetos->booCrearObjeto("PDF347", pdf347);
        });

        // The marks: when both are set the substitute one wins.
        paso([&] {
            if (salidas::booMarca(r.texto(D, "COMPLEMENTARIA"), 'C')) {
                r.asignar(O, "COMPLEMENTARIA", "X");
                r.asignar(O, "SUSTITUTIVA", "");
            }
        });
        paso([&] {
            if (salidas::booMarca(r.texto(D, "SUSTITUTIVA"), 'S')) {
                r.asignar(O, "COMPLEMENTARIA", "");
                r.asignar(O, "SUSTITUTIVA", "X");
            }
        });
        // A representative signs for the declarant.
        paso([&] {
            const std::string representante = r.texto(A, "NOM_REP");
            const bool conRepresentante = !representante.empty();
            r.asignar(O, "FIRMA", conRepresentante ? representante : r.texto(D, "NOM"));
            r.asignar(O, "CARGO", conRepresentante ? r.texto(A, "CARGO_REP") : r.texto(A, "CARGO"));
        });
        paso([&] { r.asignar(D, "SELLO", strSelloDigital); });
        paso([&] {
            r.asignar(O, "DOMICILIO",
                      salidas::strDomicilio(r.texto(A, "SIGLAS"), r.texto(A, "VIA")));
        });
        paso([&] { r.asignar(O, "VERSION", version); });
        paso([&] {
            if (text::trim(r.texto(A, "NUM")) == "0") r.asignar(A, "NUM", "");
        });
        paso([&] { r.asignar(O, "EJ_ADMON", p_booAdministracion ? "X" : ""); });
        paso([&] { r.asignar(O, "EJ_INTERESADO", p_booAdministracion ? "" : "X"); });
        // A form without a day of signature has no date line.
        paso([&] {
            const int32_t dia = r.entero(A, "DIA");
            r.asignar(O, "FECHA",
                      dia == 0 ? std::string()
                               : salidas::strFechaFirma(r.texto(A, "LOCALIDAD"), dia,
                                                        r.texto(A, "MES"), r.entero(A, "ANO")));
        });
        paso([&] { r.asignar(O, "DECTE_COLECT", p_booExistePresentador ? "X" : ""); });
        paso([&] { r.asignar(O, "INDIVIDUAL", p_booExistePresentador ? "" : "X"); });
        paso([&] { r.asignar(O, "DECTE_FIRMA", "X"); });

        if (p_booAdministracion) {
            paso([&] { return booCalcularBMP(declaracion, pdf347, imagenes); });
        }

        for (const char* objeto : {D, A, O}) paso([&] { r.imprimir(objeto, valores); });
        if (p_booAdministracion) {
            paso([&] {
                if (!clsGestorObjetos) throwError(err::kObjectRequired);
                clsGestorObjetos->booObtenerMAC_IMP(pdf347, "PDF347", valores);
            });
            paso([&] { presentador.imprimir("PRESENTADOR", valores); });
        }
        if (!booImprimir(p_ProcesadorImpresion, valores, "34701", tituloPagina)) paso.Fallar();

        if (p_booAdministracion) {
            bool conImagenes = false;
            paso([&] {
                if (!clsGestorObjetos) throwError(err::kObjectRequired);
                std::string primera;
                clsGestorObjetos->RecuperarValor("PDF347", "PDF_BMP_01", primera, pdf347);
                conImagenes = !primera.empty();
            });
            if (conImagenes && !booImprimir(p_ProcesadorImpresion, valores, "34702", tituloPagina))
                paso.Fallar();
            // Images beyond the record's places follow, in order, on further
            // barcode pages: each with the record's places holding the next
            // ones (those past the last image empty).
            const std::size_t lugares = conImagenes ? lugaresImagen(*pdf347, imagenes.size()) : 0;
            for (std::size_t desde = lugares; lugares > 0 && desde < imagenes.size();
                 desde += lugares) {
                bool lleno = false;
                paso([&] {
                    bool asignado = true;
                    for (std::size_t k = 0; k < lugares; ++k)
                        asignado &= clsGestorObjetos->AsignarValor(
                            "PDF347", strPropiedadImagen(int32_t(k) + 1),
                            desde + k < imagenes.size() ? imagenes[desde + k] : std::string(),
                            pdf347);
                    CollectionPtr textos = newCollection();
                    asignado &= clsGestorObjetos->booObtenerMAC_IMP(pdf347, "PDF347", textos);
                    for (const auto& e : *textos) valores->item(e.key) = e.value;
                    lleno = asignado;
                    return asignado;
                });
                if (!lleno || !booImprimir(p_ProcesadorImpresion, valores, "34702", tituloPagina))
                    paso.Fallar();
            }
        }
        // Every image made for the declaration goes once its page is
        // printed (or could not be), however many there are: they hold
        // the declaration's data.
        for (const std::string& imagen : imagenes) fs::removeFile(imagen);
    }
    return paso.booCorrecto();
}

bool clsPresentacion::booCalcularBMP(clsDeclaracion& p_Declaracion, const CollectionPtr& p_PDF347,
                                     std::vector<std::string>& p_colImagenes) {
    salidas::Pasos paso("Calcular BMP");
    std::unique_ptr<clsGeneradorBMP> generador;
    paso([&] { generador = std::make_unique<clsGeneradorBMP>(); });
    // The declaration's barcode data as a file of its own, for the images
    // and the copy, deleted once the images are made.
    std::string datos;
    struct Borrar {
        std::string& fichero;
        ~Borrar() { BorrarFicheroTemporal(fichero); }
    } borrar{datos};
    if (!p_Declaracion.strFicheroPDF().empty()) {
        const TramoFichero& tramo = p_Declaracion.tramoPDF();
        bool copiado = false;
        paso([&] {
            datos = strCrearFicheroTemporal("QKP");
            EscritorRegistros escritor;
            copiado = booAgregarFichero(p_Declaracion.strFicheroPDF(), tramo.desde, tramo.hasta,
                                        escritor, datos);
            copiado = escritor.booCerrar() && copiado;
        });
        if (!copiado) return false;
    }
    CopiarFicheroPDF(datos);
    if (!generador) return false;

    paso([&] {
        generador->booAjuste(false);
        generador->intAjusteA(8);
        generador->intAjusteB(58);
        generador->strFicheroDatos(datos);
    });
    int16_t resultado = 0;
    paso([&] { resultado = generador->booGenerarImagenes(); });
    // The component has said why in its own box.
    if (resultado == 0) return false;

    const int32_t numero = generador->intNumeroImagenes();
    // The record takes the first images; the barcode page prints the rest
    // in its places after them.
    std::size_t lugares = 0;
    paso([&] {
        if (!p_PDF347) throwError(err::kObjectRequired);
        lugares = lugaresImagen(*p_PDF347, std::size_t(std::max<int32_t>(numero, 0)));
    });
    for (int32_t i = 1; i <= numero; ++i) {
        paso([&] {
            const std::string imagen = generador->varFicheroImagen(i).toString();
            p_colImagenes.push_back(imagen);
            if (std::size_t(i) > lugares) return true;
            if (!clsGestorObjetos) throwError(err::kObjectRequired);
            // An image without its place in the record would be missing
            // from the barcode page: the set is incomplete.
            return clsGestorObjetos->AsignarValor("PDF347", strPropiedadImagen(i), imagen,
                                                  p_PDF347);
        });
    }
    return paso.booCorrecto();
}

void clsPresentacion::CopiarFicheroPDF(const std::string& p_strFichero) {
    // The copy holds a declarant's data in the clear: it is made readable
    // by its owner only (a new file of mode 0600 renamed over the old copy).
    quietly([&] {
        clsFicheroTmp copia(fs::programFolder());
        const std::string temporal = copia.strNombreFichero();
        if (!temporal.empty() && fs::copyFile(p_strFichero, temporal))
            copia.booMoverA(fs::programFolder() + "/QKAPDF.txt");
    });
}

}  // namespace orv
