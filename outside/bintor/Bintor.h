#pragma once
// Bintor, the print processor: prints pages from the print definitions
// (DEF_IMP.TXT, docs/print-definitions.md) and the values of each call.
//
// Documents: booIniciarDocumento opens one; pages go to the document opened
// last that is not yet ended, in call order, pages of several codes alike;
// FinalizarDocumento ends it. A finished document is a PDF file, kept in
// the documents folder (strCarpetaDocumentos, by default the folder
// IMPRESOS of the program folder) under a new name that
// strDocumentoFinalizado tells; when strImpresora names a CUPS destination
// the file is also sent to it as one job titled with the document's first
// page title. A document with no page gives no file. A document never
// ended is discarded when the processor is destroyed: nothing printed, no
// file left.
//
// Failures are reported through the call's result and a box of the
// processor's own, never by an exception.
//
// The three document members are virtual so that the outputs' tests can
// record the pages in place of printing them.
#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"

namespace orv {

namespace bintor {
struct Definitions;
struct Document;
class Figures;
}  // namespace bintor

class Bintor : public Object {
public:
    Bintor();
    ~Bintor() override;
    Bintor(const Bintor&) = delete;
    Bintor& operator=(const Bintor&) = delete;

    // The image drawn under every page ("" for none). An image that cannot
    // be read fails every page with one box.
    void strMarcaAgua(const std::string& p_strFichero);
    const std::string& strMarcaAgua() const { return strMarcaAgua_; }

    // Loads the print definitions, replacing those held. On a fault shows
    // a box (titled "Cargar Definición Impresos") naming the file, the line
    // and the fault, keeps the definitions held before and gives False.
    bool booCargarDefinicionImpresos(const std::string& p_strFichero);

    // The printer: a CUPS destination ("name" or "name/instance") gets every
    // finished document; any other name, or "", none.
    void strImpresora(const std::string& p_strImpresora) { strImpresora_ = p_strImpresora; }
    const std::string& strImpresora() const { return strImpresora_; }

    // The folder of the page images of the definitions.
    void strRutaImagenes(const std::string& p_strCarpeta) { strRutaImagenes_ = p_strCarpeta; }
    const std::string& strRutaImagenes() const { return strRutaImagenes_; }

    // Where finished documents are kept; "" (the default) for the folder
    // IMPRESOS of the program folder. Made when missing.
    void strCarpetaDocumentos(const std::string& p_strCarpeta) {
        strCarpetaDocumentos_ = p_strCarpeta;
    }
    std::string strCarpetaDocumentos() const;

    // Opens a new document. False, with a box, when no working file can be
    // made in the temporary folder.
    virtual bool booIniciarDocumento();

    // Prints the page of code `p_strCodigo` into the open document with the
    // values of `p_colValores` (texts keyed "K_" + output position), read
    // and with their image files, during the call. A page with a series of
    // images takes as many sheets as they need. False, with a box and
    // nothing added to the document, for an unknown page code, a value that
    // does not fit its field, an image that cannot be read, or no open
    // document.
    virtual bool booImprimirImpreso(const CollectionPtr& p_colValores,
                                    const std::string& p_strCodigo, const std::string& p_strTitulo);

    // Ends the document opened last: writes its PDF file and sends it to the
    // printer (see above); a failure shows a box. True when the document's
    // PDF file was kept (also for no document, or one without pages, which
    // give no file); False after the box when it could not be written, and
    // strDocumentoFinalizado is then "". A printer that refuses the job
    // shows its box; the PDF file stays the copy.
    virtual bool FinalizarDocumento();

    // The path of the PDF file of the last document finished with a file
    // ("" before, and after a FinalizarDocumento that wrote none).
    const std::string& strDocumentoFinalizado() const { return strDocumentoFinalizado_; }

private:
    std::unique_ptr<bintor::Definitions> definiciones_;
    std::vector<std::unique_ptr<bintor::Document>> documentos_;  // the last one is open
    std::string strMarcaAgua_, strImpresora_, strRutaImagenes_, strCarpetaDocumentos_;
    std::string strDocumentoFinalizado_;
    struct Watermark;
    std::unique_ptr<Watermark> marca_;
    std::unique_ptr<bintor::Figures> figuras_;  // the page images, read once
};

using BintorPtr = std::shared_ptr<Bintor>;

}  // namespace orv
