// What every validator shares: the validation state, the assignment
// protocol, the setting changes, and robustness against any input.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/ClsValNifIntra.h"
#include "common/clsValBanco.h"
#include "common/clsValFecha.h"
#include "common/clsValNIF.h"
#include "common/clsValNumFijo.h"
#include "common/clsValNumero.h"
#include "common/clsValidacion.h"
#include "platform/ui.h"

using namespace orv;

// All blocks up to the last work on the same object and start from the state the one before left,
// so their order matters.
TEST(Validacion, StateKeepsItsInvariants) {
    clsValidacion e;
    e.strValor("x");
    EXPECT_TRUE(e.booValor_Iniciado());
    EXPECT_TRUE(e.booValor_Cambiado());
    // Clearing the mark plays the part of a validator that has finished its analysis; the validity
    // flags are set only after it.
    e.booValor_Cambiado(false);
    e.booFormato_Correcto(true);
    e.booValor_Correcto(true);
    EXPECT_TRUE(e.booValor_Correcto());

    // the format flag put False takes the value flag with it
    e.booFormato_Correcto(false);
    EXPECT_FALSE(e.booValor_Correcto());
    // Putting the format flag back does not revive the value flag, which has to be set again by
    // itself.
    e.booFormato_Correcto(true);
    EXPECT_FALSE(e.booValor_Correcto());

    // the value flag put True clears the error code
    e.intError(7);
    e.booValor_Correcto(true);
    EXPECT_EQ(e.intError(), 0);

    // the same text, analysed and unchanged, leaves everything as it is
    e.intError(9);
    e.strValor("x");
    EXPECT_EQ(e.intError(), 9);
    EXPECT_TRUE(e.booValor_Correcto());
    // ... unless it is marked changed
    e.booValor_Cambiado(true);
    e.strValor("x");
    EXPECT_EQ(e.intError(), 0);
    EXPECT_FALSE(e.booFormato_Correcto());
    // letter case counts
    e.booValor_Cambiado(false);
    e.strValor("X");
    EXPECT_TRUE(e.booValor_Cambiado());

    // a blank is a text; the empty text is none and keeps the changed mark
    e.booValor_Cambiado(false);
    e.strValor(" ");
    EXPECT_TRUE(e.booValor_Iniciado());
    EXPECT_EQ(e.strValor(), " ");
    e.booValor_Cambiado(false);
    // Set to True so that the empty text has a flag to take away.
    e.booFormato_Correcto(true);
    e.strValor("");
    EXPECT_FALSE(e.booValor_Iniciado());
    EXPECT_FALSE(e.booValor_Cambiado());
    EXPECT_FALSE(e.booFormato_Correcto());
    EXPECT_EQ(e.strValor(), "");

    // the correctness gets say False while no text is held
    clsValidacion nuevo;
    nuevo.booFormato_Correcto(true);
    nuevo.booValor_Correcto(true);
    EXPECT_FALSE(nuevo.booFormato_Correcto());
    EXPECT_FALSE(nuevo.booValor_Correcto());
}

// ---- the protocol, run against every validator that follows it

