// The drive window: its list from the mount table and the removable flags,
// its captions, and what accept and cancel do to the copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "diskout/frmSeleccionarUnidad.h"
#include "fixture.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace orv::literals;

// A machine with two removable media (one named with a blank), a fixed
// disk, and entries no file can be written onto.
struct Maquina {
    // The order of the entries matters to the tests: it gives the order of the list and the device
    // numbers in the captions. fijo and extraible share one counter, so "datos" is sda1, "usb"
    // sdz2, "hosts" sda3, "tarjeta sd" sdz4 and "doble" sda5, then sdz6.
    Maquina() {
        for (auto* d : {"usb", "tarjeta sd", "datos", "cd", "doble"})
            std::filesystem::create_directory(raiz.file(d));
        raiz.write("hosts", "");
        medios.entrada("proc /proc proc rw,nosuid 0 0");
        // This mounts the parent of the other folders, so a path in "usb" lies under two mounts
        // and the longer one has to win.
        medios.entrada("tmpfs " + raiz.path() + " tmpfs rw 0 0");
        medios.fijo(raiz.file("datos"));
        medios.extraible(raiz.file("usb"));
        medios.entrada("/dev/sdz9 " + raiz.file("cd") + " iso9660 ro,nosuid 0 0");
        medios.fijo(raiz.file("hosts"));  // a file mounted over a file
        // A mount table writes a blank as the octal escape \040, so the reader must decode it to
        // reach the folder made above as "tarjeta sd".
        medios.extraible(raiz.file("tarjeta\\040sd"));
        medios.fijo(raiz.file("doble"));
        medios.extraible(raiz.file("doble"), "exfat");  // mounted over the fixed one
    }
    std::string carpeta(const std::string& d) const { return raiz.file(d); }
    // Declared before the mount table, so the folders are there when the table names them and
    // outlive it.
    test::TempDir raiz;
    test::Medios medios;
};

TEST(Unidades, TheListHoldsWritableFileSystemsRemovableFirst) {
    Maquina m;
    std::vector<std::string> folders, types;
    for (const auto& v : media::writableVolumes()) {
        folders.push_back(v.folder);
        types.push_back(v.type);
    }
    // Within the removable and the fixed group the table's order is kept. "doble" appears once, as
    // the exfat medium that covers the ext4 one.
    EXPECT_EQ(folders, (std::vector<std::string>{m.carpeta("usb"), m.carpeta("tarjeta sd"),
                                                 m.carpeta("doble"), m.carpeta("datos")}));
    EXPECT_EQ(types, (std::vector<std::string>{"vfat", "vfat", "exfat", "ext4"}));

    // The medium that holds a path: the longest mount above it, the later
    // of two on one folder.
    auto v = media::volumeOf(m.carpeta("usb") + "/sub/not-yet");
    // The path asked for does not exist, so the medium is found from the path's text and not from
    // a file. The assertion guards the dereferences below.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->folder, m.carpeta("usb"));
    EXPECT_TRUE(v->removable);
    EXPECT_TRUE(media::volumeOf(m.carpeta("doble"))->removable);
    EXPECT_FALSE(media::volumeOf(m.carpeta("datos"))->removable);
    // volumeOf also finds the read-only medium that the list of writable ones leaves out.
    EXPECT_EQ(media::volumeOf(m.carpeta("cd"))->type, "iso9660");
    EXPECT_FALSE(media::volumeOf("/"));  // the fixture table has no root
}

