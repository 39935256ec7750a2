// The filing values of one entry: the INTERNET record of the filing filled
// from the presenter's or a declarant's value records.
#include "fields/clsLstDescrip.h"
#include "model/clsPresentacion.h"
#include "outputs/Registros.h"
#include "platform/error.h"
#include "platform/text.h"

namespace orv {

namespace {

// A number with at least five digits, zeros on the left ("00123").
std::string strCincoCifras(int32_t p_lngNumero) {
    // Widened to 64 bits before the sign is changed, because the lowest int32_t, -2147483648, has
    // no positive counterpart in 32 bits.
    std::string cifras = std::to_string(p_lngNumero < 0 ? -static_cast<int64_t>(p_lngNumero)
                                                        : static_cast<int64_t>(p_lngNumero));
    // The size test must stay: 5 minus a larger size would wrap round to a huge unsigned count.
    // The sign is added after the padding, so -12 gives "-00012".
    if (cifras.size() < 5) cifras.insert(0, 5 - cifras.size(), '0');
    return p_lngNumero < 0 ? "-" + cifras : cifras;
}

}  // namespace

// Works in two phases: the values of the party are first read into local texts, then written to
// the INTERNET record in colInternet. Each read and write is a step of its own, so one that throws
// marks the result False and the rest still run.
bool clsPresentacion::booAsignarDatosInternet(bool p_booPresentador,
                                              const CollectionPtr& p_colValores) {
    salidas::Pasos paso("");
    const salidas::Registros parte(clsGestorObjetos, p_colValores);
    const salidas::Registros internet(clsGestorObjetos, colInternet);
    const char* principal = p_booPresentador ? "PRESENTADOR" : "DECLARANTE";
    const char* adicional = p_booPresentador ? "PRESENTADOR_AUX" : "DECLARANTE_AUX";
    // The address of the presenter is in its main record, the declarant's
    // in its additional one.
    const char* domicilio = p_booPresentador ? principal : adicional;
    const int32_t n = colDeclaraciones.count();

    // Declared outside the steps so that a read that throws leaves its text empty and the writes
    // further down still have a value to store.
    std::string nif, nombre, siglas, via, escalera, letra, piso, mano, municipio, contacto, correo,
        representante, cargo;
    std::string numero, postal, provincia;
    paso([&] { nif = parte.texto(principal, p_booPresentador ? "NIF_PRE" : "NIF_DECTE"); });
    paso([&] { nombre = parte.texto(principal, "NOM"); });
    paso([&] { siglas = parte.texto(domicilio, "SIGLAS"); });
    paso([&] { via = parte.texto(domicilio, "VIA"); });
    // The presenter's street number is read as a number and the declarant's as text; in both cases
    // a zero means no number and becomes an empty text.
    if (p_booPresentador) {
        paso([&] {
            const int32_t num = parte.entero(principal, "NUM");
            numero = num == 0 ? "" : std::to_string(num);
        });
    } else {
        paso([&] {
            const std::string num = parte.texto(adicional, "NUM");
            numero = num == "0" ? "" : text::trim(num);
        });
    }
    paso([&] { escalera = parte.texto(domicilio, "ESC"); });
    paso([&] { letra = parte.texto(adicional, p_booPresentador ? "LETRA" : "LET"); });
    paso([&] { piso = parte.texto(domicilio, "PISO"); });
    paso([&] { mano = parte.texto(domicilio, "MANO"); });
    paso([&] { municipio = parte.texto(domicilio, "MUNICIPIO"); });
    if (p_booPresentador) {
        paso([&] {
            const int32_t cp = parte.entero(principal, "COD_POS");
            // The number has lost its leading zeros, so they are put back: 8001 gives "08001".
            postal = cp == 0 ? "" : strCincoCifras(cp);
        });
        paso([&] {
            const int32_t codigo = parte.entero(principal, "COD_PRO");
            // Code 0 ends the step without an error and leaves the province empty.
            if (codigo == 0) return;
            if (!clsProvincias) throwError(err::kObjectRequired);
            clsProvincias->booObtenerDescripcion(codigo, provincia);
        });
    } else {
        paso([&] {
            // The declarant's postal code is already text and comes from a third record,
            // DECLARANTE_OT, so it gets no padding here.
            const std::string cp = parte.texto("DECLARANTE_OT", "COD_POS");
            postal = cp == "0" ? "" : cp;
        });
        paso([&] {
            // A province code that is neither empty nor a number fails.
            const std::string codigo = parte.texto(adicional, "COD_PRO");
            // The code only decides whether there is a province; the name itself is taken from the
            // declarant's record, not from clsProvincias. The empty test comes first so that no
            // conversion is tried on an empty code.
            if (!codigo.empty() && Variant(codigo).toInt32() != 0)
                provincia = parte.texto(adicional, "NOM_PRO");
        });
    }
    paso([&] { contacto = parte.texto(principal, "NOM_CON"); });
    int32_t telefono = 0;
    paso([&] { telefono = parte.entero(principal, "TFNO_CON"); });
    paso([&] { correo = parte.texto(adicional, "E_MAIL"); });
    paso([&] { representante = parte.texto(adicional, "NOM_REP"); });
    // Without a representative the filer signs in its own position.
    const bool sinRepresentante = text::trim(representante).empty();
    paso([&] {
        cargo =
            parte.texto(adicional, sinRepresentante ? (p_booPresentador ? "CARGO_PRE" : "CARGO_DEC")
                                                    : "CARGO_REP");
    });
    // Chosen by the same test as the position above, so that the name and the position belong to
    // the same signer.
    const std::string firmante = sinRepresentante ? nombre : representante;

    std::string elementos;
    // Blank parts leave no gap: staircase "2", floor blank and hand "B" give "2 B". When the last
    // part is blank a trailing blank remains, which the trim at the write of XML_ELEMS removes.
    if (!text::trim(escalera).empty()) elementos = text::trim(escalera) + " ";
    if (!text::trim(piso).empty()) elementos += text::trim(piso) + " ";
    if (!text::trim(mano).empty()) elementos += text::trim(mano);
    const std::string tfno = telefono == 0 ? "" : strCincoCifras(telefono);

    // The result of asignar is dropped, so a write that gives False does not fail the step; only
    // an exception does.
    auto escribir = [&](const char* propiedad, const Variant& valor) {
        paso([&] { internet.asignar("INTERNET", propiedad, valor); });
    };
    escribir("XML_NIF", text::trim(nif));
    escribir("XML_DIS", "");
    escribir("XML_NOM", text::trim(nombre));
    escribir("XML_VIA", text::trim(siglas) + " " + text::trim(via));
    escribir("XML_NUMERO", text::trim(numero) + text::trim(letra));
    escribir("XML_ELEMS", text::trim(elementos));
    escribir("XML_MUNI", text::trim(municipio));
    escribir("XML_CP", text::trim(postal));
    escribir("XML_PROV", text::trim(provincia));
    escribir("XML_NOM_CON", text::trim(contacto));
    escribir("XML_EMAIL_CON", text::trim(correo));
    escribir("XML_TFNO_CON", text::trim(tfno));
    escribir("XML_FIRMA", firmante);
    escribir("XML_CARGO", cargo);

    int32_t declarados = 0;
    if (p_booPresentador) {
        escribir("XML_PRESIND", "");
        escribir("XML_PRESPRESENT", "X");
        escribir("XML_PRESRET", "");
        // Writes XML_TELEFONO itself. Its result is not used, so a failure there does not change
        // what this method returns.
        booCalcularTelefono(p_colValores, true);
        paso([&] {
            if (!objPresentador) throwError(err::kObjectRequired);
            // The total is read from objPresentador, not from the p_colValores passed in.
            declarados = salidas::Registros(clsGestorObjetos, objPresentador->colValores)
                             .entero("PRESENTADOR", "TOT_DECDOS");
        });
        escribir("XML_NUM005", n);
        escribir("XML_NUM006", declarados);
        escribir("XML_MARCAD", "");
        escribir("XML_MARCAP", "X");
    } else {
        escribir("XML_PRESPRESENT", "");
        // One declaration sets XML_PRESIND and two or more set XML_PRESRET, so exactly one of the
        // two gets the "X".
        escribir("XML_PRESIND", n > 1 ? "" : "X");
        escribir("XML_PRESRET", n > 1 ? "X" : "");
        std::string complementaria, sustitutiva;
        paso([&] { complementaria = parte.texto(principal, "COMPLEMENTARIA"); });
        paso([&] { sustitutiva = parte.texto(principal, "SUSTITUTIVA"); });
        // A mark counts only when the other one is blank; the marks are not
        // trimmed, so one with a leading blank is not recognised.
        std::string marcaC = " ", marcaS = " ";
        // "C" with an empty second mark sets only marcaC; "C" together with "S" sets neither, and
        // both are written as one blank.
        if (salidas::booMarca(complementaria, 'C') && text::trim(sustitutiva).empty())
            marcaC = "X";
        else if (salidas::booMarca(sustitutiva, 'S') && text::trim(complementaria).empty())
            marcaS = "X";
        escribir("XML_COMPLEMENTARIA", marcaC);
        escribir("XML_SUSTITUTIVA", marcaS);
        booCalcularTelefono(p_colValores, false);
        paso([&] { declarados = parte.entero(principal, "TOT_DECDOS"); });
        escribir("XML_NUM001", declarados);
        // The read is made inside the step: as an argument of escribir it would run before the
        // step began, and its exception would leave the method. The same holds for the two steps
        // that follow.
        paso([&] {
            internet.asignar("INTERNET", "XML_PART002", parte.importe(principal, "TOT_IMP_OP_DEC"));
        });
        paso([&] {
            internet.asignar("INTERNET", "XML_NUM003", parte.entero(principal, "NUM_INMU"));
        });
        paso([&] {
            internet.asignar("INTERNET", "XML_PART004", parte.importe(principal, "TOT_IMP_OP_ARR"));
        });
        escribir("XML_NUM005", int32_t{0});
        escribir("XML_NUM006", int32_t{0});
        escribir("XML_MARCAD", "X");
        escribir("XML_MARCAP", "");
    }
    escribir("XML_TOTAL_DECTES", n);
    // Set by either branch above; it stays 0 when that read failed.
    escribir("XML_TOTAL_DECDOS", declarados);
    return paso.booCorrecto();
}

// Stores the filer's telephone in XML_TELEFONO when the filer is also the contact, and an empty
// text otherwise, so a number from an earlier entry does not remain.
bool clsPresentacion::booCalcularTelefono(const CollectionPtr& p_colValores,
                                          bool p_booPresentador) {
    const std::string objeto = p_booPresentador ? "PRESENTADOR" : "DECLARANTE";
    // Silent: a failing statement is skipped.
    std::string telefono;
    // Stays false when the lookup below throws, and the empty text is then written.
    bool contacto = false;
    bool correcto = quietly([&] {
        contacto =
            booEsPersonaContacto(p_colValores->item(objeto).as<Collection>(), objeto, telefono);
    });
    // The &= runs the write even after a failed lookup, which && would skip.
    correcto &= quietly([&] {
        salidas::Registros(clsGestorObjetos, colInternet)
            .asignar("INTERNET", "XML_TELEFONO", contacto ? telefono : std::string());
    });
    return correcto;
}

// Sets p_strTelefono only when the names match; otherwise the caller's text is untouched. Failures
// are swallowed here and give False, so the caller cannot tell them from a contact who is someone
// else.
bool clsPresentacion::booEsPersonaContacto(const CollectionPtr& p_Registro,
                                           const std::string& p_strObjeto,
                                           std::string& p_strTelefono) {
    // The contact's telephone is the filer's when the contact is the filer.
    bool persona = false;
    quietly([&] {
        if (!clsGestorObjetos || !p_Registro) throwError(err::kObjectRequired);
        std::string nombre, contacto;
        clsGestorObjetos->RecuperarValor(p_strObjeto, "NOM", nombre, p_Registro);
        clsGestorObjetos->RecuperarValor(p_strObjeto, "NOM_CON", contacto, p_Registro);
        // Case and outer blanks do not count: "Taller " equals "TALLER". Two blank names are equal
        // as well.
        if (text::upper(text::trim(nombre)) != text::upper(text::trim(contacto))) return;
        int32_t telefono = 0;
        clsGestorObjetos->RecuperarValor(p_strObjeto, "TFNO_CON", telefono, p_Registro);
        // A telephone of 0 gives an empty text, yet the result is still True, because it tells
        // only that the names match.
        p_strTelefono = telefono == 0 ? "" : std::to_string(telefono);
        // Set last, so that an exception in any read above leaves the result False.
        persona = true;
    });
    return persona;
}

}  // namespace orv
