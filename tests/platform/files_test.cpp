#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/error.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "platform/line_writer.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "test_support.h"

using namespace orv;
using namespace orv::literals;
using orv::test::readAll;
using orv::test::TempDir;

TEST(TextFile, EveryLineEndIsALineEnd) {
    // "\r\n" is one line end, not two. An end closes a line and opens none, so "" has no lines,
    // "\r\n" has one empty line, and a last line without an end still counts.
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(textfile::splitLines(c.content), c.lines) << c.content;
}

TEST(TextFile, WritesCrLfAndAppends) {
    TempDir d;
    std::string f = d.file("x.txt");
    ASSERT_TRUE(textfile::writeLines(f, {"uno", "dos"}));
    ASSERT_TRUE(textfile::appendLine(f, "tres"));
    EXPECT_EQ(readAll(f), "uno\r\ndos\r\ntres\r\n");
    EXPECT_EQ(textfile::readLines(f), (std::vector<std::string>{"uno", "dos", "tres"}));
    // A missing folder is not made on the way; the write fails.
    EXPECT_FALSE(textfile::writeLines(d.file("no/such/folder.txt"), {"x"}));
}

TEST(TextFile, MissingFileFailsClearly) {
    std::vector<std::string> lines;
    EXPECT_FALSE(textfile::tryReadLines("/no/such/file", lines));
    EXPECT_THROW(textfile::readLines("/no/such/file"), RuntimeError);
}

TEST(TextFile, LineReaderCountsBytesWithLineEnds) {
    TempDir d;
    std::string f = d.write("data.txt", "ab\r\ncd\nef");
    textfile::LineReader r;
    ASSERT_TRUE(r.open(f));
    std::string line;
    std::vector<std::string> got;
    while (r.next(line)) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"ab", "cd", "ef"}));
    // 4 bytes for "ab\r\n", 3 for "cd\n" and 2 for "ef": the line ends count as they are in the
    // file, not as a fixed size per line.
    EXPECT_EQ(r.bytesRead(), 9u);
    EXPECT_EQ(r.size(), 9u);
}

TEST(TextFile, LineReaderReadsInBlocksAsItReadsLines) {
    // Lines that end at, and across, the edges of the blocks read, with
    // every kind of line end, compared with the reading of a whole file.
    std::string content;
    for (int n = 0; content.size() < 300000; ++n) {
        // Each line is 37 characters longer than the one before, starting from an empty one, so
        // the line ends fall at many different offsets; the three kinds of end take turns.
        content += std::string(static_cast<std::size_t>(n * 37 % 70000), 'a' + n % 26);
        content += n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\r" : "\n";
    }
    for (std::size_t cut : {65535u, 65536u, 131071u}) {
        // Puts "\r" at offset cut - 1 and "\n" at offset cut. With 65536 a limit of 64 KB falls
        // between the two, and a reader that forgot the "\r" would give an extra empty line; with
        // 65535 and 131071 the pair ends exactly at such a limit.
        std::string c = content.substr(0, cut - 1) + "\r\n" + content.substr(cut - 1) + "end";
        TempDir d;
        std::string f = d.write("big.txt", c);
        textfile::LineReader r;
        ASSERT_TRUE(r.open(f));
        std::vector<std::string> got;
        for (std::string line; r.next(line);) got.push_back(line);
        EXPECT_FALSE(r.failed());
        EXPECT_EQ(got, textfile::splitLines(c)) << cut;
        EXPECT_EQ(r.bytesRead(), c.size()) << cut;
    }
}

// A part of a file is read as a file of its own: its lines alone, also
// across the blocks read, the CR LF that ends it included.
TEST(TextFile, LineReaderOfAPartReadsItsLinesAlone) {
    std::string content = "cero\r\n";
    const uint64_t desde = content.size();
    std::vector<std::string> lineas;
    while (content.size() < 200000) {
        lineas.push_back(std::string(251, char('a' + lineas.size() % 26)));
        content += lineas.back() + "\r\n";
    }
    const uint64_t hasta = content.size();
    content += "fuera\r\n";
    TempDir d;
    const std::string f = d.write("partes.txt", content);
    textfile::LineReader r;
    ASSERT_TRUE(r.open(f, desde, hasta));
    EXPECT_EQ(r.size(), hasta - desde);
    std::vector<std::string> got;
    for (std::string line; r.next(line);) got.push_back(line);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(got, lineas);
    EXPECT_EQ(r.bytesRead(), hasta - desde);
    // An empty part has no line; a part past the end cannot be read.
    ASSERT_TRUE(r.open(f, hasta, hasta));
    std::string line;
    EXPECT_FALSE(r.next(line));
    EXPECT_FALSE(r.failed());
    EXPECT_FALSE(r.open(f, desde, content.size() + 1));
    EXPECT_FALSE(r.open(f, hasta, desde));
}

