// Reading wave files: the RIFF chunk reader and engSound::ReadWave on good and broken files.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sound.h"
#include "platform/headless/control.h"
#include "platform/mmio.h"
#include "tests/engine/sound_fixture.h"

namespace hl = plat::headless;
using namespace sound_test;

namespace {

// One file and what ReadWave must give back: result 0 with the record and sample sizes, or 1 with
// both sizes 0.
struct WaveCase {
    const char* what;
    std::vector<uint8_t> file;
    int result;
    uint32_t formatSize;   // when read
    uint32_t dataSize;
};

// Counting up from first makes each byte's position visible in a comparison; the cast wraps past
// 255.
std::vector<uint8_t> Bytes(int n, uint8_t first) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
    return v;
}

// A file with its RIFF size (bytes 4..7) replaced.
std::vector<uint8_t> WithRiffSize(std::vector<uint8_t> file, uint32_t size) {
    // Lowest byte first, at offset 4.
    for (int i = 0; i < 4; ++i) file[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
    return file;
}

// A format record other than PCM whose extra size is given but whose extra bytes are missing.
std::vector<uint8_t> ExtraSize(uint16_t n) {
    // The 16-bit extra size sits at offsets 16 and 17, low byte first, right after the 16 bytes
    // the test compares with the file.
    std::vector<uint8_t> f = FormatRecord(2, 1, 8000, 4);
    f[16] = static_cast<uint8_t>(n);
    f[17] = static_cast<uint8_t>(n >> 8);
    return f;
}

const std::vector<uint8_t> kPcm = FormatRecord(1, 2, 22050, 16);
// The test compares every returned sample block with these 40 bytes.
const std::vector<uint8_t> kData = Bytes(40, 1);

std::vector<WaveCase> Cases() {
    std::vector<uint8_t> notRiff = RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)});
    // Byte 0 starts the "RIFF" id; byte 8 starts the form type.
    notRiff[0] = 'X';
    std::vector<uint8_t> notWave = RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)});
    notWave[8] = 'A';
    std::vector<uint8_t> dataTooLong = RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)});
    // kData is the last chunk and 40 is even, so no pad byte follows it and the chunk's 4-byte
    // size ends just before those 40 bytes; setting its low byte makes the size 200.
    dataTooLong[dataTooLong.size() - kData.size() - 4] = 200;   // data size 200, 40 bytes there
    // Two bytes short of the 16 the reader needs.
    const std::vector<uint8_t> shortFormat(kPcm.begin(), kPcm.begin() + 14);
    // Success rows give a record of 18 bytes (16 plus the 2-byte extra size) whatever the file's
    // format chunk length, so the 20-byte chunk also gives 18, and 32 extra bytes give 50; chunk
    // order does not matter, odd-sized chunks are skipped with their pad byte, and an empty data
    // chunk succeeds with size 0. Failure rows cover bad ids, short or missing chunks, sizes past
    // the end of the file or form, and truncated files.
    return {
        {"PcmWave", RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)}), 0, 18, 40},
        {"SamplesBeforeFormat", RiffWave({Chunk("data", kData), Chunk("fmt ", kPcm)}), 0, 18, 40},
        {"OddChunksSkippedWithPadBytes",
         RiffWave({Chunk("LIST", Bytes(7, 9)), Chunk("fmt ", kPcm), Chunk("junk", Bytes(3, 0)), Chunk("data", kData)}),
         0, 18, 40},
        {"LongerFormatChunk", RiffWave({Chunk("fmt ", Joined(kPcm, {0, 0})), Chunk("data", kData)}), 0, 18, 40},
        {"NonPcmWithExtraBytes", RiffWave({Chunk("fmt ", FormatRecord(2, 1, 8000, 4, Bytes(32, 5))), Chunk("data", kData)}),
         0, 50, 40},
        {"EmptyData", RiffWave({Chunk("fmt ", kPcm), Chunk("data", {})}), 0, 18, 0},
        {"NotRiff", notRiff, 1, 0, 0},
        {"NotWave", notWave, 1, 0, 0},
        {"FormatShorterThan16", RiffWave({Chunk("fmt ", shortFormat), Chunk("data", kData)}), 1, 0, 0},
        {"NoFormat", RiffWave({Chunk("data", kData)}), 1, 0, 0},
        {"NoData", RiffWave({Chunk("fmt ", kPcm)}), 1, 0, 0},
        {"DataSizeBeyondTheFile", dataTooLong, 1, 0, 0},
        {"RiffSizeBeyondTheFile", WithRiffSize(RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)}), 1000), 1, 0, 0},
        {"DataOutsideTheRiffForm", Joined(RiffWave({Chunk("fmt ", kPcm)}), Chunk("data", kData)), 1, 0, 0},
        // The extra size says more than the file holds after it.
        {"ExtraBytesBeyondTheFile", RiffWave({Chunk("data", kData), Chunk("fmt ", ExtraSize(32))}), 1, 0, 0},
        {"HugeExtraSize", RiffWave({Chunk("fmt ", ExtraSize(0xFFFF)), Chunk("data", kData)}), 1, 0, 0},
        {"HeaderOnly", std::vector<uint8_t>{'R', 'I', 'F', 'F'}, 1, 0, 0},
        {"EmptyFile", {}, 1, 0, 0},
    };
}

