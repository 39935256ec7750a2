// The Retry/Cancel box of a failing step, the texts of the system's errors,
// and the destinations this system does not have.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "diskout/Destino.h"
#include "fixture.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace orv::literals;

const std::vector<test::Lineas> kDosPiezas = {{5601, 250}};

TEST(Errores, SystemErrorsMapToTheThreeMessages) {
    // An empty code means that no message of the table fits the error; the box then shows the
    // system's own description of it.
    struct Case {
        int error;
        const char* code;
    } cases[] = {
        {ENOSPC, "305"}, {EDQUOT, "305"},                                                     //
        {ENXIO, "306"},  {ENODEV, "306"},  {EIO, "306"}, {ENOMEDIUM, "306"}, {EROFS, "306"},  //
        {ENOENT, "307"}, {ENOTDIR, "307"},                                                    //
        {EACCES, ""},    {EISDIR, ""},     {EINVAL, ""},
    };
    // The text of the error is added to a failure because the code alone would not tell which row
    // of its group went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(destino::strCodigoMensaje(c.error), c.code) << std::strerror(c.error);
    EXPECT_EQ(destino::strDescripcionFallo(EACCES), "Permiso denegado");
}

// A text equal in both languages fails as well, which catches an entry filled in for one language
// and copied to the other.
TEST(Errores, TheMessagesUsedExistInBothLanguages) {
    ui::ScopedRecordingUi ui;
    clsGestorMensajes m;
    // The file name has to be set before the table is loaded from it.
    m.strFicheroMensajes(test::sourceDir() + "/prn/MENSAJES.TXT");
    ASSERT_TRUE(m.booCargarTabla());
    for (const char* code : {"300", "301", "302", "303", "305", "306", "307"}) {
        const std::string es = m.strMensaje(code, "MEN", "C"), eu = m.strMensaje(code, "MEN", "E");
        EXPECT_FALSE(es.empty()) << code;
        EXPECT_FALSE(eu.empty()) << code;
        EXPECT_NE(es, eu) << code;
    }
    // Neither the load nor a lookup may report trouble through a box; the recording UI would have
    // kept it.
    EXPECT_TRUE(ui->messages.empty());
}

// The destination does not exist at first. Box 1 finds it still missing and its Retry fails again;
// box 2 makes it before the answer is given, so the second Retry goes through. Hence two boxes,
// and then both pieces.
TEST(Errores, RetryRepeatsTheFailedStepUntilItSucceeds) {
    test::Medios sinMedios;
    test::Copia copia;
    const std::string folder = copia.destino.file("DISCO");
    test::escribirDisco(copia.disco, kDosPiezas);
    int boxes = 0;
    // The folder is made after the second box: the step then succeeds.
    copia.ui->antesDeResponder = [&](const ui::Message&) {
        if (++boxes == 2) std::filesystem::create_directory(folder);
    };
    // One answer for each expected box, in order. They must be in place before `mostrar`, which
    // shows the boxes while it runs.
    copia.ui->scriptedAnswers = {ui::Answer::Retry, ui::Answer::Retry};
    EXPECT_TRUE(copia.mostrar(folder));
    EXPECT_TRUE(copia.salida.BooAceptar());
    ASSERT_EQ(copia.ui->messages.size(), 2u);
    for (const auto& m : copia.ui->messages) {
        EXPECT_EQ(m.text, "No se encuentra la ruta: " + folder);
        EXPECT_EQ(m.title, "Generar Ficheros");
        EXPECT_EQ(m.icon, ui::Icon::Critical);
        EXPECT_EQ(m.buttons, ui::Buttons::RetryCancel);
    }
    EXPECT_EQ(test::nombres(folder), (std::vector<std::string>{"OP2003.001", "OP2003.002"}));
    EXPECT_EQ(copia.discos, 2);
    // The default pointer while the box is shown, the busy one again after Retry.
    const auto& busy = copia.ui->busyChanges;
    ASSERT_GE(busy.size(), 2u);
    // Only the last two changes are compared, since the copy may switch the pointer earlier too.
    EXPECT_EQ(std::vector<bool>(busy.end() - 2, busy.end()), (std::vector<bool>{false, true}));
}

