// The error file's folder as the start-up finds it: a folder that takes no
// new file is told as such, not as a file that could not be deleted.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "anfitrion.h"

namespace orv::test {
namespace {

namespace stdfs = std::filesystem;

// A read-only file system at a folder of its own, while the object lives;
// not mounted where the test may not mount one.
class CarpetaSoloLectura {
public:
    explicit CarpetaSoloLectura(const std::string& carpeta) : carpeta_(carpeta) {
        stdfs::create_directories(carpeta_);
        montada_ = ::mount("orvalde", carpeta_.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
    }
    ~CarpetaSoloLectura() {
        if (montada_) ::umount(carpeta_.c_str());
    }
    bool montada() const { return montada_; }

private:
    std::string carpeta_;
    bool montada_ = false;
};

TEST(FicheroErrores, AFolderThatTakesNoNewFileIsToldAsOneNotAsAFileNotDeleted) {
    Anfitrion a;
    a.ejemplo("valid");
    // A "folder" that is a file takes no file in it either.
    { std::ofstream(a.trabajo.file("FICHERO")) << "x"; }
    CarpetaSoloLectura soloLectura(a.trabajo.file("SOLO_LECTURA"));
    struct Caso {
        const char* nombre;
        std::string fichero;
        bool probado;
    } casos[] = {
        {"read-only file system", a.trabajo.file("SOLO_LECTURA/ERRORES.TXT"),
         soloLectura.montada()},
        {"a file in place of the folder", a.trabajo.file("FICHERO/ERRORES.TXT"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (!c.probado) {
            std::printf("no read-only file system can be mounted here: %s not tried\n", c.nombre);
            continue;
        }
        a.parametros(Datos().ejemplo(), {"F_ERRORES=" + c.fichero});
        Resultado r = a.ejecutar();
        EXPECT_EQ(r.estado, 2) << r.errores;
        EXPECT_NE(r.errores.find("Fichero de Errores"), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find("No se puede crear el fichero de errores '" + c.fichero +
                                 "' en su carpeta"),
                  std::string::npos)
            << r.errores;
        EXPECT_EQ(r.errores.find("borrar"), std::string::npos) << r.errores;
        EXPECT_FALSE(stdfs::exists(a.programa.carpeta() + "/QKAERR.TXT"));
    }
}

}  // namespace
}  // namespace orv::test
