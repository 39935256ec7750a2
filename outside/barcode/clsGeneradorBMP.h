#pragma once
// clsGeneradorBMP, the barcode images of a declaration: reads its
// barcode-data file (one record a line, code page 850, lines ending CR LF)
// and writes its records as PDF417 symbols, one PNG file a symbol (grey,
// one bit a pixel), in the temporary folder (names beginning "QKB", mode
// 0600). The format of the
// symbols is docs/print-definitions.md, "Barcode images"; in short:
//
// - every symbol holds whole records, each followed by CR LF, in file
//   order; the symbols read in order and put end to end give every record
//   of the file back, byte for byte (nothing is converted: the symbol's
//   bytes are the file's);
// - intAjusteA is the number of data columns of every symbol (1 to 30) and
//   intAjusteB its number of rows (3 to 90): the program passes 8 and 58;
// - booAjuste False gives every symbol exactly intAjusteB rows, so that all
//   symbols of a declaration have one size; True lets each symbol take only
//   the rows its records need.
//
// The images belong to the caller, who deletes them: releasing the
// component deletes none. No member throws; booGenerarImagenes reports its
// failures in its own box.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/variant.h"

namespace orv {

class clsGeneradorBMP : public Object {
public:
    void booAjuste(bool p_booAjuste) { booAjuste_ = p_booAjuste; }
    bool booAjuste() const { return booAjuste_; }
    void intAjusteA(const int16_t& p_intColumnas) { intAjusteA_ = p_intColumnas; }
    int16_t intAjusteA() const { return intAjusteA_; }
    void intAjusteB(const int16_t& p_intFilas) { intAjusteB_ = p_intFilas; }
    int16_t intAjusteB() const { return intAjusteB_; }
    void strFicheroDatos(const std::string& p_strFichero) { strFicheroDatos_ = p_strFichero; }
    const std::string& strFicheroDatos() const { return strFicheroDatos_; }

    // Makes the images of strFicheroDatos, replacing the list of a former
    // call (whose files stay the caller's). -1 (True) when every record of
    // the file is in a symbol; 0 on a failure (the file cannot be read or
    // holds no record, a setting is out of range, a record does not fit an
    // empty symbol, an image cannot be written), after a box titled
    // "Generar Imágenes" that says why; the images of the failed call are
    // deleted and the list is empty.
    int16_t booGenerarImagenes();

    // The number of images the last call made, counted in 32 bits like the
    // other counters: a declaration of many parties needs more than 32,767.
    int32_t intNumeroImagenes() const { return static_cast<int32_t>(imagenes_.size()); }

    // The full path of image p_intImagen (1 to intNumeroImagenes), as a
    // text; Empty for another number.
    Variant varFicheroImagen(const int32_t& p_intImagen) const;

private:
    bool booAjuste_ = false;
    int16_t intAjusteA_ = 8;
    int16_t intAjusteB_ = 58;
    std::string strFicheroDatos_;
    std::vector<std::string> imagenes_;
};

}  // namespace orv
