#pragma once
// clsFicheroUnico: opens and holds the first free file of a numbered series
// in a folder. A name of the series is the prefix, the number filled with
// zeros on the left to intLongitud() - length of the prefix digits, and
// the extension: LOG001.txt. A number is free when its file can be taken
// for writing with an exclusive lock; while an instance holds its file,
// every other instance and process finds that number busy and takes the
// next. Only regular files are taken: a symbolic link, a folder or another
// special file at a name makes that number busy (a link is never followed,
// so no other file is ever emptied through it). The file is emptied when
// taken, and closed and deleted when the instance is released.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/fs.h"
#include "platform/variant.h"

namespace orv {

class clsFicheroUnico : public Object {
public:
    clsFicheroUnico() = default;
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;
    // Runs booBorrar.
    ~clsFicheroUnico() override;

    std::string strPrefijo() const { return strPrefijo_; }
    void strPrefijo(const std::string& p_strPrefijo) { strPrefijo_ = p_strPrefijo; }
    // The width of prefix and number together (the extension not counted).
    int16_t intLongitud() const { return intLongitud_; }
    void intLongitud(int16_t p_intLongitud) { intLongitud_ = p_intLongitud; }
    bool booAbierto() const { return file_.isOpen(); }
    // The extension with its leading dot, or "". A blank text or "." is
    // ignored; "txt" is stored as ".txt", ".txt" as it is; a text with a
    // leading dot and another dot (".a.b") is ignored, while "a.b" gives
    // ".a.b".
    void strFileExt(const std::string& p_strFileExt);
    std::string strFileExt() const { return strFileExt_; }
    // The folder: a blank text is ignored; otherwise the text without blanks
    // at both ends and with a "/" at its end. The letter case is kept.
    void strPath(const std::string& p_strPath);
    std::string strPath() const { return strPath_; }
    // Name (prefix, number, extension) and number text of the file opened
    // last; kept after it is closed or deleted.
    std::string strFileName() const { return strFileName_; }
    std::string strCodigo() const { return strCodigo_; }

    // Opens the first free file from the start number upwards and gives its
    // full path, holding it open. Each argument given is applied through its
    // setter and stays for later calls. "" when a file is open already (it
    // stays open), when the folder is blank, missing or not a folder, when
    // the width leaves no digit for the number, when every number up to the
    // highest (all nines) is busy, or when the folder takes no new file. The
    // first attempt uses the start number even above the highest.
    std::string strCrear(const std::optional<std::string>& p_strPath = std::nullopt,
                         const std::optional<std::string>& p_strPrefijo = std::nullopt,
                         std::optional<int16_t> p_intLongitud = std::nullopt,
                         const std::optional<std::string>& p_strFileExt = std::nullopt,
                         int32_t p_intCodigoInicio = 0);
    // Closes the open file (it stays on disk). True when a file was open.
    bool booCerrar();
    // Closes and deletes the file opened last. The file is deleted only
    // while this instance holds it or can take it again, so a file that
    // another holder took meanwhile is left alone; and only once, since a
    // file of that name made later belongs to someone else. True when it
    // was deleted.
    bool booBorrar();

private:
    std::string strPrefijo_, strFileExt_, strPath_, strFileName_, strCodigo_;
    int16_t intLongitud_ = 0;
    std::string lastPath_;  // full path of the file opened last
    fs::ExclusiveFile file_;
};

}  // namespace orv