TEST(Errores, CancelAtAnErrorBoxDeletesTheDiskFileAndLeavesNoTemporaryFile) {
    test::Medios sinMedios;
    test::Copia copia;
    const std::string folder = copia.destino.file("falta");
    test::escribirDisco(copia.disco, kDosPiezas);
    EXPECT_FALSE(copia.mostrar(folder));  // the box answers Cancel
    EXPECT_FALSE(copia.salida.BooAceptar());
    EXPECT_EQ(copia.ui->messages.size(), 1u);
    EXPECT_EQ(copia.discos, 0);
    EXPECT_FALSE(fs::exists(copia.disco));
    EXPECT_TRUE(copia.ficherosQKA().empty());
}

// A copy that failed midway left its first pieces under their final names:
// a set that cannot be completed is deleted.
TEST(Errores, ACopyThatFailsMidwayLeavesNoPieceOfItsSet) {
    test::Medios sinMedios;
    test::Copia copia;
    // The second piece cannot take its name: a folder with a file in it.
    std::filesystem::create_directory(copia.destino.file("OP2003.002"));
    copia.destino.write("OP2003.002/x", "x");
    test::escribirDisco(copia.disco, kDosPiezas);
    EXPECT_FALSE(copia.mostrar(copia.destino.path()));  // the box answers Cancel
    EXPECT_EQ(copia.ui->messages.size(), 1u);
    EXPECT_EQ(test::nombres(copia.destino.path()), std::vector<std::string>{"OP2003.002"});
    EXPECT_EQ(copia.discos, 0);
    EXPECT_FALSE(fs::exists(copia.disco));
    EXPECT_TRUE(copia.ficherosQKA().empty());
}

// A lone letter is trimmed, put in upper case and given a colon, so " b " is named "B:". A value
// that already has its colon is named exactly as it was typed, "a:" staying in lower case.
TEST(Errores, DriveLettersNameNoFolderHereAndFailNamingTheValue) {
    struct Case {
        std::string unidad, named;
    } cases[] = {
        {"a", "A:"},      {" b ", "B:"}, {"a:", "a:"}, {"B:", "B:"}, {"C:\\DATOS", "C:\\DATOS"},
        {"d:/x", "d:/x"},
    };
    // Each case needs a fixture of its own, because a failed copy deletes its disk file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unidad);
        test::Medios sinMedios;
        test::Copia copia;
        test::escribirDisco(copia.disco, {{3, 250}});
        // Relative to the current folder a letter would name a folder "A:".
        const std::string here = std::filesystem::current_path().string();
        // With the destination as current folder, a value wrongly taken as a relative path would
        // leave its files there, where the last check of the loop finds them.
        std::filesystem::current_path(copia.destino.path());
        EXPECT_FALSE(copia.mostrar(c.unidad));
        // Put back before the ASSERT below, which leaves the test at once when it fails and would
        // keep the whole process in the temporary folder.
        std::filesystem::current_path(here);
        ASSERT_EQ(copia.ui->messages.size(), 1u) << "no disk prompt, one error box";
        EXPECT_EQ(copia.ui->messages[0].text, "No se encuentra la ruta: " + c.named);
        EXPECT_TRUE(test::nombres(copia.destino.path()).empty());
    }
    // A path that merely ends in a letter and colon, such as "./a:", is an ordinary folder, and so
    // is a name of two letters.
    for (const char* folder : {"ab", "/", ".", "./a:", "DISCO"})
        EXPECT_FALSE(destino::booLetraDeUnidad(folder)) << folder;
}