class ReadWave : public ::testing::TestWithParam<WaveCase> {};

TEST_P(ReadWave, ReadsOrRefusesTheFile) {
    const WaveCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Full(folder.Write("T.WAV", c.file));
    // Non-null markers and sizes of 99 show that ReadWave writes every output on both paths; the
    // pointers are read only after ReadWave has replaced them.
    uint8_t* format = reinterpret_cast<uint8_t*>(1);
    uint8_t* data = reinterpret_cast<uint8_t*>(1);
    uint32_t formatSize = 99, dataSize = 99;
    ASSERT_EQ(engSound::ReadWave(path.c_str(), &format, &formatSize, &data, &dataSize), c.result);
    EXPECT_EQ(formatSize, c.formatSize);
    EXPECT_EQ(dataSize, c.dataSize);
    // On failure nothing is handed back, so FreeWave is not called.
    if (c.result != 0) {
        EXPECT_EQ(format, nullptr);
        EXPECT_EQ(data, nullptr);
        return;
    }
    ASSERT_NE(format, nullptr);
    ASSERT_NE(data, nullptr);
    // The record: the 16 bytes of the file's format chunk, the extra size, the extra bytes.
    const std::string id = "fmt ";
    // The chunk's data starts 8 bytes after its id, past the 4-byte size.
    const auto at = std::search(c.file.begin(), c.file.end(), id.begin(), id.end());
    const std::vector<uint8_t> chunk(at + 8, at + 8 + 16);
    EXPECT_EQ(std::vector<uint8_t>(format, format + 16), chunk);
    // Low byte first: PCM rows give 0 even when the file's chunk was 20 bytes, and the extra-bytes
    // row gives 50 - 18 = 32.
    EXPECT_EQ(format[16] | (format[17] << 8), static_cast<int>(c.formatSize - 18));
    // Only the non-PCM row has extra bytes: the 32 bytes counting from 5 it was built with.
    if (c.formatSize > 18) {
        EXPECT_EQ(std::vector<uint8_t>(format + 18, format + c.formatSize), Bytes(32, 5));
    }
    // The empty data row leaves nothing to compare.
    if (c.dataSize) {
        EXPECT_EQ(std::vector<uint8_t>(data, data + dataSize), kData);
    }
    // The test expects format to be null once FreeWave has run.
    engSound::FreeWave(&format, &data);
    EXPECT_EQ(format, nullptr);
}

void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Files, ReadWave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ReadWaveFile, MissingFileAndFailedCallsFail) {
    TempFolder folder;
    const std::string path = folder.Full(folder.Write("T.WAV", RiffWave({Chunk("fmt ", kPcm), Chunk("data", kData)})));
    uint8_t* format = nullptr;
    uint8_t* data = nullptr;
    uint32_t formatSize = 0, dataSize = 0;
    // A missing path and a folder both fail.
    EXPECT_EQ(engSound::ReadWave((path + "X").c_str(), &format, &formatSize, &data, &dataSize), 1);
    EXPECT_EQ(engSound::ReadWave(folder.Full("").c_str(), &format, &formatSize, &data, &dataSize), 1);   // a folder
    // A failure injected into any one of the five reader calls fails the whole read with both
    // pointers null; the final good read shows none of the injected failures stays armed.
    for (const char* call : {"mmioOpen", "mmioDescend", "mmioRead", "mmioAscend", "mmioSeek"}) {
        hl::FailCall(call);
        EXPECT_EQ(engSound::ReadWave(path.c_str(), &format, &formatSize, &data, &dataSize), 1) << call;
        EXPECT_EQ(format, nullptr);
        EXPECT_EQ(data, nullptr);
    }
    EXPECT_EQ(engSound::ReadWave(path.c_str(), &format, &formatSize, &data, &dataSize), 0);
    engSound::FreeWave(&format, &data);
}