namespace {

// Describes a validator to the shared tests: sample texts, the expected code, and adapters that
// give differently named getters one name. The general template is only declared, so a validator
// added to the type list without its own specialisation does not compile.
template <class V>
struct Protocolo;

template <>
struct Protocolo<clsValNIF> {
    static constexpr const char* kCorrecto = "12345678Z";
    // The control letter is absent, hence too short and code 2.
    static constexpr const char* kErroneo = "12345678";
    static constexpr int kCodigoErroneo = 2;
    static bool fmt(const clsValNIF& v) { return v.booFmt_Correcto(); }
    static bool val(const clsValNIF& v) { return v.booVal_Correcto(); }
    // One result that is filled for the correct text and empty when no text is held, so the tests
    // can notice parts left behind.
    static std::string parte(const clsValNIF& v) { return v.strLetra_Control(); }
    // Whether outer blanks are removed, which decides if a lone blank is stored or counts as no
    // text.
    static constexpr bool kRecorta = true;
    // A setting and a text whose verdict it changes.
    static constexpr const char* kAjustable = "A1234567J";
    static void ajustar(clsValNIF& v, bool b) { v.booDesconocido(b); }
    // The expected value flag before and after the setting, and whether changing the setting
    // analyses the held text at once.
    static constexpr bool kValSinAjuste = false, kValConAjuste = true, kReanaliza = true;
};

template <>
struct Protocolo<clsValNumero> {
    static constexpr const char* kCorrecto = "-12,5";
    static constexpr const char* kErroneo = "12a";
    static constexpr int kCodigoErroneo = 2;
    static bool fmt(const clsValNumero& v) { return v.booFmt_Correcto(); }
    static bool val(const clsValNumero& v) { return v.booVal_Correcto(); }
    static std::string parte(const clsValNumero& v) { return v.strValor_Entero(); }
    static constexpr bool kRecorta = false;
    static constexpr const char* kAjustable = "1,5";
    // Here the setting narrows what is accepted: with "." alone, "1,5" turns from correct to
    // wrong. The two flags below are therefore the reverse of those for clsValNIF.
    static void ajustar(clsValNumero& v, bool b) {
        v.strSeparadores_Decimales_Validos(b ? "." : ".,");
    }
    static constexpr bool kValSinAjuste = true, kValConAjuste = false, kReanaliza = true;
};

template <>
struct Protocolo<clsValFecha> {
    // A leap day, so the correct sample also needs the year to be taken into account.
    static constexpr const char* kCorrecto = "29/02/2004";
    static constexpr const char* kErroneo = "29/02/2004x";
    static constexpr int kCodigoErroneo = 3;
    static bool fmt(const clsValFecha& v) { return v.booFmt_Correcto(); }
    static bool val(const clsValFecha& v) { return v.booVal_Correcto(); }
    static std::string parte(const clsValFecha& v) { return v.strFecha(); }
    static constexpr bool kRecorta = false;
    static constexpr const char* kAjustable = "2003/02/01";
    // "2003/02/01" is wrong while the day is expected first and becomes correct once the year is.
    static void ajustar(clsValFecha& v, bool b) { v.Formato(b ? tipffaaaammdd : tipffDDMMAAAA); }
    static constexpr bool kValSinAjuste = false, kValConAjuste = true, kReanaliza = true;
};

template <>
struct Protocolo<clsValNumFijo> {
    static constexpr const char* kCorrecto = "9999999S";
    // Nine characters without the leading "X" are one too many, hence code 1.
    static constexpr const char* kErroneo = "99999999S";
    static constexpr int kCodigoErroneo = 1;
    static bool fmt(const clsValNumFijo& v) { return v.booFmtCorrecto(); }
    static bool val(const clsValNumFijo& v) { return v.booValCorrecto(); }
    static std::string parte(const clsValNumFijo& v) { return v.strLetraControl(); }
    static constexpr bool kRecorta = true;
    // zero-filling applies from the next assignment only
    static constexpr const char* kAjustable = "123N";
    // "123N" is too short as typed and becomes "0000123N" when it is assigned with filling on.
    static void ajustar(clsValNumFijo& v, bool b) { v.booAutoFormato(b); }
    static constexpr bool kValSinAjuste = false, kValConAjuste = true, kReanaliza = false;
};

template <class V>
class ProtocoloTest : public ::testing::Test {};
using Validadores = ::testing::Types<clsValNIF, clsValNumero, clsValFecha, clsValNumFijo>;
// Runs each TYPED_TEST below once for every listed validator, which the test body sees as
// TypeParam.
TYPED_TEST_SUITE(ProtocoloTest, Validadores);

// A snapshot of what a validator reports. No member uses V, but it makes the snapshots of two
// validators different types, so they cannot be compared with each other by mistake.
template <class V>
struct Resultados {
    bool fmt, val;
    int error;
    std::string valor, parte;
    // Compares member by member, so a field added to the struct joins the comparison by itself.
    bool operator==(const Resultados&) const = default;
};

// Reads through the adapters in Protocolo, so one function serves all the validators. It only
// reads, and can be called between assignments without disturbing the test.
template <class V>
Resultados<V> leer(const V& v) {
    using P = Protocolo<V>;
    return {P::fmt(v), P::val(v), v.intError(), v.strValor(), P::parte(v)};
}

}  // namespace

