// The disk prompts on a destination that lies on a removable medium.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fixture.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace orv::literals;

// 5,600 lines of 250 characters and a short last line: two pieces.
const std::vector<test::Lineas> kDosPiezas = {{5600, 250}, {1, 100}};

// The title tells a disk prompt from the other boxes the copy can show, such as "Generar Ficheros"
// when the drive is not ready.
bool esAviso(const ui::Message& m) {
    return m.title == "Atención..."_a;
}

TEST(Avisos, EachPieceIsAskedForOnItsOwnDiskAndWrittenWholeBeforeTheNext) {
    // The mount table is made before the copy, so it is destroyed after it and stays in use until
    // the copy is gone. The medium is added later because its folder belongs to the copy.
    test::Medios medios;
    test::Copia copia;
    medios.extraible(copia.destino.path());
    test::escribirDisco(copia.disco, kDosPiezas);

    std::vector<std::vector<std::string>> onDestination;
    std::vector<std::string> progress;
    std::vector<std::string> temporary;
    // The hook runs inside message(), before the answer goes back, so each record shows the state
    // while the copy waits: first with no piece written, then with one.
    copia.ui->antesDeResponder = [&](const ui::Message&) {
        onDestination.push_back(test::nombres(copia.destino.path()));
        progress.push_back(copia.textoProgreso());
        // The disk file itself lies in the temporary folder and is passed over; any other name
        // there would be a working copy.
        for (const auto& n : test::nombres(copia.temporal.path()))
            if (copia.temporal.file(n) != copia.disco) temporary.push_back(n);
    };
    EXPECT_TRUE(copia.mostrar(copia.destino.path()));
    EXPECT_TRUE(copia.salida.BooAceptar());
    EXPECT_EQ(copia.discos, 2);

    ASSERT_EQ(copia.ui->messages.size(), 2u) << "one prompt a piece, the short last one too";
    for (const auto& m : copia.ui->messages) {
        EXPECT_TRUE(esAviso(m));
        EXPECT_EQ(m.text, "Inserte un disco en la unidad " + copia.destino.path());
        EXPECT_EQ(m.icon, ui::Icon::None);
        EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(onDestination, (std::vector<V>{{}, {"OP2003.001"}}))
        << "a piece stands under its name only when complete, and nothing else is left";
    EXPECT_EQ(progress,
              (V{"Copiando el fichero en el disco 1/2", "Copiando el fichero en el disco 2/2"}));
    EXPECT_TRUE(temporary.empty()) << "no copy of a piece in the temporary folder";
    // Line ends do not count towards the cut: 5,600 lines of 250 characters make exactly
    // 1,400,000, though with CR LF the piece takes 1,411,200 bytes. The line of 100 characters is
    // left for the second disk.
    EXPECT_TRUE(test::readAll(copia.destino.file("OP2003.001")) ==
                test::lineasDe(kDosPiezas, 1, 5600));
    EXPECT_TRUE(test::readAll(copia.destino.file("OP2003.002")) ==
                test::lineasDe(kDosPiezas, 5601, 5601));
    for (const char* n : {"OP2003.001", "OP2003.002"}) {
        struct stat st {};
        ASSERT_EQ(::stat(copia.destino.file(n).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << n << ": pieces hold taxpayer data";
    }
    EXPECT_TRUE(copia.ficherosQKA().empty());
}

TEST(Avisos, CancelAtAPromptStopsTheCopyAndDeletesTheDiskFileAndWrittenPieces) {
    struct Case {
        int cancelAt;  // the prompt answered with Cancel (from 1)
        std::vector<std::string> left;
    } cases[] = {{1, {}}, {2, {}}};  // the piece written before the cancel goes too
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        test::Medios medios;
        test::Copia copia;
        medios.extraible(copia.destino.path());
        test::escribirDisco(copia.disco, kDosPiezas);
        // For a cancel at the second prompt the script is Ok, Cancel; for the first it is Cancel
        // alone.
        for (int i = 1; i < c.cancelAt; ++i) copia.ui->scriptedAnswers.push_back(ui::Answer::Ok);
        copia.ui->scriptedAnswers.push_back(ui::Answer::Cancel);
        EXPECT_FALSE(copia.mostrar(copia.destino.path()));
        EXPECT_FALSE(copia.salida.BooAceptar());
        // There are as many boxes as scripted answers: after Cancel the copy asks nothing more.
        EXPECT_EQ(copia.ui->messages.size(), static_cast<std::size_t>(c.cancelAt));
        EXPECT_EQ(test::nombres(copia.destino.path()), c.left);
        // Zero in both cases: a piece that was written and then removed does not count.
        EXPECT_EQ(copia.discos, static_cast<int16_t>(c.left.size()));
        // A cancel here deletes the disk file, while a cancel in the drive window keeps it.
        EXPECT_FALSE(fs::exists(copia.disco));
        EXPECT_TRUE(copia.ficherosQKA().empty());
    }
}

TEST(Avisos, OnlyTheExactLanguageCGivesTheSpanishPrompt) {
    struct Case {
        std::string language, prefix;
    } cases[] = {
        {"C", "Inserte un disco en la unidad "},
        {"c", "Sartu disko bat unitatean: "},
        {"E", "Sartu disko bat unitatean: "},
        {"", "Sartu disko bat unitatean: "},
    };
    // Three lines fit on one disk, so each language gives one prompt. The comparison is case
    // sensitive, and Basque is the text for whatever is not "C", the empty language included.
    for (const auto& c : cases) {
        SCOPED_TRACE("language '" + c.language + "'");
        test::Medios medios;
        test::Copia copia(c.language);
        medios.extraible(copia.destino.path());
        test::escribirDisco(copia.disco, {{3, 250}});
        EXPECT_TRUE(copia.mostrar(copia.destino.path()));
        ASSERT_EQ(copia.ui->messages.size(), 1u);
        EXPECT_EQ(copia.ui->messages[0].text, c.prefix + copia.destino.path());
    }
}

TEST(Avisos, AMediumTakenOutAfterItsPromptIsNotReadyUntilItIsBack) {
    test::Medios medios;
    test::Copia copia;
    medios.extraible(copia.destino.path());
    test::escribirDisco(copia.disco, kDosPiezas);
    int prompts = 0;
    // esAviso is tested first, so the not-ready box does not move the count. The medium goes
    // before the second Ok is returned, so the copy goes on to a folder that is no longer on it.
    copia.ui->antesDeResponder = [&](const ui::Message& m) {
        // The user takes the first disk out at the second prompt and puts
        // the next one in only when told that the drive is not ready; its
        // folder stays, on another file system.
        if (esAviso(m) && ++prompts == 2) medios.quitar(copia.destino.path());
        // The table is restored before Retry is returned, so the new attempt finds the medium.
        if (m.title == "Generar Ficheros") medios.devolver();
    };
    copia.ui->scriptedAnswers = {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Retry};
    EXPECT_TRUE(copia.mostrar(copia.destino.path()));
    // Two prompts and one not-ready box: Retry tries the drive again without repeating the disk
    // prompt.
    ASSERT_EQ(copia.ui->messages.size(), 3u);
    const auto& box = copia.ui->messages[2];
    EXPECT_EQ(box.text, "La unidad no está preparada: "_a + copia.destino.path());
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::RetryCancel);
    EXPECT_EQ(test::nombres(copia.destino.path()),
              (std::vector<std::string>{"OP2003.001", "OP2003.002"}));
    EXPECT_EQ(copia.discos, 2);
}

// The disk file is the one that gives two prompts on a removable medium, so the kind of medium
// alone makes the difference here.
TEST(Avisos, AFixedFolderGetsNoPrompts) {
    test::Medios medios;
    test::Copia copia;
    medios.fijo(copia.destino.path());
    test::escribirDisco(copia.disco, kDosPiezas);
    EXPECT_TRUE(copia.mostrar(copia.destino.path()));
    EXPECT_TRUE(copia.ui->messages.empty());
    EXPECT_EQ(copia.discos, 2);
}

}  // namespace
}  // namespace orv
