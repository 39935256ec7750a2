#pragma once
// clsGestor_XML: the electronic-filing file generator (library zelbin).
//
// The run creates one generator, sets strQKANET, lngMaxDeclaraciones and
// lngMaxTamano and loads the format file F_XML.TXT with booCargarFormato.
// The presentation then hands it one entry per declaration (first the
// presenter's, in a collective filing) with AddDeclaracion, and calls
// booGenerarFichero once. The generator writes the filing envelope from
// the format's sections and the entries, takes its MD5 digest, leaves a
// plain copy in strQKANET and compresses it into the electronic-filing
// file. The envelope, the digest, the archive and the limits:
// docs/filing-file.md.
//
// Files. The generator's working files (the accumulation file of the
// entries, the inner file the digest covers, the envelope) are temporary
// files of mode 0600, deleted at the latest when the generator is
// destroyed; the plain copy is written with mode 0600 as well. The filing
// file is complete or absent: it is written under a temporary name in its
// own folder and renamed into place only when complete and within the size
// limit; a file that a generation did not write is never deleted.
//
// Failures are shown in boxes (information icon, the failure's description,
// the operation's caption) and given as results; none throws.
//
// AddDeclaracion and booGenerarFichero are virtual so that the outputs'
// tests can record the entries in place of writing a file.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/collection.h"
#include "xmlfile/clsCampo_XML.h"

namespace orv {

class clsFicheroTmp;

class clsGestor_XML : public Object {
public:
    // Defaults below; makes the accumulation file (a failure to make it shows
    // nothing here: the first AddDeclaracion reports it).
    clsGestor_XML();
    ~clsGestor_XML() override;
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    // True: an element without a value is written empty without the box
    // "Elemento no tratado:".
    bool booDesarrollo = false;
    // The most entries that booGenerarFichero accepts.
    int32_t lngMaxDeclaraciones = 100;
    // The largest size in bytes of the electronic-filing file.
    int32_t lngMaxTamano = 10000;
    // The format section of each entry's data part. A name beginning "RP"
    // becomes "RP" once an entry has been written with it.
    std::string strNomRegistroP = "RP";
    // "E1" (too many entries) or "E2" (file too large) after a refusal;
    // never cleared.
    std::string strCodigoError;
    // Path of the plain copy of the envelope; QKANET.TXT in the program folder.
    std::string strQKANET;

    // Loads the format file into sections (added to those loaded before).
    // False when it cannot be read or a section name comes a second time;
    // the sections stored until then stay.
    bool booCargarFormato(const std::string& p_strNF);

    // Adds an entry: writes its DECLAR block (sections "RI" and the data
    // section, valued from `p_Datos`, keys "K_" + output position) to the
    // accumulation file, and keeps `p_colPDF`, the entry's record lines (a
    // reference: the collection must not change until booGenerarFichero).
    // `p_booPresentador` numbers the entries from 0 instead of 1. A failure
    // to write shows its box; the entry is still kept and booGenerarFichero
    // then fails.
    virtual void AddDeclaracion(const CollectionPtr& p_Datos, const CollectionPtr& p_colPDF,
                                bool p_booPresentador);

    // Writes the electronic-filing file at `p_strFichero`, section "R0"
    // valued from `p_colDatos`; `p_booPresentador` as for AddDeclaracion.
    // True when the complete file is in place. False when an entry could not
    // be written, a file of the generation could not be made, written or
    // read, the digest or the compression failed, or a limit was breached:
    // then strCodigoError is "E1" for more entries than lngMaxDeclaraciones
    // (the accumulation file is deleted), "E2" for a file larger than
    // lngMaxTamano (nothing is left under the filing name), and unchanged
    // for any other failure.
    virtual bool booGenerarFichero(const std::string& p_strFichero, const CollectionPtr& p_colDatos,
                                   bool p_booPresentador);

    // The clock of the built-in values FCREAC and HCREAC: local time unless
    // a caller (a test) gives another; an empty function restores it.
    using Reloj = std::function<std::tm()>;
    void ponerReloj(Reloj p_Reloj);

private:
    struct Seccion {
        std::string nombre;
        std::vector<clsCampo_XML> campos;
    };

    std::vector<Seccion> colFormatos_;        // the format store, in load order
    std::vector<CollectionPtr> colEntradas_;  // each entry's record lines
    std::unique_ptr<clsFicheroTmp> objAcumulacion_;
    std::string strAcumulacion_;  // path of the accumulation file
    bool booEntradaFallida_ = false;
    Reloj reloj_;

    // Format loading.
    bool booDescomponerRegistro(const std::string& p_strLinea, std::vector<std::string>& p_Campos,
                                char p_chrSeparador, int p_intCampos) const;
    void AgregarElementoFormato(std::vector<clsCampo_XML>& p_Seccion,
                                const std::vector<std::string>& p_Campos) const;
    void GuardarSeccion(Seccion&& p_Seccion);
    const Seccion* seccion(const std::string& p_strNombre) const;

    // Sections and lines.
    bool booGenerarSeccion(const std::string& p_strSeccion, const CollectionPtr& p_Datos,
                           std::vector<std::string>& p_Lineas, bool p_booCabecera,
                           const std::string& p_strResumen) const;
    std::string strValorElemento(const clsCampo_XML& p_Campo, const CollectionPtr& p_Datos,
                                 const std::string& p_strResumen) const;
    bool booObtenerDato(const CollectionPtr& p_Datos, int32_t p_lngContador,
                        std::string& p_strValor) const;
    std::string varFormarLineaXML(const std::string& p_strNombre, const std::string& p_strValor,
                                  const bool* p_booImprimible = nullptr,
                                  const bool* p_booTratable = nullptr) const;
    // Appends the whole section, tags and lines, to `p_strSalida`. A section
    // name beginning "RP" becomes "RP", in the caller's variable too.
    void EscribirSeccion(std::string& p_strSeccion, std::string& p_strSalida,
                         const CollectionPtr& p_Datos, bool p_booCabecera,
                         const std::string& p_strResumen = {}) const;

    // The envelope around the inner file, its copy and its archive.
    bool booCrearFichero(const std::string& p_strInterno, const std::string& p_strFichero);
    bool booPublicarArchivo(const std::string& p_strArchivo, clsFicheroTmp& p_Temporal,
                            const std::string& p_strFichero);
    std::tm ahora() const;
};

}  // namespace orv
