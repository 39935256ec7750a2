// The cut of the disk file into pieces, their names and contents, on a
// fixed folder (no disk prompts).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace orv::literals;

// Both ends are included and count from 1 over the whole disk file.
struct Pieza {
    std::string name;
    int first, last;  // its lines of the disk file
};

TEST(Piezas, CutAfterTheLineThatReaches1400000CharactersAndNamedByTheFileLength) {
    struct Case {
        const char* what;
        std::vector<test::Lineas> lines;
        std::vector<Pieza> pieces;
        std::string progress;  // the last step text's numbers
    } cases[] = {
        {"a small file: the base name", {{10, 250}}, {{"OP2003", 1, 10}}, "1/1"},
        {"1,399,860 bytes", {{5555, 250}}, {{"OP2003", 1, 5555}}, "1/1"},
        {"exactly 1,400,000 bytes: one piece, no number",
         {{5600, 248}},
         {{"OP2003", 1, 5600}},
         "1/2"},
        {"1,400,112 bytes: numbered though one piece",
         {{5556, 250}},
         {{"OP2003.001", 1, 5556}},
         "1/2"},
        {"the cut falls on the last line: no empty second disk",
         {{5600, 250}},
         {{"OP2003.001", 1, 5600}},
         "2/2"},
        {"two pieces", {{5601, 250}}, {{"OP2003.001", 1, 5600}, {"OP2003.002", 5601, 5601}}, "2/2"},
        {"three pieces, each cut past 1,400,000",
         {{10000, 300}},
         {{"OP2003.001", 1, 4667}, {"OP2003.002", 4668, 9334}, {"OP2003.003", 9335, 10000}},
         "3/3"},
        {"a last piece of 100 characters is kept",
         {{5600, 250}, {1, 100}},
         {{"OP2003.001", 1, 5600}, {"OP2003.002", 5601, 5601}},
         "2/2"},
        {"a last piece of short lines is kept",
         {{5600, 250}, {3, 40}},
         {{"OP2003.001", 1, 5600}, {"OP2003.002", 5601, 5603}},
         "2/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Medios sinMedios;  // the destination lies on no removable medium
        test::Copia copia;
        const std::string content = test::escribirDisco(copia.disco, c.lines);
        EXPECT_TRUE(copia.mostrar(copia.destino.path()));
        EXPECT_TRUE(copia.salida.BooAceptar());
        EXPECT_EQ(copia.discos, static_cast<int16_t>(c.pieces.size())) << "pieces written";

        std::vector<std::string> names;
        std::string joined;
        for (const auto& p : c.pieces) {
            names.push_back(p.name);
            const std::string piece = test::readAll(copia.destino.file(p.name));
            joined += piece;
            EXPECT_TRUE(piece == test::lineasDe(c.lines, p.first, p.last))
                << p.name << ": lines " << p.first << "-" << p.last;
        }
        EXPECT_EQ(test::nombres(copia.destino.path()), names) << "nothing else on the destination";
        EXPECT_TRUE(joined == content) << "the pieces are the disk file byte for byte";
        EXPECT_FALSE(fs::exists(copia.disco)) << "the disk file is deleted";
        EXPECT_TRUE(copia.ficherosQKA().empty()) << "nothing is left in the temporary folder";
        EXPECT_TRUE(copia.ui->messages.empty());
        EXPECT_EQ(copia.textoProgreso(), "Copiando el fichero en el disco " + c.progress);
    }
}

// The disk file is read in blocks of 1 MiB: a line end on a block's edge, a
// line longer than a block and line ends other than CR LF (each line is
// taken as the platform's line reader gives it) cut and write the pieces
// as lines read one by one would.
TEST(Piezas, TheLinesAreCutAndWrittenWholeWhereverTheReadBlocksEnd) {
    const std::string larga(1500000, 'L');
    const std::string bloque(1024 * 1024 - 1, 'B');  // its CR is the block's last byte
    std::string conLF, conLFConCRLF;
    for (int i = 0; i < 6000; ++i) {
        std::string linea = std::to_string(i);
        linea.resize(250, 'x');
        conLF += linea + "\n";
        conLFConCRLF += linea + "\r\n";
    }
    struct Caso {
        const char* what;
        std::string disco;
        std::vector<std::pair<std::string, std::string>> pieces;
    } cases[] = {
        {"CR, LF and CR LF ends, the last line without one",
         "A\nB\rC\r\n\nD",
         {{"OP2003", "A\r\nB\r\nC\r\n\r\nD\r\n"}}},
        {"a CR LF split by a block's edge", bloque + "\r\nx\r\n", {{"OP2003", bloque + "\r\nx\r\n"}}},
        {"lines ended by LF: cut at the same line",
         conLF,
         {{"OP2003.001", conLFConCRLF.substr(0, 5600 * 252)},
          {"OP2003.002", conLFConCRLF.substr(5600 * 252)}}},
        {"a line longer than a block is a piece of its own",
         larga + "\r\ny\r\nz",
         {{"OP2003.001", larga + "\r\n"}, {"OP2003.002", "y\r\nz\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Medios sinMedios;
        test::Copia copia;
        std::ofstream(copia.disco, std::ios::binary) << c.disco;
        EXPECT_TRUE(copia.mostrar(copia.destino.path()));
        EXPECT_EQ(copia.discos, static_cast<int16_t>(c.pieces.size()));
        std::vector<std::string> names;
        for (const auto& [name, content] : c.pieces) {
            names.push_back(name);
            EXPECT_TRUE(test::readAll(copia.destino.file(name)) == content) << name;
        }
        EXPECT_EQ(test::nombres(copia.destino.path()), names);
        EXPECT_TRUE(copia.ui->messages.empty());
    }
}

TEST(Piezas, ProgressNamesEachTargetAndReachesTheLastPiece) {
    test::Medios sinMedios;
    test::Copia copia;
    test::escribirDisco(copia.disco, {{10000, 300}});
    ASSERT_TRUE(copia.mostrar(copia.destino.path()));
    // The file has 10,000 x 302 = 3,020,000 bytes and makes three pieces; the general text must
    // have moved on to the last of them.
    EXPECT_EQ(copia.textoGeneral(), copia.destino.path() + "/OP2003.003");
    EXPECT_EQ(copia.progreso->curProgreso(), Currency::fromInt(100));
}

TEST(Piezas, APieceReplacesAFileOfItsName) {
    test::Medios sinMedios;
    test::Copia copia;
    // Two lines make a file of 504 bytes, which takes the name without a number, the one already
    // in use here.
    copia.destino.write("OP2003", "an older copy that is much longer than the new one");
    const std::string content = test::escribirDisco(copia.disco, {{2, 250}});
    ASSERT_TRUE(copia.mostrar(copia.destino.path()));
    EXPECT_TRUE(test::readAll(copia.destino.file("OP2003")) == content);
}

// Pieces of an earlier set stayed beside the new one under names a host
// reads as part of it (an old ".001" beside a new single piece, an old
// ".003" after a two-piece set).
TEST(Piezas, NoPieceOfAnEarlierSetStaysBesideTheNewOne) {
    struct Case {
        const char* what;
        std::vector<test::Lineas> lines;
        std::vector<std::string> left;
    } cases[] = {
        {"one piece", {{10, 250}}, {"OP2003", "OP2003.TXT", "OTRO", "carpeta"}},
        {"two pieces", {{5601, 250}}, {"OP2003.001", "OP2003.002", "OP2003.TXT", "OTRO", "carpeta"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Medios sinMedios;
        test::Copia copia;
        for (const char* viejo : {"OP2003", "OP2003.001", "OP2003.003", "OP2003.1234", "OP2003.TXT", "OTRO"})
            copia.destino.write(viejo, "OLD\r\n");
        std::filesystem::create_directory(copia.destino.file("carpeta"));
        test::escribirDisco(copia.disco, c.lines);
        ASSERT_TRUE(copia.mostrar(copia.destino.path()));
        EXPECT_EQ(test::nombres(copia.destino.path()), c.left);
        for (const std::string& n : test::nombres(copia.destino.path())) {
            if (n.rfind("OP2003.0", 0) == 0 || n == "OP2003") {
                EXPECT_NE(test::readAll(copia.destino.file(n)), "OLD\r\n") << n;
            }
        }
        // Pieces hold taxpayer data.
        struct stat st;
        ASSERT_EQ(::stat(copia.destino.file(c.left[0]).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(Piezas, AMissingDiskFileCopiesNothing) {
    test::Medios sinMedios;
    test::Copia copia;
    // Its length cannot be taken: a box, and the result is false.
    EXPECT_FALSE(copia.mostrar(copia.destino.path()));
    ASSERT_EQ(copia.ui->messages.size(), 1u);
    EXPECT_EQ(copia.ui->messages[0].title, "Cargar Parámetros"_a);
    EXPECT_EQ(copia.discos, 0);
    EXPECT_TRUE(test::nombres(copia.destino.path()).empty());
    EXPECT_TRUE(copia.ficherosQKA().empty()) << "nothing is left in the temporary folder on this return either";
}

}  // namespace
}  // namespace orv
