#pragma once
// General: the library's global object. It publishes every procedure of
// FuncionesBasicas and WinApiGetWinHandle to the library's clients; its
// members are static, so a client calls them without making an instance
// (General::strAddBS(p)). It holds no fields.
//
// Each member hands its arguments to the procedure of the same name
// (common/basicas/FuncionesBasicas.h tells what each does) and gives its
// result, with these differences: the optional arguments below have their
// defaults; Parar and strGetTempPath swallow any failure ("" for the
// latter); strSustituirString takes its count as a copy and gives "" when
// the count overflows; booBetween and booIsAppRunning are computed here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/variant.h"

namespace orv {

class General {
  public:
    static void Parar(int32_t p_lngMilliseconds);
    static std::string strGetTempPath();
    static Variant strGetShortFileName(const std::string& p_strFileName);
    static bool booStrVacio(const std::string& p_strString);
    static std::string strAddBS(const std::string& p_strPath);
    static std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                                        const std::string& p_strCarRelleno = "0");
    static std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                                        const std::string& p_strCarRelleno = "0");
    static std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                                        const std::string& p_strCarRelleno = " ");
    static double dblMax(double p_dblNumero1, double p_dblNumero2);
    static double dblMin(double p_dblNumero1, double p_dblNumero2);
    static Variant dblRound(double p_dblNumero, int16_t p_intDecimales = 0);
    static bool booExisteFile(const std::string& p_strFile);
    // The key names from element 0 (see FuncionesBasicas.h).
    static int16_t INI_intLeerSeccion(const std::string& p_strFichero,
                                      const std::string& p_strSeccion,
                                      std::vector<std::string>& p_strEntradas);
    static std::string INI_strLeerString(const std::string& p_strFichero,
                                         const std::string& p_strSeccion,
                                         const std::string& p_strEntrada,
                                         const std::string& p_strDefecto);
    static int16_t INI_intEscribirString(const std::string& p_strFichero,
                                         const std::string& p_strSeccion,
                                         const std::string& p_strEntrada,
                                         const std::string& p_strValor);
    // The fields from element 0 (see FuncionesBasicas.h).
    static int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                              std::vector<std::string>& p_strDestino);
    static std::string strGetWindowsDirectory();
    static std::string strGetSystemDirectory();
    static int32_t lngBorrarColeccion(CollectionPtr& p_col);
    static int32_t lngClearColeccion(CollectionPtr& p_col);
    static std::string strOemToAnsi(const std::string& p_strOEM);
    static std::string strAnsiToOem(const std::string& p_strANSI);
    static std::string strGetComputerName();
    // True when the process (the identifier that starting a program gives)
    // has a main window; never here, as no window is found.
    static bool booIsAppRunning(int32_t p_hInstanceShell);
    static int32_t lngGetWinHandle(int32_t p_hInstanceShell);
    // The caller's count is not changed. "" when the count overflows (an
    // unlimited replacement that keeps finding its own insertion, or more
    // than 32,767 searches).
    static std::string strSustituirString(const std::string& p_strDonde,
                                          const std::string& p_strOrigen,
                                          const std::string& p_strDestino,
                                          bool p_booCaseSensitive = true, int16_t p_intVeces = 1);
    // True when p_intInicio <= p_intValor <= p_intFinal.
    static bool booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal);
};

}  // namespace orv
