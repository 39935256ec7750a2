/*
 * Turns pages of values into PDF files and, when a printer is set, print jobs. Open documents form
 * a stack: starting one pushes it, printing draws into the top one, and finishing pops it, copies
 * its working file to the documents folder and then sends that copy to the printer. Printing needs
 * definitions loaded and a document started beforehand. Errors are thrown inside the lambdas given
 * to guard, whose result tells the member whether the work succeeded.
 */
#include "outside/bintor/Bintor.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include "outside/bintor/definitions.h"
#include "outside/bintor/images.h"
#include "outside/bintor/print_job.h"
#include "outside/bintor/render.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv {

using namespace orv::literals;

namespace bintor {

// A document being printed: its PDF is written page by page to a working
// file of the temporary folder, which goes with the document.
struct Document {
    std::string workFile;
    cairo_surface_t* surface = nullptr;
    std::string title;  // of the first page
    int sheets = 0;

    // The surface goes first because cairo still writes the end of the PDF when it is destroyed
    // unfinished. Both tests matter for a document abandoned halfway through its creation.
    ~Document() {
        if (surface) cairo_surface_destroy(surface);
        if (!workFile.empty()) fs::removeFile(workFile);
    }
};

namespace {

// Definitions are in millimetres and cairo's PDF surfaces in points, 72 to the inch of 25.4 mm, so
// 210 mm becomes about 595.28 points.
constexpr double kPt = 72.0 / 25.4;
constexpr double kA4Width = 210 * kPt, kA4Height = 297 * kPt;
constexpr int kMaxNames = 9999;

// A cairo surface keeps its first error, so one check after a run of calls also reports a failure
// in an earlier one.
void check(cairo_surface_t* s, const char* what) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        throwError(err::kIo,
                   std::string(what) + ": " + cairo_status_to_string(cairo_surface_status(s)));
}

// "347-YYYYMMDD-HHMMSS-N.pdf", created new (never replacing a file) in
// `folder`; the finished document is copied into it.
std::string keep(const std::string& workFile, const std::string& folder) {
    if (!fs::isDirectory(folder) && !fs::createDirectory(folder))
        throwError(err::kPathNotFound, "No se puede crear la carpeta de documentos "_a + folder);
    std::ifstream in(fs::native(workFile), std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without the end-of-file bit, and is
    // caught here.
    if (!in.good() && !in.eof())
        throwError(err::kIo, "No se puede leer el documento "_a + workFile);

    // The time is taken once, so the names tried below differ only in their number.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // O_EXCL makes the open fail when the name is taken: if the name ending in "-1.pdf" exists,
    // the next try ends in "-2.pdf".
    for (int n = 1; n <= kMaxNames; ++n) {
        const std::string path =
            fs::withSlash(folder) + "347-" + stamp + "-" + std::to_string(n) + ".pdf";
        // A new file, readable by its owner alone like every file that holds
        // the declarations; never written through a link at its name.
        const int fd = ::open(fs::native(path).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
        if (!out) {
            if (fd >= 0) ::close(fd);
            // Only a taken name is worth another number. Any other cause, such as a folder without
            // write permission, would repeat for every number, so the loop ends and the error
            // below is thrown.
            if (fs::exists(path)) continue;
            break;
        }
        const bool written = std::fwrite(pdf.data(), 1, pdf.size(), out) == pdf.size();
        // fclose writes out what is still buffered, so a full disk may show only in its result. It
        // is called before `written` is looked at, so the file is closed after a short write too.
        if (std::fclose(out) == 0 && written) return path;
        // A partly written PDF must not stay in the folder as if it were a finished document.
        fs::removeFile(path);
        throwError(err::kIo, "No se puede escribir el documento "_a + path);
    }
    throwError(err::kIo, "No se puede crear el documento en la carpeta "_a + folder);
}

}  // namespace
}  // namespace bintor

// A null marca_ means the image has not been tried yet; a marca_ with a null image means it was
// tried and failed.
struct Bintor::Watermark {
    std::string path;
    bintor::Surface image;  // null when it could not be read
};

Bintor::Bintor() : figuras_(std::make_unique<bintor::Figures>()) {}
// Defined here because the header only declares the types its unique_ptr members own, and deleting
// them needs the full definitions.
Bintor::~Bintor() = default;

// Dropping marca_ makes the next page read the image again, even when the same path is set, and so
// also clears an earlier failure.
void Bintor::strMarcaAgua(const std::string& p_strFichero) {
    strMarcaAgua_ = p_strFichero;
    marca_.reset();
}

std::string Bintor::strCarpetaDocumentos() const {
    return strCarpetaDocumentos_.empty() ? fs::programFolder() + "/IMPRESOS"
                                         : strCarpetaDocumentos_;
}

bool Bintor::booCargarDefinicionImpresos(const std::string& p_strFichero) {
    return guard("Cargar Definición Impresos"_a, [&] {
        // The assignment happens only after load returns, so a fault in the file leaves the former
        // definitions in place.
        definiciones_ = std::make_unique<bintor::Definitions>(bintor::load(p_strFichero));
        return true;
    });
}

bool Bintor::booIniciarDocumento() {
    return guard("Iniciar Documento", [&] {
        auto doc = std::make_unique<bintor::Document>();
        // From here the document owns the file, so an error further down removes it again.
        doc->workFile = fs::makeTempFile(fs::tempFolder(), "QKI");
        if (doc->workFile.empty())
            throwError(err::kIo, "No se puede crear el documento en la carpeta temporal "_a +
                                     fs::tempFolder());
        doc->surface = cairo_pdf_surface_create(fs::native(doc->workFile).c_str(), bintor::kA4Width,
                                                bintor::kA4Height);
        // cairo returns a surface in an error state rather than null, so the status has to be
        // asked for. The A4 size is only a start: each sheet sets its own.
        bintor::check(doc->surface, "No se puede crear el documento");
        documentos_.push_back(std::move(doc));
        return true;
    });
}

// Checks the setup, prepares the whole page and only then draws its sheets into the document on
// top of the stack.
bool Bintor::booImprimirImpreso(const CollectionPtr& p_colValores, const std::string& p_strCodigo,
                                const std::string& p_strTitulo) {
    // A watermark that could not be read fails every page, with one box.
    if (marca_ && !strMarcaAgua_.empty() && !marca_->image) return false;
    return guard("Imprimir Impreso", [&] {
        if (!definiciones_)
            throwError(err::kInvalidCall, "No hay definiciones de impresos cargadas");
        const bintor::Page* page = definiciones_->find(p_strCodigo);
        if (!page)
            throwError(err::kInvalidCall, "El impreso \"" + p_strCodigo + "\" no está definido"_a);
        if (documentos_.empty())
            throwError(err::kInvalidCall, "No hay ningún documento iniciado"_a);
        if (!p_colValores) throwError(err::kObjectRequired);
        if (!strMarcaAgua_.empty() && !marca_) {
            // marca_ is set before the image is loaded, so that a load that throws leaves it
            // without an image and the test at the top stops later pages without another box.
            marca_ = std::make_unique<Watermark>();
            marca_->path = strMarcaAgua_;
            marca_->image = bintor::loadImage(strMarcaAgua_);
        }
        // Built before the document is touched, so an error thrown while preparing adds no sheet.
        const bintor::PreparedPage prepared(*page, *p_colValores, strRutaImagenes_, *figuras_);

        bintor::Document& doc = *documentos_.back();
        for (int sheet = 1; sheet <= prepared.sheets(); ++sheet) {
            // cairo wants the size set before anything is drawn on the page, so documents can mix
            // sheets of different sizes.
            cairo_pdf_surface_set_size(doc.surface, page->width * bintor::kPt,
                                       page->height * bintor::kPt);
            cairo_t* cr = cairo_create(doc.surface);
            // The sheet's images go once it is shown.
            const std::vector<bintor::Surface> images =
                prepared.draw(cr, sheet, marca_ ? marca_->image.get() : nullptr);
            // A context in an error state drew nothing after its fault: the
            // page lacks content and has not been printed.
            const cairo_status_t estado = cairo_status(cr);
            // The context is released by hand, so the error found above is thrown only after
            // cairo_destroy.
            cairo_show_page(cr);
            cairo_destroy(cr);
            ++doc.sheets;
            if (estado != CAIRO_STATUS_SUCCESS)
                throwError(err::kIo, "No se ha podido dibujar el impreso \"" + p_strCodigo +
                                         "\": " + cairo_status_to_string(estado));
        }
        // The first title that is not empty wins: pages titled "", "A" and "B" give "A". It also
        // names the print job.
        if (doc.title.empty() && !p_strTitulo.empty()) {
            doc.title = p_strTitulo;
            cairo_pdf_surface_set_metadata(doc.surface, CAIRO_PDF_METADATA_TITLE,
                                           text::toUtf8(p_strTitulo).c_str());
        }
        bintor::check(doc.surface, "No se puede escribir el documento");
        return true;
    });
}

bool Bintor::FinalizarDocumento() {
    // Cleared first, so that a failure or an empty document does not leave the path of an earlier
    // one.
    strDocumentoFinalizado_.clear();
    if (documentos_.empty()) return true;
    // Taken off the stack before any work, so the document is ended even when saving fails; its
    // working file is deleted when `doc` goes out of scope.
    std::unique_ptr<bintor::Document> doc = std::move(documentos_.back());
    documentos_.pop_back();
    if (doc->sheets == 0) return true;  // nothing printed: no file, no job
    const bool guardado = guard("Finalizar Documento", [&] {
        // Finishing writes the last parts of the PDF to the working file, so it must come before
        // keep reads that file.
        cairo_surface_finish(doc->surface);
        bintor::check(doc->surface, "No se puede terminar el documento");
        strDocumentoFinalizado_ = bintor::keep(doc->workFile, strCarpetaDocumentos());
    });
    if (!guardado) return false;
    // A second guard, whose result is ignored: a printing failure shows its box, but the PDF is
    // already kept and the call still gives True.
    guard("Finalizar Documento", [&] {
        const std::string destino = bintor::destinationOf(strImpresora_);
        if (!destino.empty())
            bintor::sendToPrinter(destino, strDocumentoFinalizado_,
                                  doc->title.empty() ? "Modelo 347" : doc->title);
    });
    return true;
}

}  // namespace orv