TEST(Errores, AnotherFailureShowsItsOwnDescriptionAndLeavesNoTemporaryPiece) {
    test::Medios sinMedios;
    test::Copia copia;
    std::filesystem::create_directory(copia.destino.file("OP2003"));  // in the way of the piece
    test::escribirDisco(copia.disco, {{3, 250}});
    EXPECT_FALSE(copia.mostrar(copia.destino.path()));
    ASSERT_EQ(copia.ui->messages.size(), 1u);
    // In the program's language, not the system's English.
    EXPECT_EQ(copia.ui->messages[0].text, "Es un directorio: " + copia.destino.path());
    EXPECT_EQ(test::nombres(copia.destino.path()), (std::vector<std::string>{"OP2003"}));
}

// Files this process writes may grow to `bytes` (beyond it a write fails
// with EFBIG instead of a signal) until quitar or the end of the object.
class LimiteDeTamano {
public:
    explicit LimiteDeTamano(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previo_);
        senal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit r = previo_;
        r.rlim_cur = bytes;
        activo_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~LimiteDeTamano() { quitar(); }
    void quitar() {
        if (!activo_) return;
        ::setrlimit(RLIMIT_FSIZE, &previo_);
        ::signal(SIGXFSZ, senal_);
        activo_ = false;
    }
    bool activo() const { return activo_; }

private:
    rlimit previo_{};
    sighandler_t senal_ = SIG_DFL;
    bool activo_ = false;
};

// A piece whose writing fails after part of it reached the destination:
// at the box neither its working file nor the piece is there; Retry writes
// the piece again from its first line, Cancel leaves nothing.
TEST(Errores, AWriteFailingMidwayLeavesNoWorkingFileAndRetryWritesThePieceWhole) {
    for (const ui::Answer answer : {ui::Answer::Retry, ui::Answer::Cancel}) {
        SCOPED_TRACE(answer == ui::Answer::Retry ? "Retry" : "Cancel");
        test::Medios sinMedios;
        test::Copia copia;
        test::escribirDisco(copia.disco, kDosPiezas);
        LimiteDeTamano limite(1000000);  // inside the first piece, past its first block
        ASSERT_TRUE(limite.activo());
        std::vector<std::string> atTheBox{"not shown"};
        copia.ui->antesDeResponder = [&](const ui::Message&) {
            atTheBox = test::nombres(copia.destino.path());
            limite.quitar();
        };
        copia.ui->scriptedAnswers = {answer};
        const bool copied = copia.mostrar(copia.destino.path());
        limite.quitar();
        ASSERT_EQ(copia.ui->messages.size(), 1u);
        EXPECT_EQ(copia.ui->messages[0].title, "Generar Ficheros");
        EXPECT_TRUE(copia.ui->messages[0].text.ends_with(": " + copia.destino.path()));
        EXPECT_TRUE(atTheBox.empty()) << "no working file and no piece at the box";
        EXPECT_FALSE(fs::exists(copia.disco));
        if (answer == ui::Answer::Retry) {
            EXPECT_TRUE(copied);
            EXPECT_EQ(copia.discos, 2);
            EXPECT_EQ(test::nombres(copia.destino.path()),
                      (std::vector<std::string>{"OP2003.001", "OP2003.002"}));
            EXPECT_TRUE(test::readAll(copia.destino.file("OP2003.001")) ==
                        test::lineasDe(kDosPiezas, 1, 5600));
            EXPECT_TRUE(test::readAll(copia.destino.file("OP2003.002")) ==
                        test::lineasDe(kDosPiezas, 5601, 5601));
        } else {
            EXPECT_FALSE(copied);
            EXPECT_EQ(copia.discos, 0);
            EXPECT_TRUE(test::nombres(copia.destino.path()).empty());
        }
    }
}

