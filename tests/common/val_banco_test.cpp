/*
 * Tests the validation of account codes made of entity, branch, check digits and account number.
 * Each part is set through its own setter, which pads it with zeros when it is a number, and
 * booValidar then gives the verdict on the stored parts together.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/clsValBanco.h"

using namespace orv;

TEST(ValBanco, CheckDigitsOfAccountCodes) {
    struct Caso {
        const char* entidad;  // nullptr: left as created
        const char* sucursal;
        const char* dc;
        const char* cuenta;
        bool correcto;
    };
    // The first check digit covers entity and branch, the second the account. For 1234 5678 the
    // weighted sum is 231, a multiple of 11, so 11 - 0 = 11 is written as 0. Zero parts need their
    // own rule: an account of 0 would yield the digit 0 and match "00", yet it is rejected.
    const Caso casos[] = {
        {"1234", "5678", "06", "1234567890", true},  // first digit 11 -> 0
        {"1234", "5678", "07", "1234567890", false},
        {"1234", "5678", "60", "1234567890", false},
        {"1234", "5678", "01", "1000000000", true},  // second digit 10 -> 1
        {"1234", "5678", "6", "1234567890", true},   // "6" is stored as "06"
        {"2100", "418", "45", "200051332", true},
        {"2100", "0418", "45", "0200051332", true},
        {"2100", "0418", "54", "0200051332", false},
        {" 2100 ", "0418 ", "45", " 0200051332", true},
        {nullptr, "5678", "06", "1234567890", false},  // entity 0
        {"1234", "5678", "00", "0", false},            // account 0
        {"0000", "0000", "00", "0000000000", false},
        // parts that are no numbers are kept, and the account then fails
        {"ABCD", "5678", "06", "1234567890", false},
        {"1234", "56A8", "06", "1234567890", false},
        // a computation that fails is never a correct account, whatever
        // the check digits hold
        {"12A4", "5678", "", "1234567890", false},
        {"1234", "", "", "1234567890", false},
        {"1234", "5678", "", "12345X7890", false},
        {"1234", "5678", "06", "-1234567890", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entidad ? c.entidad : "-") + "/" + c.sucursal + "/" + c.dc +
                     "/" + c.cuenta);
        clsValBanco v;
        if (c.entidad) v.strEntidad(c.entidad);
        v.strSucursal(c.sucursal);
        v.strDC(c.dc);
        v.strCuenta(c.cuenta);
        EXPECT_EQ(v.booValidar(), c.correcto);
    }
}

// A numeric part is stored by value, so "00000418" loses its extra zeros and becomes "0418". Text
// that is no whole number, such as "12,5", is stored as given and fails later in booValidar.
TEST(ValBanco, PartsAreZeroFilledToTheirWidths) {
    clsValBanco v;
    EXPECT_EQ(v.strEntidad(), "0000");
    EXPECT_EQ(v.strSucursal(), "0000");
    EXPECT_EQ(v.strDC(), "00");
    EXPECT_EQ(v.strCuenta(), "0000000000");
    v.strEntidad("418");
    v.strSucursal("12345");  // more digits than the width: all kept
    v.strDC(" 6 ");
    v.strCuenta("51332");
    EXPECT_EQ(v.strEntidad(), "0418");
    EXPECT_EQ(v.strSucursal(), "12345");
    EXPECT_EQ(v.strDC(), "06");
    EXPECT_EQ(v.strCuenta(), "0000051332");
    v.strEntidad("00000418");
    v.strCuenta("12,5");
    EXPECT_EQ(v.strEntidad(), "0418");
    EXPECT_EQ(v.strCuenta(), "12,5");
}
