/*
 * Checks the base layer: text encodings and ciphers, numbers, files found in any case, the INI,
 * record and package formats, the instance lock and work on other threads. The format cases write
 * data, read it back and then damage it or ask for too much, expecting a FileError. The file cases
 * work in temporary folders of their own. The lock and thread cases also fork, because some of
 * what they check shows only in a second process.
 */
#include "platform/base/beside.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/ini.h"
#include "platform/base/instance_lock.h"
#include "platform/base/numbers.h"
#include "platform/base/package.h"
#include "platform/base/record.h"
#include "platform/base/text.h"

#include <QTemporaryDir>
#include <QThread>

#include <latch>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvi {
namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

TEST(Text, CodePagesAndCiphersKeepEveryByte)
{
    // Bytes without a character in the page must survive as well, so that text read and saved
    // again stays the same file.
    for (const CodePage page : {CodePage::Western, CodePage::Cyrillic})
        EXPECT_EQ(encode(decode(allBytes(), page), page), allBytes());
    EXPECT_EQ(decode("\xE4\x9A\x80"), "äš€");
    EXPECT_EQ(decode("\xE4\xEE\xEC\xA8", CodePage::Cyrillic), "домЁ");
    // A character the page lacks becomes a single question mark, so this direction can lose text.
    EXPECT_EQ(encode(u"aд"), "a?");
    // The ß stays as it is instead of becoming SS, so the length does not change.
    EXPECT_EQ(upper("straße ä"), "STRAßE Ä");

    EXPECT_EQ(PuraSalaus(SalaaTeksti(allBytes())), allBytes());
    EXPECT_EQ(SalaaTeksti(allBytes()).indexOf('\0'), 0);
    EXPECT_NE(SalaaTeksti("talo"), "talo");
    // The second argument tells where in the whole the piece began: without its first 9 bytes, the
    // rest is still restored when 9 is passed.
    EXPECT_EQ(Palauta_merkit(Sekoita_merkit(allBytes()).sliced(9), 9), allBytes().sliced(9));
}

TEST(Numbers, ReadRoundAndWrite)
{
    // Blanks between digits are skipped, so " 1 2x3" gives 12, and the first character that cannot
    // belong ends the number, so "1,5" gives 1. An exponent without digits is ignored ("3E" is 3),
    // and a prefix without a valid digit gives 0 ("&O8").
    const std::pair<QString, double> leading[] = {
        {"", 0},           {"abc", 0}, {" 1 2x3", 12}, {"1,5", 1},  {"-.5e1k", -5}, {"&HFF00", 65280},
        {"&O17", 15},      {"3E", 3},  {"&h1f", 31},   {"&Hxy", 0}, {"&O8", 0},     {"&", 0},
        {"+3.25E2x", 325}, {"1e+", 1}, {"5.", 5},      {".e5", 0},  {"-", 0},       {"\t7\n.5", 7.5}};
    for (const auto& [text, value] : leading)
        EXPECT_EQ(leadingNumber(text), value) << text.toStdString();
    // Halves go to the even neighbour, 0.5 to 0 and 1.5 to 2, and a value too large for an int
    // stops at INT_MAX.
    for (const auto& [value, whole] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}})
        EXPECT_EQ(roundToEven(value), whole) << value;
    EXPECT_EQ(formatFixed(25, 1), "25,0");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(formatFixed(-0.01, 1), "0,0");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0,3");
}

TEST(Files, NamesAreFoundInAnyCaseAndStayInTheirFolder)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(Luo_kansiopolku(dir.filePath("Äänet")));
    saveFile(dir.filePath("Äänet/Yksi.snd"), "1");
    // The backslash separates folders here, and case is ignored in the folder's name as well as
    // the file's, Ä included.
    EXPECT_EQ(readFile(pathIn(dir.path(), "äÄNET\\yksi.SND")), "1");
    for (const char* name : {"..\\x", "a/../../x", "/etc/passwd", "\\x", "C:x"})
        EXPECT_THROW(pathIn(dir.path(), name), FileError) << name;

    // A name that differs only in case counts as taken, and the file already there keeps its
    // contents.
    EXPECT_FALSE(createFile(dir.filePath("äänet/YKSI.snd"), "2"));
    EXPECT_TRUE(createFile(dir.filePath("äänet/kaksi.snd"), "2"));
    EXPECT_EQ(readFile(dir.filePath("Äänet/Yksi.snd")), "1");
    EXPECT_EQ(listFiles(dir.filePath("Äänet"), "*").size(), 2);
}

