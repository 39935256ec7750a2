/*
 * Turns the lines of a data file into barcode images, written as PNG files in the temporary
 * folder, and gives out their paths by number. The records are packed into as many symbols as they
 * need, one file each. The list of paths is replaced only once all the files are written, so
 * varFicheroImagen finds either the complete set of the last run or nothing.
 */
#include "outside/barcode/clsGeneradorBMP.h"

#include "outside/barcode/pdf417.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textfile.h"

namespace orv {

using namespace orv::literals;

// Returns -1 for success and 0 for failure. The list is emptied first, so a failed run does not
// leave the previous images on offer.
int16_t clsGeneradorBMP::booGenerarImagenes() {
    imagenes_.clear();
    // Declared outside the guarded block so that the files made before a failure can still be
    // removed.
    std::vector<std::string> hechas;
    const bool ok = guard("Generar Imágenes"_a, [&] {
        const std::vector<std::string> registros = textfile::readLines(strFicheroDatos_);
        if (registros.empty())
            throwError(err::kInvalidCall,
                       "El fichero de datos "_a + strFicheroDatos_ + " no tiene ningún registro"_a);
        const barcode::Shape forma{intAjusteA_, intAjusteB_, booAjuste_};
        const std::vector<std::string> simbolos = barcode::pack(registros, forma);
        // Images are numbered with an int32_t, so a larger count could not be addressed.
        if (simbolos.size() > static_cast<std::size_t>(INT32_MAX))
            throwError(err::kOverflow, "Los registros necesitan más de 2147483647 imágenes"_a);
        for (const std::string& contenido : simbolos) {
            const std::string ruta = fs::makeTempFile(fs::tempFolder(), "QKB");
            if (ruta.empty())
                throwError(err::kIo, "No se puede crear una imagen en la carpeta temporal "_a +
                                         fs::tempFolder());
            // Noted before the image is written, so that a failed writePng has its file removed
            // too.
            hechas.push_back(ruta);
            barcode::writePng(contenido, forma, ruta);
        }
    });
    if (!ok) {
        for (const std::string& ruta : hechas) fs::removeFile(ruta);
        return 0;
    }
    imagenes_ = std::move(hechas);
    return -1;
}

Variant clsGeneradorBMP::varFicheroImagen(const int32_t& p_intImagen) const {
    // Numbers run from 1: with three images, 3 reads index 2, while 0 and 4 give an empty Variant.
    if (p_intImagen < 1 || p_intImagen > intNumeroImagenes()) return {};
    return Variant(imagenes_[static_cast<std::size_t>(p_intImagen) - 1]);
}

}  // namespace orv