TEST(TextFile, LineWriterKeepsItsFileOpenAndWritesTheBytesOfAppendLine) {
    TempDir d;
    const std::string viaAppend = d.file("append.txt"), viaWriter = d.file("writer.txt");
    textfile::LineWriter w;
    ASSERT_TRUE(w.open(viaWriter));
    for (int i = 0; i < 5000; ++i) {
        std::string line =
            "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), 'x');
        // The same lines go to both files, one through appendLine and one through the writer, so
        // that the files can be compared byte by byte at the end.
        ASSERT_TRUE(textfile::appendLine(viaAppend, line));
        ASSERT_TRUE(w.append(line));
        // Whoever reads the file through the platform finds every line.
        if (i % 1000 == 0) {
            EXPECT_EQ(static_cast<int64_t>(readAll(viaAppend).size()), fs::fileSize(viaWriter));
        }
    }
    EXPECT_EQ(textfile::readLines(viaWriter).size(), 5000u);
    // Writes to the same path while `w` is open: the lines that the writer still holds have to
    // reach the file first, or "after" would stand before them.
    ASSERT_TRUE(textfile::appendLine(viaWriter, "after"));  // behind what the writer holds
    ASSERT_TRUE(w.append("last"));
    ASSERT_TRUE(w.close());
    EXPECT_FALSE(w.append("closed"));
    ASSERT_TRUE(textfile::appendLines(viaAppend, {"after", "last"}));
    EXPECT_EQ(readAll(viaWriter), readAll(viaAppend));
    EXPECT_TRUE(fs::copyFile(viaWriter, d.file("copy.txt")));

    // An existing file is appended to, or emptied when asked.
    textfile::LineWriter again;
    ASSERT_TRUE(again.open(viaWriter, textfile::LineWriter::Mode::Truncate));
    ASSERT_TRUE(again.append("only"));
    // `again` is still open here, so the read has to find a line that was never closed or flushed
    // by the test.
    EXPECT_EQ(textfile::readLines(viaWriter), std::vector<std::string>{"only"});
}