// A folder's names are listed once while it stays as it was; any change to it is seen at the next look.
TEST(Files, AFolderListedOnceSeesEveryLaterChange)
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath("Tehtävät");
    ASSERT_TRUE(Luo_kansiopolku(folder));
    // Sets the folder's access and modification times back. The calls use 60, 50 and 40 seconds,
    // so each leaves a modification time the folder has not had before.
    const auto settle = [&](int secondsAgo) { // as a folder that nobody has touched for a while
        const timeval then[2] = {{time(nullptr) - secondsAgo, 0}, {time(nullptr) - secondsAgo, 0}};
        ASSERT_EQ(utimes(QFile::encodeName(folder).constData(), then), 0);
    };
    saveFile(folder + "/Yksi.sa2", "1");
    settle(60);
    EXPECT_EQ(locate(folder + "/YKSI.SA2"), folder + "/Yksi.sa2");
    EXPECT_EQ(locate(folder + "/kaksi.sa2"), folder + "/kaksi.sa2"); // not there: the name as asked

    saveFile(folder + "/Kaksi.sa2", "2"); // the folder has just changed
    EXPECT_EQ(locate(folder + "/kaksi.sa2"), folder + "/Kaksi.sa2");
    settle(50);
    ASSERT_TRUE(QFile::rename(folder + "/Kaksi.sa2", folder + "/Kolme.sa2"));
    settle(40); // changed, and settled again at another time
    EXPECT_EQ(locate(folder + "/kaksi.sa2"), folder + "/kaksi.sa2");
    EXPECT_EQ(locate(folder + "/KOLME.sa2"), folder + "/Kolme.sa2");
}

TEST(Ini, IsCaseBlindInEitherEncoding)
{
    // The commented-out 9 must be passed over, and of the two live Ääni lines the first wins. A
    // semicolon inside a value belongs to it, and a key with nothing after the equals sign reads
    // as if it were absent.
    const QString text = "[Yhteiset]\r\n; Ääni=9\r\nÄäni = 0\r\nÄäni=1\r\nData=a\\b,c;d\r\nTyhjä=\r\n";
    // The same text comes once as UTF-8 with a byte order mark and once in the code page without
    // one.
    for (const QByteArray& bytes : {"\xEF\xBB\xBF" + text.toUtf8(), encode(text)}) {
        const IniFile ini = IniFile::parse(bytes);
        EXPECT_EQ(ini.value("YHTEISET", "ääni"), "0");
        EXPECT_EQ(ini.value("Yhteiset", "Data"), "a\\b,c;d");
        EXPECT_FALSE(ini.value("Yhteiset", "Tyhjä"));
    }
}

TEST(Binary, LayoutAndCounts)
{
    BinaryWriter out;
    out.truth(true);
    out.string("ä");
    out.array({2, 1});
    out.bytes(QByteArray(65535, 'x'));
    // All numbers are little-endian. Truth takes two bytes, ffff; the string is a 16-bit length,
    // 1, and its byte e4. The array has a 16-bit 1, then 2 and 1 in 32 bits each. A length of
    // 65535 is written as ffffffff0000: ffff in the 16-bit place, then the real length in 32 bits.
    EXPECT_EQ(out.data().first(21).toHex(), "ffff"
                                            "0100e4"
                                            "01000200000001000000"
                                            "ffffffff0000");

    // Values carry no type in the data, so they must be read in the order they were written.
    BinaryReader in(out.data(), "f");
    EXPECT_TRUE(in.truth());
    EXPECT_EQ(in.string(), "ä");
    EXPECT_EQ(in.array().count, 2);
    EXPECT_EQ(in.bytes().size(), 65535);
    EXPECT_THROW(in.int16(), FileError);
    // The count here is 7fffffff with no elements behind it; it must be refused, not believed.
    EXPECT_THROW(BinaryReader(QByteArray::fromHex("0100ffffff7f00000000"), "f").array(), FileError);
}

struct Sample {
    QStringList names;
    std::map<int, std::array<double, 2>> values;
    // Taking self as auto& lets one list of fields serve a const Sample for writing and a
    // changeable one for reading.
    static auto fields(auto& self) { return std::tie(self.names, self.values); }
    bool operator==(const Sample&) const = default;
};

