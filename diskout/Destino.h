#pragma once
// What the destination of the disk pieces means on this system: a folder.
// The one-letter and "X:" forms of a drive name no folder here, and the
// system's errors of a copy become the three texts of the disk output.
#include <string>
#include <vector>

namespace orv::destino {

// True for the forms that name a drive by its letter: one letter ("a"), or
// a letter and ":" alone or followed by a folder ("A:", "a:\DISCO",
// "B:/X"). Such a destination is never taken for a folder: its copy fails
// as a path that is not found, naming the value.
bool booLetraDeUnidad(const std::string& p_strUnidad);

// The message (group "MEN") that tells a system error of the copy:
//   "305" the medium is full: ENOSPC, EDQUOT;
//   "306" the medium is not ready or gone: ENXIO, ENODEV, EIO, ENOMEDIUM,
//         EROFS;
//   "307" the path is not found: ENOENT, ENOTDIR;
//   ""    any other error, which is told by strDescripcionFallo.
std::string strCodigoMensaje(int p_intErrorSistema);

// The description of an error without a message of its own: "Permiso
// denegado" for EACCES and EPERM, else the system's own text.
std::string strDescripcionFallo(int p_intErrorSistema);

// True when the destination folder lies on a removable medium (the disk
// prompts are shown then); never for the drive-letter forms.
bool booExtraible(const std::string& p_strUnidad);

// True for the name of a piece of the set `p_strBase`: the base name alone
// or followed by "." and three digits or more ("OP2003", "OP2003.001").
bool booNombrePieza(const std::string& p_strNombre, const std::string& p_strBase);

// Deletes every file of the folder named as a piece of the set
// `p_strBase` but those named in `p_Excepto`; a folder of such a name is
// left alone. 0, or the system's error number of a file that stays.
int BorrarPiezas(const std::string& p_strCarpeta, const std::string& p_strBase,
                 const std::vector<std::string>& p_Excepto = {});

}  // namespace orv::destino