TYPED_TEST(ProtocoloTest, SameTextTwiceKeepsEveryResult) {
    using P = Protocolo<TypeParam>;
    for (const char* texto : {P::kCorrecto, P::kErroneo}) {
        TypeParam v;
        v.strValor(texto);
        // The snapshot is taken before the second assignment; any counter or flag that changed on
        // repetition would show as a difference.
        auto primero = leer(v);
        v.strValor(texto);
        EXPECT_TRUE(leer(v) == primero) << texto;
    }
    // Wrong first, then correct on the same object: the old error code must not survive into the
    // good result.
    TypeParam v;
    v.strValor(P::kErroneo);
    EXPECT_EQ(v.intError(), P::kCodigoErroneo);
    EXPECT_FALSE(P::fmt(v));
    v.strValor(P::kCorrecto);
    EXPECT_TRUE(P::val(v));
    EXPECT_EQ(v.intError(), 0);
    EXPECT_NE(P::parte(v), "");
}

TYPED_TEST(ProtocoloTest, EmptyTextAfterAValueLeavesNoValue) {
    using P = Protocolo<TypeParam>;
    for (const char* texto : {P::kCorrecto, P::kErroneo}) {
        TypeParam v;
        v.strValor(texto);
        v.strValor("");
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro argument at the commas.
        EXPECT_TRUE((leer(v) == Resultados<TypeParam>{false, false, 0, "", ""})) << texto;
        v.strValor(texto);  // the same text again is analysed anew
        EXPECT_EQ(v.strValor(), texto);
        // Only the correct sample has a good format, so the comparison with it gives the expected
        // flag for both texts.
        EXPECT_EQ(P::fmt(v), std::string(texto) == P::kCorrecto);
    }
    TypeParam v;
    // A validator that trims is left with nothing here, while the others store the blank as a
    // text.
    v.strValor(" ");
    EXPECT_EQ(v.strValor(), P::kRecorta ? "" : " ");
}

// Follows one text through the setting: assigned without it, setting on, same setting again, text
// assigned again, setting off.
TYPED_TEST(ProtocoloTest, SettingChangedWhileATextIsHeld) {
    using P = Protocolo<TypeParam>;
    TypeParam v;
    v.strValor(P::kAjustable);
    EXPECT_EQ(P::val(v), P::kValSinAjuste);
    P::ajustar(v, true);
    // A validator that does not analyse the held text again keeps its old verdict until the next
    // assignment.
    const bool trasAjuste = P::kReanaliza ? P::kValConAjuste : P::kValSinAjuste;
    EXPECT_EQ(P::val(v), trasAjuste);
    P::ajustar(v, true);  // the same setting again changes nothing
    EXPECT_EQ(P::val(v), trasAjuste);
    // From here the setting applies to all the validators. For clsValNumFijo this is the step
    // where "123N" gets its zeros and becomes correct.
    v.strValor(P::kAjustable);
    EXPECT_EQ(P::val(v), P::kValConAjuste);
    P::ajustar(v, false);
    // Left out for clsValNumFijo, because switching the filling off does not touch the code it
    // already holds.
    if (P::kReanaliza) {
        EXPECT_EQ(P::val(v), P::kValSinAjuste);
    }
}

