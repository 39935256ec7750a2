// The count and size limits, failures while writing, and the files the
// generator leaves: the filing file is complete or absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace orv::test {
namespace {

using namespace orv::literals;

class Limites : public GeneradorTest {
protected:
    void SetUp() override { cargar(kFormatoPequeno); }
    void entradas(int n) {
        for (int i = 0; i < n; ++i)
            gen->AddDeclaracion(valores({{1, "N" + std::to_string(i)}, {2, "V"}}),
                                lineas({"LINEA " + std::to_string(i)}), false);
    }
    // The size of the archive of `n` entries, made by a generator of its own.
    int64_t tamanoDe(int n) {
        gen = nuevo();
        cargar(kFormatoPequeno);
        entradas(n);
        EXPECT_TRUE(generar());
        const int64_t t = fs::fileSize(fichero());
        std::filesystem::remove(fichero());
        gen = nuevo();
        cargar(kFormatoPequeno);
        return t;
    }
    std::vector<std::string> temporales() { return ficheros(tmp); }
};

TEST_F(Limites, CountLimitAcceptsItsNumberAndRefusesOneMore) {
    entradas(26);
    ASSERT_TRUE(generar());
    EXPECT_EQ(gen->strCodigoError, "");
    std::filesystem::remove(fichero());
    std::filesystem::remove(qkanet());

    gen = nuevo();
    cargar(kFormatoPequeno);
    entradas(27);
    ASSERT_EQ(temporales().size(), 1u) << "the accumulation file";
    EXPECT_FALSE(generar());
    EXPECT_EQ(gen->strCodigoError, "E1");
    EXPECT_TRUE(temporales().empty()) << "the accumulation file is deleted";
    EXPECT_FALSE(fs::exists(fichero()));
    EXPECT_FALSE(fs::exists(qkanet()));
    EXPECT_TRUE(cajas->messages.empty());
}

TEST_F(Limites, SizeLimitAcceptsItsSizeAndRefusesOneByteMore) {
    const int64_t tamano = tamanoDe(3);
    ASSERT_GT(tamano, 0);

    entradas(3);
    gen->lngMaxTamano = static_cast<int32_t>(tamano);
    EXPECT_TRUE(generar());
    EXPECT_EQ(fs::fileSize(fichero()), tamano);
    std::filesystem::remove(fichero());

    // One byte over: refused, and a file that was there before is not this
    // generation's to delete.
    dir.write("dest/DECLARA.347", "older file");
    gen = nuevo();
    cargar(kFormatoPequeno);
    entradas(3);
    gen->lngMaxTamano = static_cast<int32_t>(tamano - 1);
    EXPECT_FALSE(generar());
    EXPECT_EQ(gen->strCodigoError, "E2");
    EXPECT_EQ(readAll(fichero()), "older file");
    EXPECT_EQ(ficheros(destino), std::vector<std::string>{"DECLARA.347"}) << "no archive left";
    // The plain copy still holds the envelope.
    EXPECT_TRUE(sobre().ends_with("</ENVIO>\r\n"));
    EXPECT_TRUE(cajas->messages.empty());
}

// The working files are private and go with the generator; the plain copy
// and the filing file, which hold every declaration, are private too.
TEST_F(Limites, WorkingFilesArePrivateAndDeletedAndCopiesArePrivate) {
    dir.write("prog/QKANET.TXT", "older copy");
    std::filesystem::permissions(qkanet(), std::filesystem::perms(0644));
    entradas(2);
    ASSERT_EQ(temporales().size(), 1u);
    EXPECT_EQ(modo(tmp + "/" + temporales()[0]), 0600);
    ASSERT_TRUE(generar());
    EXPECT_EQ(temporales().size(), 1u) << "the inner and envelope files are gone";
    EXPECT_EQ(modo(qkanet()), 0600);
    EXPECT_TRUE(sobre().starts_with("<ENVIO>"));
    EXPECT_EQ(modo(fichero()), 0600);
    EXPECT_EQ(ficheros(destino), std::vector<std::string>{"DECLARA.347"});
    EXPECT_EQ(ficheros(programa), std::vector<std::string>{"QKANET.TXT"});
    gen.reset();
    EXPECT_TRUE(temporales().empty());
}

// A temporary folder that fills up at different points of the generation:
// the result is False with no code, nothing is left under the filing name
// (a file there before stays), and no temporary file is left behind.
TEST_F(Limites, FullDiskGivesFalseAndLeavesNoFilingFile) {
    entradas(3);
    ASSERT_TRUE(generar());
    const std::string s = sobre();
    // The inner file is the envelope from <R0> to </DATOS>.
    const auto interno = static_cast<rlim_t>(s.find("</DATOS>") + 8 - s.find("<R0>"));
    std::filesystem::remove(qkanet());

    const struct {
        const char* donde;
        rlim_t tope;
    } casos[] = {
        {"the inner file", 40},
        {"the envelope, after a complete inner file", interno + 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.donde);
        gen = nuevo();
        cargar(kFormatoPequeno);
        cajas->messages.clear();
        dir.write("dest/DECLARA.347", "older file");
        entradas(3);
        bool generado = true;
        {
            DiscoLleno lleno(c.tope);
            generado = generar();
        }
        EXPECT_FALSE(generado);
        EXPECT_EQ(gen->strCodigoError, "");
        EXPECT_EQ(readAll(fichero()), "older file");
        EXPECT_EQ(ficheros(destino), std::vector<std::string>{"DECLARA.347"});
        EXPECT_FALSE(fs::exists(qkanet())) << "no copy of an incomplete envelope";
        EXPECT_EQ(temporales().size(), 1u) << "only the accumulation file";
        ASSERT_FALSE(cajas->messages.empty());
        EXPECT_NE(cajas->messages[0].text.find("Disco lleno"), std::string::npos)
            << cajas->messages[0].title << ": " << cajas->messages[0].text;
    }
}

TEST_F(Limites, EntryThatCouldNotBeWrittenFailsTheGeneration) {
    entradas(1);
    {
        DiscoLleno lleno(1);  // the accumulation file already holds more
        entradas(1);
    }
    ASSERT_FALSE(cajas->messages.empty());
    EXPECT_EQ(cajas->messages[0].title, "Cerrar fichero");
    EXPECT_FALSE(generar());
    EXPECT_FALSE(fs::exists(fichero()));
    EXPECT_FALSE(fs::exists(qkanet()));
}

TEST_F(Limites, UnwritableDestinationGivesFalseAndNoFile) {
    // /proc takes no new file, whoever runs the test.
    const std::string enProc = "/proc/DECLARA.347";
    entradas(2);
    EXPECT_FALSE(gen->booGenerarFichero(enProc, cabecera(), false));
    EXPECT_FALSE(fs::exists(enProc));
    ASSERT_FALSE(cajas->messages.empty());
    EXPECT_EQ(cajas->messages.back().title, "Crear fichero");
    EXPECT_EQ(gen->strCodigoError, "");

    // A filing name that is a folder cannot be replaced: the complete
    // archive does not reach it and is not left beside it.
    cajas->messages.clear();
    std::filesystem::create_directory(fichero());
    EXPECT_FALSE(generar());
    EXPECT_TRUE(fs::isDirectory(fichero()));
    EXPECT_EQ(ficheros(destino), std::vector<std::string>{"DECLARA.347"});
    EXPECT_FALSE(cajas->messages.empty());
}

}  // namespace
}  // namespace orv::test
