// A real print job: a private CUPS server of the test's own (configuration,
// spool and a socket in a temporary folder, no network port) with one queue
// whose backend keeps each job's file. The test is skipped where cupsd
// cannot start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "outside/bintor/Bintor.h"
#include "platform/cups/printers.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "print_check.h"
#include "test_support.h"

namespace orv {
namespace {

using namespace orv::literals;
namespace sfs = std::filesystem;

// cupsd in the foreground, stopped with the object (and with the test
// process, should that die first).
class PrivateCups {
public:
    // Writes the whole server tree first, then starts cupsd and waits for its socket, at most
    // about 5 seconds (100 polls of 50 ms). A server that does not come up is not reported here:
    // the caller has to ask running().
    explicit PrivateCups(const std::string& root) : root_(root) {
        for (const char* d : {"conf", "spool", "cache", "state", "logs", "bin/backend", "out"})
            sfs::create_directories(root_ + "/" + d);
        // The backend runs as the server's user: it must reach its files.
        sfs::permissions(root_, sfs::perms(0755));
        // Reaching a file takes search permission on each folder above it, so the parent, the
        // test's own temporary folder, is opened as well.
        sfs::permissions(sfs::path(root_).parent_path(), sfs::perms(0755));
        // The backend creates the job files here and may run as a user who does not own the
        // folder.
        sfs::permissions(root_ + "/out", sfs::perms(0777));
        // ServerBin points at this private bin folder, so the installed daemons and filters are
        // linked into it, while the backend folder stays the test's own.
        sfs::create_symlink("/usr/lib/cups/daemon", root_ + "/bin/daemon");
        sfs::create_symlink("/usr/lib/cups/filter", root_ + "/bin/filter");
        // CUPS calls a backend without arguments to list devices, hence the early exit. For a job,
        // $1 is its number, $3 its title and $6 the file; without $6 the data comes on standard
        // input. Job 1 leaves job-1.pdf and then job-1.title, and the test relies on that order.
        write("bin/backend/copia",
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && exit 0\n"
              "dir=\"${DEVICE_URI#copia:}\"\n"
              "if [ -n \"$6\" ]; then cp \"$6\" \"$dir/job-$1.pdf\"; else cat > "
              "\"$dir/job-$1.pdf\"; fi\n"
              "printf '%s' \"$3\" > \"$dir/job-$1.title\"\n");
        // The file made by write() has no execute bit, and cupsd cannot run a backend without one.
        chmod((root_ + "/bin/backend/copia").c_str(), 0755);
        // The one Listen line names the socket, and no operation asks for authentication, so the
        // job is accepted without a password.
        write("conf/cupsd.conf", "Listen " + socket() +
                                     "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                     "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                     "  </Limit>\n</Policy>\n");
        // Each path is moved under root_, which keeps the spool, state and logs of an installed
        // server out of the test.
        write("conf/cups-files.conf",
              "ServerRoot " + root_ + "/conf\nServerBin " + root_ + "/bin\nRequestRoot " + root_ +
                  "/spool\nTempDir " + root_ + "/spool\nCacheDir " + root_ + "/cache\nStateDir " +
                  root_ + "/state\nErrorLog " + root_ + "/logs/error_log\nAccessLog " + root_ +
                  "/logs/access_log\nPageLog " + root_ + "/logs/page_log\nPrintcap " + root_ +
                  "/state/printcap\n");
        // The scheme of the URI selects the backend copia, and the script strips it to get the
        // folder: copia:/tmp/x/out becomes /tmp/x/out.
        write("conf/printers.conf", "<Printer PDFQ>\nDeviceURI copia:" + root_ +
                                        "/out\nState Idle\nAccepting Yes\nShared No\n</Printer>\n");

        pid_ = fork();
        if (pid_ == 0) {
            // This setting survives execl, so cupsd gets SIGTERM even if the test process dies
            // without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (root_ + "/conf/cupsd.conf").c_str(),
                  "-s", (root_ + "/conf/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // that the child inherited from the test process.
            _exit(127);
        }
        for (int i = 0; i < 100 && pid_ > 0 && !sfs::exists(socket()); ++i) {
            // A match means that cupsd has ended and is now reaped. With pid_ at -1, running()
            // gives false and the destructor sends no signal to a number that may be reused.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The wait blocks until cupsd has gone, so the temporary folder, declared before this object
    // in the test, is removed only after the server stops using it.
    ~PrivateCups() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Both conditions count: when the wait runs out, the process can be alive without a socket.
    bool running() const { return pid_ > 0 && sfs::exists(socket()); }
    std::string socket() const { return root_ + "/cups.sock"; }
    std::string out() const { return root_ + "/out"; }
    std::string log() const { return test::readAll(root_ + "/logs/error_log"); }

private:
    void write(const std::string& name, const std::string& content) {
        std::FILE* f = std::fopen((root_ + "/" + name).c_str(), "w");
        std::fputs(content.c_str(), f);
        std::fclose(f);
    }
    std::string root_;
    pid_t pid_ = -1;
};

TEST(PrintJob, FinishedDocumentIsOneJobOfTheNamedPrinterTitledWithItsFirstPage) {
    if (access("/usr/sbin/cupsd", X_OK) != 0) GTEST_SKIP() << "cupsd is not installed";
    test::TempDir dir;
    PrivateCups cups(dir.file("cups"));
    if (!cups.running()) GTEST_SKIP() << "cupsd could not start here: " << cups.log();
    // libcups takes a value that starts with a slash as a local socket, which leads the print job
    // to the private server.
    setenv("CUPS_SERVER", cups.socket().c_str(), 1);

    ui::ScopedRecordingUi cajas;
    Bintor bintor;
    bintor.strCarpetaDocumentos(dir.file("IMPRESOS"));
    bintor.strRutaImagenes(test::sourceDir() + "/prn/_WMF");
    ASSERT_TRUE(bintor.booCargarDefinicionImpresos(test::sourceDir() + "/prn/DEF_IMP.TXT"));
    // The queue is called PDFQ, so this also checks that the name is matched whatever its case.
    bintor.strImpresora("pdfq");
    ASSERT_TRUE(bintor.booIniciarDocumento());
    CollectionPtr v = newCollection();
    v->add("B12345674", "K_102");
    ASSERT_TRUE(bintor.booImprimirImpreso(v, "34701", "Modelo 347. Ejemplar Interesado"));
    ASSERT_TRUE(bintor.booImprimirImpreso(v, "34702", "otro título"_a));
    bintor.FinalizarDocumento();
    ASSERT_TRUE(cajas->messages.empty()) << cajas->messages[0].text;

    std::string job;
    // Waits up to about 10 seconds (200 polls of 50 ms) for the title file, which the backend
    // writes after the document.
    for (int i = 0; i < 200 && job.empty(); ++i) {
        for (const auto& e : sfs::directory_iterator(cups.out()))
            if (e.path().extension() == ".title") job = e.path().string();
        if (job.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(job.empty()) << "no job reached the queue: " << cups.log();
    // The shell creates the title file before printf fills it, so finding its name does not yet
    // mean that its text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(test::readAll(job), "Modelo 347. Ejemplar Interesado");
    // ".title" has 6 characters: job-1.title is cut to job-1 and becomes job-1.pdf.
    const std::string pdf = job.substr(0, job.size() - 6) + ".pdf";
    EXPECT_EQ(test::readAll(pdf), test::readAll(bintor.strDocumentoFinalizado()));
    EXPECT_EQ(test::pdfInfo(pdf, "Pages"), "2");
    unsetenv("CUPS_SERVER");
}

// Needs no cupsd: the printer list is set by the test, and the network path asked for is not in
// it. Finishing must still leave the document on disk and show no message.
TEST(PrintJob, PrinterThatIsNoDestinationGetsNothingAndTheDocumentIsKept) {
    test::TempDir dir;
    ui::ScopedRecordingUi cajas;
    printers::ScopedPrinters impresoras({"OTRA"}, "OTRA");
    Bintor bintor;
    bintor.strCarpetaDocumentos(dir.file("IMPRESOS"));
    bintor.strRutaImagenes(test::sourceDir() + "/prn/_WMF");
    ASSERT_TRUE(bintor.booCargarDefinicionImpresos(test::sourceDir() + "/prn/DEF_IMP.TXT"));
    bintor.strImpresora("\\\\SERVIDOR\\IMPRESORA");
    ASSERT_TRUE(bintor.booIniciarDocumento());
    ASSERT_TRUE(bintor.booImprimirImpreso(newCollection(), "34700", "t"));
    bintor.FinalizarDocumento();
    EXPECT_TRUE(fs::isRegularFile(bintor.strDocumentoFinalizado()));
    EXPECT_TRUE(cajas->messages.empty());
}

}  // namespace
}  // namespace orv