// A file system of `kib` KiB mounted on `folder` in a mount namespace of
// this process's own, so that it goes with the process at the latest;
// false where the system does not allow it.
bool montarPequeno(const std::string& folder, int kib) {
    // A process with the privilege gets its mount namespace directly. Otherwise a user namespace
    // is made along with it, in which the process may mount; the kernel refuses that to a process
    // with several threads. Either way the process stays in the new namespace after the return, so
    // later tests run there too.
    if (::unshare(CLONE_NEWNS) != 0) {
        // Read before the `unshare`: inside a new user namespace without a map, both calls would
        // return the overflow ids.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // An unprivileged process may write `gid_map` only after `setgroups` is denied, so this
        // comes first. Each temporary stream closes at the end of its statement, which puts the
        // writes in this order.
        std::ofstream("/proc/self/setgroups") << "deny";
        // Maps root inside to the caller outside, one id long: for user 1000 the line is "0 1000
        // 1".
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Makes every mount below the root private; under shared propagation the new mount could
    // spread to other namespaces.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(kib) + "k";
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

TEST(Errores, AFullMediumGivesTheFullDiskMessageWithRetryAndCancel) {
    test::Copia copia;
    // Unmounts on every way out of the test, a failed ASSERT included. It is declared after
    // `copia` and so destroyed before it, while the folder still exists; MNT_DETACH lets the
    // unmount succeed even if the folder is in use.
    struct Montaje {
        std::string folder;
        bool hecho;
        ~Montaje() {
            if (hecho) ::umount2(folder.c_str(), MNT_DETACH);
        }
    } montaje{copia.destino.path(), montarPequeno(copia.destino.path(), 2048)};
    // Leaves the test here, so nothing below runs on the ordinary file system, which would not
    // fill up.
    if (!montaje.hecho)
        GTEST_SKIP()
            << "no small file system can be mounted here: the full-medium case is not tried";
    // Real mount table: a memory file system is no removable medium.
    const std::string filler = copia.destino.write("relleno", std::string(1024 * 1024, 'x'));
    test::escribirDisco(copia.disco, kDosPiezas);

    // Retry while it is still full, Retry once room is made: the copy ends.
    copia.ui->antesDeResponder = [&](const ui::Message&) {
        // The hook runs before the box is recorded, so a size of 1 means the second box. The
        // filler leaves about 1 MiB of the 2, too little for the first piece of 1,411,200 bytes;
        // without it both pieces fit.
        if (copia.ui->messages.size() == 1) fs::removeFile(filler);
    };
    copia.ui->scriptedAnswers = {ui::Answer::Retry, ui::Answer::Retry};
    EXPECT_TRUE(copia.mostrar(copia.destino.path()));
    ASSERT_EQ(copia.ui->messages.size(), 2u);
    for (const auto& m : copia.ui->messages)
        EXPECT_EQ(m.text, "El disco está lleno: "_a + copia.destino.path());
    EXPECT_EQ(test::nombres(copia.destino.path()),
              (std::vector<std::string>{"OP2003.001", "OP2003.002"}));
    EXPECT_EQ(copia.discos, 2);

    // Cancel: nothing of the piece stays, under its name or another.
    test::Copia otra;
    // The pieces of the first copy go, so that the filler fits again and the medium is just as
    // full as before.
    for (const auto& n : test::nombres(copia.destino.path())) fs::removeFile(copia.destino.file(n));
    copia.destino.write("relleno", std::string(1024 * 1024, 'x'));
    test::escribirDisco(otra.disco, kDosPiezas);
    // `otra` keeps its disk and scratch files in its own temporary folder and shares only the
    // mounted destination. It has no scripted answers, so its box is answered with Cancel.
    EXPECT_FALSE(otra.mostrar(copia.destino.path()));
    ASSERT_EQ(otra.ui->messages.size(), 1u);
    EXPECT_EQ(otra.ui->messages[0].text, "El disco está lleno: "_a + copia.destino.path());
    EXPECT_FALSE(otra.salida.BooAceptar());
    EXPECT_EQ(test::nombres(copia.destino.path()), (std::vector<std::string>{"relleno"}));
    EXPECT_FALSE(fs::exists(otra.disco));
    EXPECT_TRUE(otra.ficherosQKA().empty());
}

}  // namespace
}  // namespace orv