TEST(Unidades, AcceptingTheFirstEntryCopiesOntoItsFolder) {
    Maquina m;
    test::Copia copia;
    test::escribirDisco(copia.disco, {{10000, 300}});  // three disks expected
    copia.ui->driveAnswer = 0;
    copia.ui->scriptedAnswers = {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok};
    // An empty unit opens the window, and so does one of blanks in the next test; a folder given
    // by the caller goes straight to the copy.
    EXPECT_TRUE(copia.mostrar(""));
    EXPECT_TRUE(copia.salida.BooAceptar());

    ASSERT_EQ(copia.ui->driveWindows.size(), 1u);
    const auto& w = copia.ui->driveWindows[0];
    EXPECT_EQ(w.title, "Seleccione la unidad de destino");
    // The count is known before any piece is cut: 10,000 lines of 302 bytes make 3,020,000, more
    // than two disks of 1,400,000.
    EXPECT_EQ(w.countText, "1.44 MB Diskette 1/3");
    EXPECT_EQ(w.okCaption, "Aceptar");
    EXPECT_EQ(w.cancelCaption, "Cancelar");
    EXPECT_EQ(w.selected, 0);
    EXPECT_EQ(w.entries, (std::vector<std::string>{
                             m.carpeta("usb") + "  (/dev/sdz2, vfat, extraíble)"_a,
                             m.carpeta("tarjeta sd") + "  (/dev/sdz4, vfat, extraíble)"_a,
                             m.carpeta("doble") + "  (/dev/sdz6, exfat, extraíble)"_a,
                             m.carpeta("datos") + "  (/dev/sda1, ext4)"}));

    EXPECT_EQ(copia.ui->messages.size(), 3u) << "a prompt for each disk";
    EXPECT_EQ(test::nombres(m.carpeta("usb")),
              (std::vector<std::string>{"OP2003.001", "OP2003.002", "OP2003.003"}));
    EXPECT_EQ(copia.discos, 3);
    EXPECT_TRUE(copia.ui->busyChanges.back()) << "the busy pointer stays after the window";
}

TEST(Unidades, CancelInTheWindowCopiesAndDeletesNothing) {
    Maquina m;
    test::Copia copia("E");
    test::escribirDisco(copia.disco, {{10, 250}});
    // A cancel in the window still returns true, so a caller learns of it from BooAceptar. No
    // driveAnswer is set: the fake then cancels.
    EXPECT_TRUE(copia.mostrar("   "));
    EXPECT_FALSE(copia.salida.BooAceptar());
    ASSERT_EQ(copia.ui->driveWindows.size(), 1u);
    const auto& w = copia.ui->driveWindows[0];
    EXPECT_EQ(w.title, "Aukeratu helburuko unitatea");
    EXPECT_EQ(w.okCaption, "Onartu");
    EXPECT_EQ(w.cancelCaption, "Ezeztatu");
    EXPECT_EQ(w.entries[0], m.carpeta("usb") + "  (/dev/sdz2, vfat, aldagarria)");
    EXPECT_TRUE(fs::exists(copia.disco));
    // The count starts at -1 in the fixture, so 0 shows that it was set on this path too.
    EXPECT_EQ(copia.discos, 0);
    EXPECT_TRUE(copia.ui->messages.empty());
    for (auto* d : {"usb", "datos"}) EXPECT_TRUE(test::nombres(m.carpeta(d)).empty()) << d;
}

TEST(Unidades, AcceptingAnEmptyListGivesNoDestination) {
    test::Medios nada;
    test::Copia copia;
    test::escribirDisco(copia.disco, {{10, 250}});
    // Accepted with no entry selected. Unlike a cancel, this makes booMostrar return false.
    copia.ui->driveAnswer = -1;
    EXPECT_FALSE(copia.mostrar(""));
    EXPECT_TRUE(copia.ui->driveWindows.at(0).entries.empty());
    EXPECT_TRUE(fs::exists(copia.disco)) << "nothing was copied: the disk file stays";
    EXPECT_TRUE(copia.ficherosQKA().empty()) << "nothing is left in the temporary folder on this return either";
    EXPECT_EQ(copia.discos, 0);
}

TEST(Unidades, WithoutADisplayTheWindowIsCancelled) {
    ui::ConsoleUi console;
    ui::DriveWindow w;
    w.title = "Seleccione la unidad de destino";
    // An entry is offered, so the refusal does not come from an empty list.
    w.entries = {"/media/usb  (/dev/sdb1, vfat)"};
    EXPECT_FALSE(console.chooseDrive(w));
    EXPECT_TRUE(w.unanswered);  // nobody's choice: the copy has no destination
}

}  // namespace
}  // namespace orv
