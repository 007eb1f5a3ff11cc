// A RIFX file whose subformat GUID is big-endian, as its every number,
// played by HostApp.exe: the levels of its RIFF copy.
#include "reference_host/host_app/program/tests/host_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Writes the same tone twice, little-endian and then big-endian with its GUID overwritten, runs
// the host on each file and requires equal CSV rows.
class HostAppRifxTest : public HostRunTest {};

TEST_F(HostAppRifxTest, AnExtensibleRifxFilePlaysAsItsRiffCopy)
{
    FmtFields fields{1, 2, 8000, 24, true};
    const Bytes samples = SineSamples(fields, 1000.0, 0.5, 4 * 2048);
    WriteFileBytes(WorkPath("riff.wav"), WavFile(fields, samples));
    fields.bBigEndian = true;
    // The tone is made again because the samples above were generated for the little-endian
    // fields.
    Bytes rifx = WavFile(fields, SineSamples(fields, 1000.0, 0.5, 4 * 2048));
    const uint8_t kBigEndianPcmGuid[16] = {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x10,
                                           0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    // The GUID starts at byte 44: 12 of RIFX header, 8 of chunk header, 24 into the fmt body. This
    // holds only while fmt is the first chunk.
    std::copy(kBigEndianPcmGuid, kBigEndianPcmGuid + 16, rifx.begin() + 12 + 8 + 24);
    WriteFileBytes(WorkPath("rifx.wav"), rifx);

    const HostRun riffRun = RunHost({WorkPath("riff.wav"), "--bands", "8", "--csv", WorkPath("riff.csv")});
    ASSERT_EQ(riffRun.nExit, 0u) << riffRun.err;
    const HostRun rifxRun = RunHost({WorkPath("rifx.wav"), "--bands", "8", "--csv", WorkPath("rifx.csv")});
    EXPECT_EQ(rifxRun.nExit, 0u) << rifxRun.err;
    EXPECT_EQ(rifxRun.err, "");
    // 8192 frames in blocks of 2048 give 4 rows; without this count, two empty files would compare
    // equal.
    EXPECT_EQ(CsvRows(WorkPath("rifx.csv")).size(), 4u);
    EXPECT_EQ(CsvRows(WorkPath("rifx.csv")), CsvRows(WorkPath("riff.csv")));
}

}