TEST(TextFile, LineWriterReportsWhatItCouldNotWrite) {
    TempDir d;
    textfile::LineWriter w;
    EXPECT_FALSE(w.open(d.file("no/such/folder.txt")));
    EXPECT_FALSE(w.open(d.path()));  // a folder
    // A writer whose open failed refuses both append and close, so a caller that overlooks the
    // open still learns of it.
    EXPECT_FALSE(w.append("x"));
    EXPECT_FALSE(w.close());

    // A file that cannot grow past 100 KB: every line that does not reach
    // it is told, at the append that writes it out or at close.
    const std::string f = d.file("limited.txt");
    // The limit is set in a child because it holds for the whole process, and an ordinary process
    // cannot raise its hard limit again.
    pid_t pid = fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond this size fails with an error; by default the
        // signal would end the process.
        struct rlimit limit = {100 * 1024, 100 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        textfile::LineWriter lw;
        if (!lw.open(f)) _exit(3);
        // A line takes 102 bytes with its "\r\n", so at most 1003 whole lines fit in 102400 bytes
        // and an append has to fail long before 10000.
        int accepted = 0;
        while (accepted < 10000 && lw.append(std::string(100, 'x'))) ++accepted;
        // After the first refusal the writer must go on refusing, and close must fail as well;
        // exit status 4 means that one of them claimed success, 3 that the file did not open.
        if (accepted == 10000 || lw.append("later") || lw.close()) _exit(4);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LE(fs::fileSize(f), 100 * 1024);
}

// Lines appended through a writer reach the file when the run stops early:
// the writer is released, or the process ends through std::exit.
// A link planted at the name of a file made at its first write took the
// lines into the link's target: made anew at the start, the file keeps its
// name, and its lines go through its own descriptor whatever is put there.
TEST(TextFile, LineWriterMadeAnewNeverFollowsALinkAndKeepsItsDescriptor) {
    TempDir d;
    const std::string victima = d.write("victim", "VICTIM\r\n");
    const std::string enlace = d.file("link.txt");
    ASSERT_EQ(::symlink(victima.c_str(), enlace.c_str()), 0);
    textfile::LineWriter w;
    EXPECT_FALSE(w.open(enlace, textfile::LineWriter::Mode::Create));
    EXPECT_FALSE(w.open(victima, textfile::LineWriter::Mode::Create));  // a file is there

    const std::string f = d.file("errores.txt");
    ASSERT_TRUE(w.open(f, textfile::LineWriter::Mode::Create));
    ASSERT_TRUE(w.append("one"));
    ASSERT_TRUE(w.flush());
    // The name taken over by a link: the writer's lines stay its own.
    ASSERT_EQ(::rename(f.c_str(), d.file("moved.txt").c_str()), 0);
    ASSERT_EQ(::symlink(victima.c_str(), f.c_str()), 0);
    ASSERT_TRUE(w.append("two"));
    ASSERT_TRUE(w.close());
    EXPECT_EQ(readAll(victima), "VICTIM\r\n");
    EXPECT_EQ(readAll(d.file("moved.txt")), "one\r\ntwo\r\n");
}

// Lines appended through a writer reach the file when the run stops early:
// the writer is released, or the process ends through std::exit.
TEST(TextFile, LineWriterLosesNothingWhenTheRunStopsEarly) {
    TempDir d;
    const std::string f = d.file("early.txt");
    {
        // No close here: leaving the block destroys the writer, and that alone has to write the
        // line out.
        textfile::LineWriter w;
        ASSERT_TRUE(w.open(f));
        ASSERT_TRUE(w.append("released"));
    }
    pid_t pid = fork();
    if (pid == 0) {
        // Since no destructor runs for this object, the line can reach the file only through work
        // done at std::exit. _exit would skip that work.
        static auto* w = new textfile::LineWriter;  // never destroyed
        if (!w->open(f) || !w->append("exit")) _exit(3);
        std::exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(textfile::readLines(f), (std::vector<std::string>{"released", "exit"}));
}

TEST(Ini, ProfileReadRules) {
    TempDir d;
    std::string f = d.write("p.ini",
                            "; comment\r\n"
                            "[Datos]\r\n"
                            "  Fichero =  \"/tmp/a b.txt\"  \r\n"
                            "fichero=second\r\n"
                            "Vacio=\r\n"
                            "[datos]\r\n"
                            "Otro=1\r\n"
                            "[Largo]\n"
                            "v=" +
                                std::string(300, 'x') + "\n");
    // The first of two equal keys wins, whatever their case, and the blanks and quotes around the
    // value are dropped.
    EXPECT_EQ(ini::readString(f, "DATOS", "FICHERO", "def"), "/tmp/a b.txt");
    // A key with nothing after "=" is present and gives "", not the default.
    EXPECT_EQ(ini::readString(f, "Datos", "Vacio", "def"), "");
    // "Otro" stands under a second [datos], which is not searched once the first has been found.
    EXPECT_EQ(ini::readString(f, "Datos", "Otro", "def"), "def");  // first section wins
    EXPECT_EQ(ini::readString(f, "Nada", "x", "def"), "def");
    EXPECT_EQ(ini::readString(d.file("none.ini"), "a", "b", "def"), "def");
    // The value has 300 characters; a read gives at most 254 of them.
    EXPECT_EQ(ini::readString(f, "Largo", "v", "").size(), 254u);
    // Keys come in file order, as spelled there and with repeats; the second [datos] adds none.
    EXPECT_EQ(ini::readSectionKeys(f, "datos"),
              (std::vector<std::string>{"Fichero", "fichero", "Vacio"}));
}

TEST(Ini, WriteReplacesInPlaceAndKeepsTheRest) {
    TempDir d;
    std::string f = d.write("p.ini", "[A]\r\nx=1\r\n; keep\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    // The line keeps its place but takes the new spelling of the key, "X"; the header stays "[A]"
    // although "a" was asked for.
    ASSERT_TRUE(ini::writeString(f, "a", "X", "9"));
    // A new key goes after the last line with text in its section, before the blank line that
    // parts it from [B]. A new section, as in the next write, goes to the end of the file.
    ASSERT_TRUE(ini::writeString(f, "A", "w", "new"));
    ASSERT_TRUE(ini::writeString(f, "C", "k", "v"));
    EXPECT_EQ(readAll(f),
              "[A]\r\nX=9\r\n; keep\r\ny=2\r\nw=new\r\n\r\n[B]\r\nz=3\r\n[C]\r\nk=v\r\n");
    std::string g = d.file("new.ini");
    ASSERT_TRUE(ini::writeString(g, "S", "k", "ñ"_a));
    EXPECT_EQ(ini::readString(g, "S", "k", ""), "ñ"_a);
}

TEST(Ini, LineBreaksCannotWriteExtraKeys) {
    TempDir d;
    std::string f = d.write("p.ini", "[A]\r\nx=1\r\n");
    // Written as it is, this value would end its line and leave "QKA=S" as a key of its own. The
    // write is refused as a whole, and the file keeps its bytes.
    EXPECT_FALSE(ini::writeString(f, "A", "x", "2\r\nQKA=S"));
    EXPECT_FALSE(ini::writeString(f, "A\n[B]", "x", "2"));
    EXPECT_FALSE(ini::writeString(f, "A", "", "2"));
    EXPECT_EQ(readAll(f), "[A]\r\nx=1\r\n");
}

// A key beginning with "[" or ";" was written and reported as written, but
// read back as a section header (hiding the keys after it) or a comment.
TEST(Ini, KeysThatWouldReadAsASectionOrACommentAreRefused) {
    TempDir d;
    std::string f = d.write("p.ini", "[A]\r\nx=1\r\n");
    // " [B" is refused despite its blank, because blanks before a key are skipped on reading.
    // "a=b" would read back as the key "a" with a value that begins with "b=".
    for (const char* key : {"[B]", " [B", ";x", "a=b"})
        EXPECT_FALSE(ini::writeString(f, "A", key, "2")) << key;
    EXPECT_EQ(readAll(f), "[A]\r\nx=1\r\n");
    EXPECT_TRUE(ini::writeString(f, "A", "b[1];", "2"));  // inside a key they are plain
    EXPECT_EQ(ini::readString(f, "A", "b[1];", ""), "2");
}

TEST(Files, TempFileIsPrivateAndNamedByPrefix) {
    TempDir d;
    std::string f = fs::makeTempFile(d.path(), "QKDX");
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(fs::nameOf(f).substr(0, 3), "QKD");
    EXPECT_EQ(fs::fileSize(f), 0);
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    // Read and write for the owner and nothing for others; the mask drops the bits that tell the
    // type of file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(fs::makeTempFile(d.path(), "QKD"), f);
    // A file that cannot be made is told by an empty name, not by an error.
    EXPECT_EQ(fs::makeTempFile(d.file("missing"), "QKD"), "");
}

// An empty source was reported as a failed copy (and QKAPDF.txt not made).
TEST(Files, CopyFileCopiesEveryByteAnEmptyFileToo) {
    TempDir d;
    // Longer than the first two contents copied over it, so any old bytes left behind would show
    // in the comparison.
    const std::string destino = d.write("destino.txt", "an older, longer content");
    for (const std::string& contenido :
         {std::string(), std::string("a\r\nb\0c", 6), std::string(3 << 20, 'x')}) {
        // The length 6 is given because the text holds a zero byte, where a plain literal would
        // stop. The last content is 3 MB, more than a small copy buffer takes at once.
        SCOPED_TRACE(contenido.size());
        EXPECT_TRUE(fs::copyFile(d.write("origen.txt", contenido), destino));
        EXPECT_EQ(readAll(destino), contenido);
    }
    EXPECT_FALSE(fs::copyFile(d.file("missing.txt"), destino));
    EXPECT_FALSE(fs::copyFile(d.path(), destino));  // a folder
    EXPECT_FALSE(fs::copyFile(d.file("origen.txt"), d.file("no/such/folder.txt")));
}

// The kernel's copy gives nothing for a file whose length it does not know:
// such a file is read instead of being copied empty. A copy told to stop
// before a block fails.
TEST(Files, CopyFileCopiesAFileOfUnknownLengthAndStopsWhenAsked) {
    TempDir d;
    const std::string destino = d.file("destino.txt");
    ASSERT_TRUE(fs::copyFile("/proc/self/status", destino));
    EXPECT_NE(readAll(destino).find("Name:"), std::string::npos);

    const std::string origen = d.write("origen.txt", std::string(20 << 20, 'x'));
    int bloques = 0;
    EXPECT_FALSE(fs::copyFile(origen, destino, [&] { return ++bloques < 2; }));
    EXPECT_EQ(bloques, 2);
    EXPECT_LT(readAll(destino).size(), std::size_t{20} << 20);
    EXPECT_TRUE(fs::copyFile(origen, destino, [] { return true; }));
    EXPECT_EQ(readAll(destino).size(), std::size_t{20} << 20);
}

// Reads and writes at an offset take every byte asked for, and a read tells
// where the file ends by giving fewer.
TEST(Files, ReadAtAndWriteAtTakeEveryByteAndAReadStopsAtTheEnd) {
    TempDir d;
    const std::string ruta = d.write("datos.bin", std::string(10, '-'));
    const int fd = ::open(ruta.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fs::writeAt(fd, "abc", 3, 4), 3u);
    EXPECT_EQ(fs::writeAt(fd, "xyz", 3, 12), 3u);  // past the end: a hole first
    char leido[32] = {};
    EXPECT_EQ(fs::readAt(fd, leido, sizeof leido, 2), 13u);
    EXPECT_EQ(std::string(leido, 13), std::string("--abc---", 8) + std::string("\0\0", 2) + "xyz");
    EXPECT_EQ(fs::readAt(fd, leido, 4, 15), 0u);
    ::close(fd);
    EXPECT_EQ(fs::writeAt(fd, "abc", 3, 0), 0u);  // closed: nothing, with errno
}

TEST(Files, ExclusiveFileHeldByAnotherProcessIsNeitherTakenNorEmptied) {
    TempDir d;
    std::string f = d.write("N001.TXT", "");
    fs::ExclusiveFile mine;
    ASSERT_TRUE(mine.open(f));
    // Written through the path while `mine` holds the file: the text shows below whether the other
    // process emptied it.
    ASSERT_TRUE(textfile::writeLines(f, {"held"}));
    pid_t pid = fork();
    if (pid == 0) {
        fs::ExclusiveFile other;
        // Status 0 means that the open was refused. _exit leaves without destroying the child's
        // copy of `mine`.
        _exit(other.open(f) ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(f), "held\r\n");
    mine.close();
    fs::ExclusiveFile again;
    EXPECT_TRUE(again.open(f));
    // A successful open empties the file, which is why a refused one must be shown to leave it
    // alone.
    EXPECT_EQ(readAll(f), "");
}

namespace race {
// Another process's part, played between the late opener's open and lock.
fs::ExclusiveFile* holder = nullptr;
// Null in the round where nobody makes the file again.
fs::ExclusiveFile* third = nullptr;
int calls = 0;
void holderDeletesAndAThirdTakesTheName(const std::string& path) {
    // Acts once in each round. The take of `third` below, or a second try by the late opener, may
    // come through this hook again and must not delete the new file.
    if (calls++ > 0) return;
    ::unlink(path.c_str());
    // Closed after the unlink: the name is already gone when the lock is released, so the late
    // opener is left with a file that it can lock but that is no longer at the path.
    holder->close();
    if (third) {
        EXPECT_EQ(third->take(path), fs::ExclusiveFile::Result::Opened);
    }
}
}  // namespace race

// Two processes could hold one numbered file: a late opener locked the file
// its holder had just deleted, while a third made and locked a new one of
// that name.
TEST(Files, ExclusiveFileLocksOnlyTheFileStillAtThePath) {
    TempDir d;
    const std::string f = d.write("N001.TXT", "");
    for (bool aThirdTakesIt : {true, false}) {
        fs::ExclusiveFile holder, third, late;
        ASSERT_TRUE(holder.open(f));
        race::holder = &holder;
        race::third = aThirdTakesIt ? &third : nullptr;
        // Without this the hook would do nothing in the second round.
        race::calls = 0;
        fs::testing::setExclusiveTakeHook(&race::holderDeletesAndAThirdTakesTheName);
        auto result = late.take(f);
        // The hook holds for the whole process and points at objects of this round, so it is
        // removed before any other take.
        fs::testing::setExclusiveTakeHook(nullptr);
        if (aThirdTakesIt) {
            EXPECT_EQ(result, fs::ExclusiveFile::Result::Held);
            EXPECT_TRUE(third.isOpen());
            EXPECT_FALSE(late.isOpen());
        } else {
            // Nobody made it again: the late opener makes and holds it.
            EXPECT_EQ(result, fs::ExclusiveFile::Result::Opened);
            EXPECT_TRUE(fs::isRegularFile(f));
            fs::ExclusiveFile another;
            EXPECT_EQ(another.take(f), fs::ExclusiveFile::Result::Held);
        }
    }
}

// The open followed symbolic links and emptied their target.
TEST(Files, ExclusiveFileNeverFollowsALinkNorTakesWhatIsNoRegularFile) {
    TempDir d;
    const std::string target = d.write("other.txt", "keep me");
    ASSERT_EQ(::symlink(target.c_str(), d.file("link").c_str()), 0);
    // A link to something that does not exist: following it while creating would try to make the
    // target.
    ASSERT_EQ(::symlink(d.file("missing/x").c_str(), d.file("dangling").c_str()), 0);
    // A pipe with nobody at its other end can block whoever opens it, so a take that waited would
    // hang the test here.
    ASSERT_EQ(::mkfifo(d.file("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(fs::createDirectory(d.file("folder")));
    for (const char* name : {"link", "dangling", "pipe", "folder"}) {
        fs::ExclusiveFile f;
        EXPECT_EQ(f.take(d.file(name)), fs::ExclusiveFile::Result::Refused) << name;
        EXPECT_FALSE(f.isOpen()) << name;
    }
    EXPECT_EQ(readAll(target), "keep me");
    EXPECT_FALSE(fs::exists(d.file("missing")));
    fs::ExclusiveFile none;
    // A missing folder is Failed, not Refused: nothing of the wrong kind stands at the path, the
    // file just cannot be made.
    EXPECT_EQ(none.take(d.file("missing/x")), fs::ExclusiveFile::Result::Failed);
}

TEST(Files, ProgramFolderCanBePointedElsewhere) {
    std::string real = fs::programFolder();
    EXPECT_FALSE(real.empty());
    fs::setProgramFolder("/opt/x/");
    EXPECT_EQ(fs::programFolder(), "/opt/x");
    EXPECT_EQ(fs::prnFolder(), "/opt/x/_PRN");
    // An empty folder brings back the real one. It also leaves the process as the other tests
    // expect it, since the setting outlives this test.
    fs::setProgramFolder("");
    EXPECT_EQ(fs::programFolder(), real);
}

// A data file of one endless line took as much memory as the line.
TEST(TextFile, LineReaderHoldsNoLineLongerThanItsLimit) {
    TempDir d;
    const std::string f = d.write("data.txt", "abc\r\n" + std::string(200000, 'x') + "\r\nend");
    textfile::LineReader r;
    r.setLineLimit(10);
    ASSERT_TRUE(r.open(f));
    std::string line;
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, "abc");
    EXPECT_FALSE(r.lineTooLong());
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, std::string(11, 'x'));  // the limit and one byte more
    EXPECT_TRUE(r.lineTooLong());
    // A line of exactly the limit is whole.
    const std::string g = d.write("ten.txt", std::string(10, 'y'));
    ASSERT_TRUE(r.open(g));
    ASSERT_TRUE(r.next(line));
    EXPECT_EQ(line, std::string(10, 'y'));
    EXPECT_FALSE(r.lineTooLong());
}

TEST(Files, NoRegularFileIsOpenedForReadingLines) {
    TempDir d;
    ASSERT_EQ(::mkfifo(d.file("pipe").c_str(), 0600), 0);
    textfile::LineReader r;
    EXPECT_FALSE(r.open(d.path()));
    EXPECT_FALSE(r.open(d.file("pipe")));  // and does not block
    EXPECT_FALSE(r.open("/dev/zero"));
}

// An INI file saved with a UTF-8 byte-order mark lost its first section.
TEST(Ini, AByteOrderMarkAtTheStartIsNoPartOfTheFirstLine) {
    TempDir d;
    const std::string f = d.write("p.ini", "\xEF\xBB\xBF[Parametros]\r\nF_DATOS=datos.txt\r\n");
    EXPECT_EQ(ini::readString(f, "Parametros", "F_DATOS", "", 254), "datos.txt");
    EXPECT_EQ(ini::readSectionKeys(f, "Parametros"), (std::vector<std::string>{"F_DATOS"}));
}

TEST(Failures, SystemErrorsAreToldInSpanish) {
    EXPECT_EQ(err::describeSystem(EISDIR), "Es un directorio");
    EXPECT_EQ(err::describeSystem(EROFS), "Sistema de ficheros de sólo lectura"_a);
    EXPECT_EQ(err::describeSystem(EACCES), err::describe(err::kPermissionDenied));
    EXPECT_EQ(err::fromSystem(EFBIG), err::kDiskFull);
    EXPECT_EQ(err::fromSystem(EISDIR), err::kIo);
}