// Without a text there is nothing to analyse, so the results stay neutral, but the setting must be
// remembered for the first assignment.
TYPED_TEST(ProtocoloTest, SettingChangedWithoutATextIsOnlyStored) {
    using P = Protocolo<TypeParam>;
    TypeParam v;
    P::ajustar(v, true);
    EXPECT_TRUE((leer(v) == Resultados<TypeParam>{false, false, 0, "", ""}));
    v.strValor(P::kAjustable);
    EXPECT_EQ(P::val(v), P::kValConAjuste);
}

// ---- junk of every kind: no crash, no box, only documented codes

namespace {

// Returns fixed edge cases followed by 3000 random texts.
std::vector<std::string> basura() {
    // The text with a zero byte in the middle is built with its length, 10, since a plain literal
    // would end at that byte.
    std::vector<std::string> textos = {
        "",
        std::string(1, '\0'),
        std::string("12345678\0Z", 10),
        "\xFF\xFE\x80\x9F",
        "\xF1\xD1\xE1\xC1\xFC",
        "////////",
        "--------",
        "1/1/1/1/1",
        "0",
        "00000000",
        "000000000",
        "0000000000000000000000",
        "+-+-",
        ",.,.",
        "\t12345678Z",
        "12345678Z\r\n",
        std::string(300, ' '),
        std::string(300, 'X'),
        std::string(1000, '0'),
    };
    // The seed is fixed, so every run produces the same texts in the same order and a failure can
    // be repeated.
    std::mt19937 azar(347);
    // Three characters in four come from this set, which brings many texts close to real numbers,
    // dates and identifiers, so they get past the first checks.
    const std::string comunes = "0123456789/-.,+ XYZABCDEFGHJKLMNPQRSTUVWxyz";
    for (int i = 0; i < 3000; ++i) {
        // Lengths run from 0 to 13, on both sides of the nine characters of an identifier and the
        // ten of a full date.
        std::string s(azar() % 14, ' ');
        for (char& c : s)
            c = (azar() % 4 == 0) ? static_cast<char>(azar() % 256)
                                  : comunes[azar() % comunes.size()];
        textos.push_back(s);
    }
    return textos;
}

// Checks the rule common to the validators: a correct value implies a correct format and code 0.
// The reverse is not required, since a good format can come with a wrong value. The flags are
// passed in because their getters are not named alike.
template <class V>
void comprobarCoherencia(const V& v, bool fmt, bool val, const std::set<int>& codigos,
                         const std::string& texto) {
    // PrintToString escapes unprintable bytes, so the failing text can be read in the report.
    SCOPED_TRACE(testing::PrintToString(texto));
    EXPECT_TRUE(codigos.count(v.intError())) << v.intError();
    if (val) {
        EXPECT_TRUE(fmt);
        EXPECT_EQ(v.intError(), 0);
    }
}

}  // namespace