// The chunk reader on its own: positions after each step.
TEST(RiffReader, DescendsReadsAscendsAndSeeks) {
    TempFolder folder;
    const std::vector<uint8_t> file = RiffWave({Chunk("abc ", Bytes(3, 1)), Chunk("fmt ", kPcm)});
    const std::string path = folder.Full(folder.Write("T.WAV", file));
    plat::MmioHandle h = plat::mmioOpen(path.c_str(), plat::mmioflag::Read | plat::mmioflag::AllocBuf);
    ASSERT_NE(h, nullptr);
    plat::ChunkInfo riff;
    riff.formType = plat::MakeFourCC('W', 'A', 'V', 'E');
    // The form's data starts at 8, after "RIFF" and its size, and its size counts everything after
    // those 8 bytes; the position is then 12, past the form type.
    ASSERT_EQ(plat::mmioDescend(h, riff, nullptr, plat::mmioflag::FindRiff), plat::MmResult::Ok);
    EXPECT_EQ(riff.dataOffset, 8u);
    EXPECT_EQ(riff.size, file.size() - 8);
    EXPECT_EQ(plat::mmioSeek(h, 0, plat::SeekFrom::Current), 12);
    // Reading the next header without a search.
    plat::ChunkInfo first;
    // With no search flag the next header is read as it stands.
    ASSERT_EQ(plat::mmioDescend(h, first, &riff, 0), plat::MmResult::Ok);
    EXPECT_EQ(first.id, plat::MakeFourCC('a', 'b', 'c', ' '));
    EXPECT_EQ(first.size, 3u);
    uint8_t bytes[8];
    EXPECT_EQ(plat::mmioRead(h, bytes, 3), 3);
    // Bytes(3, 1) holds 1, 2, 3.
    EXPECT_EQ(bytes[2], 3);
    ASSERT_EQ(plat::mmioAscend(h, first), plat::MmResult::Ok);
    // 12 + 8 header + 3 data = 23, and the odd size adds one pad byte: 24.
    EXPECT_EQ(plat::mmioSeek(h, 0, plat::SeekFrom::Current), 24);   // past the pad byte
    plat::ChunkInfo fmt;
    fmt.id = plat::MakeFourCC('f', 'm', 't', ' ');
    ASSERT_EQ(plat::mmioDescend(h, fmt, &riff, plat::mmioflag::FindChunk), plat::MmResult::Ok);
    // 24 plus the 8-byte header of the fmt chunk.
    EXPECT_EQ(fmt.dataOffset, 32u);
    // Reads stop at the end of the file; seeks cannot leave it.
    EXPECT_EQ(plat::mmioRead(h, bytes, 8), 8);
    EXPECT_EQ(plat::mmioRead(h, bytes, 8), 8);
    EXPECT_EQ(plat::mmioRead(h, bytes, 8), 0);
    // Seeks before the start or past the end give -1; four bytes before the end is allowed.
    EXPECT_EQ(plat::mmioSeek(h, 1, plat::SeekFrom::End), -1);
    EXPECT_EQ(plat::mmioSeek(h, -1, plat::SeekFrom::Start), -1);
    EXPECT_EQ(plat::mmioSeek(h, -4, plat::SeekFrom::End), static_cast<long>(file.size() - 4));
    // No further chunk inside the form.
    plat::ChunkInfo none;
    none.id = plat::MakeFourCC('d', 'a', 't', 'a');
    // Back to the form's first chunk; the form holds only "abc " and "fmt ", so the data search
    // reaches its end.
    EXPECT_EQ(plat::mmioSeek(h, 12, plat::SeekFrom::Start), 12);
    EXPECT_EQ(plat::mmioDescend(h, none, &riff, plat::mmioflag::FindChunk), plat::MmResult::ChunkNotFound);
    EXPECT_EQ(plat::mmioClose(h), plat::MmResult::Ok);
}

TEST(RiffReader, ChunkLargerThanItsParentIsNotFound) {
    TempFolder folder;
    // The inner chunk claims 20 bytes; the file holds them, but its parent form ends before.
    std::vector<uint8_t> file = RiffWave({Chunk("abc ", Bytes(20, 0))});
    // 4 for the form type, 8 for the inner header and 10 of its 20 data bytes: the form ends
    // halfway through the inner chunk.
    file = WithRiffSize(file, 4 + 8 + 10);
    const std::string path = folder.Full(folder.Write("T.WAV", file));
    plat::MmioHandle h = plat::mmioOpen(path.c_str(), plat::mmioflag::Read);
    ASSERT_NE(h, nullptr);
    plat::ChunkInfo riff;
    riff.formType = plat::MakeFourCC('W', 'A', 'V', 'E');
    ASSERT_EQ(plat::mmioDescend(h, riff, nullptr, plat::mmioflag::FindRiff), plat::MmResult::Ok);
    plat::ChunkInfo inner;
    inner.id = plat::MakeFourCC('a', 'b', 'c', ' ');
    // The search refuses a chunk that would run past its parent's end, though the file holds all
    // 20 bytes.
    EXPECT_EQ(plat::mmioDescend(h, inner, &riff, plat::mmioflag::FindChunk), plat::MmResult::ChunkNotFound);
    plat::mmioClose(h);
}

}  // namespace