TEST(Record, RoundTripsAndNoticesEveryChangedByte)
{
    const Sample sample{{"дом", ""}, {{7, {1.5, 10}}}};
    const QByteArray file = writeRecord({"TEST"}, sample);
    EXPECT_EQ(readRecord<Sample>({"TEST"}, file, "f"), sample);
    for (int at = 0; at < file.size(); ++at) {
        QByteArray changed = file;
        // Flipping the lowest bit always changes the byte, whatever it was, and the loop reaches
        // the header as well as the contents.
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_THROW(readRecord<Sample>({"TEST"}, changed, "f"), FileError) << at;
    }
}

TEST(Package, GivesExactlyTheMemberAskedFor)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("a.kiz");
    const QByteArray bytes = Ohjelmapaketti::write({{"Ylös.jpg", "abc"}, {"", ""}, {"b", "de"}});
    EXPECT_EQ(bytes.first(4).toHex(), "15000000");
    saveFile(path, bytes);

    const Ohjelmapaketti package(path);
    EXPECT_EQ(package.member("YLÖS.JPG"), "abc");
    // Numbers count from 1, and the member with an empty name and no contents still takes its
    // place, so "b" is number 3.
    EXPECT_EQ(package.member(2), "");
    EXPECT_EQ(package.member(3), "de");
    EXPECT_THROW(package.member(0), FileError);
    EXPECT_THROW(package.member(4), FileError);
    EXPECT_THROW(package.member("c"), FileError);

    saveFile(path, bytes.chopped(3));
    // A file cut short is refused on opening, before a member is asked for.
    EXPECT_THROW(Ohjelmapaketti{path}, FileError);
}

TEST(InstanceLock, RefusesASecondHolderAndIsFreedHoweverTheHolderEnds)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("program.lock");
    {
        const InstanceLock first(path);
        EXPECT_FALSE(first.heldElsewhere());
        // The second lock is refused even within the same process.
        EXPECT_TRUE(InstanceLock(path).heldElsewhere());
    }
    EXPECT_FALSE(InstanceLock(path).heldElsewhere()); // let go at the end of its holder

    // A holder that dies without a word frees it as well.
    const pid_t holder = fork();
    if (holder == 0) {
        const InstanceLock held(path);
        // _exit runs no destructors, so the lock is still held when the process ends and only that
        // end can free it. The exit code tells the parent whether the child really had it.
        _exit(held.heldElsewhere() ? 1 : 0);
    }
    int status = 0;
    // The wait ensures the holder is gone before the lock is tried again.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(InstanceLock(path).heldElsewhere());

    // A folder that is not there keeps nobody from starting.
    EXPECT_FALSE(InstanceLock(dir.filePath("gone/program.lock")).heldElsewhere());
    EXPECT_FALSE(InstanceLock({}).heldElsewhere());
}

// Work beside the main thread runs on a thread of its own and hands back what it made or threw, and a forked process,
// which has none of its parent's threads, still gets its work done.
TEST(Beside, WorkComesBackFromAnotherThreadAndInAForkedProcess)
{
    const auto thread = [] { return beside([] { return QThread::currentThread(); }).get(); };
    EXPECT_NE(thread(), QThread::currentThread());
    EXPECT_EQ(beside([](const QString& word, int times) { return word.repeated(times); }, QString("ta"), 3).get(),
              "tatata");
    // What the work throws is kept and comes out of get(), in the thread that asks.
    EXPECT_THROW(beside([] { throw FileError::damaged("kuva.png", "not a picture"); }).get(), FileError);
    EXPECT_EQ(besideOrHere(false, [] { return QThread::currentThread(); }).get(), QThread::currentThread());

    // More pieces at once than there are kept workers, each waiting for all the others to start.
    constexpr int pieces = 8;
    // Shared ownership keeps the latch alive for pieces still waiting on it if the test returns
    // early.
    const auto started = std::make_shared<std::latch>(pieces);
    std::vector<std::future<void>> all;
    for (int i = 0; i < pieces; ++i)
        all.push_back(beside([](const std::shared_ptr<std::latch>& latch) { latch->arrive_and_wait(); }, started));
    // No piece can end before the eighth has started, so if even one were queued behind the
    // others, all would hang and this wait would run out.
    for (const std::future<void>& piece : all)
        ASSERT_EQ(piece.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "work waited for a worker";

    const pid_t child = fork();
    if (child == 0) {
        // If the work never runs, the alarm's signal kills the child after 10 seconds; WIFEXITED
        // is then false and the parent does not hang.
        alarm(10);
        _exit(beside([](int a, int b) { return a + b; }, 2, 3).get() == 5 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the forked process waited for its work for ever";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace orvi