// The index picks the settings. For the identifier validator it is taken modulo 2, 3 and 7, which
// share no factor, so 42 texts in a row meet every combination of filling, setter and unknown.
TEST(Validadores, JunkInputNeverCrashesNorShowsABox) {
    ui::ScopedRecordingUi rec;
    const std::set<int> codigosNif = {0, 1, 2, 3, 4, 5};
    // Code 100 is absent on purpose for numbers: junk of this size must not end in the failure
    // path.
    const std::set<int> codigosNumero = {0, 1, 2, 3};
    const std::set<int> codigosFecha = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16};
    const std::set<int> codigosNumFijo = {0, 1, 2, 5};
    const std::vector<std::string> textos = basura();
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const std::string& t = textos[i];
        {
            clsValNIF v;
            v.booAutoFormato(i % 2 == 0);
            v.booDesconocido(i % 7 == 0);
            if (i % 3 == 0) v.strValor(t);
            if (i % 3 == 1) v.strValorNIF(t);
            if (i % 3 == 2) v.strValorCIF(t);
            comprobarCoherencia(v, v.booFmt_Correcto(), v.booVal_Correcto(), codigosNif, t);
            // An identifier is never a person and an entity at once, even when unknown ones are
            // accepted.
            EXPECT_FALSE(v.booPF() && v.booPJ());
            if (!v.booFmt_Correcto()) {
                EXPECT_FALSE(v.booPF() || v.booPJ() || v.booPFNormal() || v.booPJProvisionalQka() ||
                             !v.strLetra_Control().empty());
            }
            // The opposite of the value set above, so the setting changes in each pass and the
            // held text goes through a second analysis.
            v.booDesconocido(i % 7 != 0);
            comprobarCoherencia(v, v.booFmt_Correcto(), v.booVal_Correcto(), codigosNif, t);
        }
        {
            clsValNumero v;
            if (i % 5 == 0) v.strSeparadores_Decimales_Validos("");
            v.strValor(t);
            comprobarCoherencia(v, v.booFmt_Correcto(), v.booVal_Correcto(), codigosNumero, t);
            // This validator has no check beyond the format, so both flags must agree.
            EXPECT_EQ(v.booFmt_Correcto(), v.booVal_Correcto());
            (void)v.strEntero_con_miles();
            if (!v.booFmt_Correcto()) {
                EXPECT_EQ(v.dblValor_Numerico(), 0);
            }
        }
        {
            clsValFecha v;
            v.Formato(i % 2 ? tipffaaaammdd : tipffDDMMAAAA);
            // For one text in five the separator list is empty, combined with both date orders as
            // the index alternates.
            if (i % 5 == 0) v.strSeparadores_Validos("");
            v.strValor(t);
            comprobarCoherencia(v, v.booFmt_Correcto(), v.booVal_Correcto(), codigosFecha, t);
            (void)v.strFechaS_ddmmaa();
            (void)v.strFecha_aammdd();
            if (!v.booFmt_Correcto()) {
                EXPECT_EQ(v.strFechaS(), "");
            }
        }
        {
            clsValNumFijo v;
            v.booAutoFormato(i % 2 == 0);
            v.strValor(t);
            comprobarCoherencia(v, v.booFmtCorrecto(), v.booValCorrecto(), codigosNumFijo, t);
            (void)v.strTipo();
        }
        {
            clsValBanco v;
            v.strEntidad(t.substr(0, 4));
            v.strSucursal(t);
            // For an empty text this asks for position 0, which equals its size and is allowed;
            // substr throws only beyond the size.
            v.strDC(t.substr(t.size() / 2));
            v.strCuenta(t + t);
            (void)v.booValidar();
        }
        {
            ClsValNifIntra v;
            // Odd passes use junk as the country, which mostly fits none. Even ones use "GB", so
            // that the number itself is looked at.
            v.strCodPais(i % 2 ? t.substr(0, 2) : "GB");
            v.strNifIntraComunitario(t);
            (void)v.booValidarNifIntracomunitario();
        }
    }
    // One check after the loop covers all the passes, as they share the recorder.
    EXPECT_TRUE(rec->messages.empty());

    // huge texts: only the number validator meets a limit, and says so
    const std::string enorme(100000, '7');
    clsValNIF nif;
    nif.strValor(enorme);
    EXPECT_EQ(nif.intError(), 1);
    clsValFecha fecha;
    fecha.strValor(enorme);
    EXPECT_EQ(fecha.intError(), 4);
    clsValNumFijo fijo;
    fijo.strValor(enorme);
    EXPECT_EQ(fijo.intError(), 1);
    // Checked before the number validator runs, so that the single box counted at the end can only
    // be its own.
    EXPECT_TRUE(rec->messages.empty());
    clsValNumero numero;
    numero.strValor(enorme);
    // Too large for a double, so the analysis takes the failure path: code 100, no correct format
    // and one box.
    EXPECT_EQ(numero.intError(), 100);
    EXPECT_FALSE(numero.booFmt_Correcto());
    EXPECT_EQ(rec->messages.size(), 1u);
}
