#include "reference_host/host_app/program/options.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(OptionsTest, DefaultsPlayTheBuiltInSignal)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions({}, options, error)) << error;
    EXPECT_TRUE(options.soundFile.empty());
    EXPECT_EQ(options.nBands, 32);
    EXPECT_EQ(options.nBlock, 4096);
    // Compared with the constant rather than with numbers, so a change of the default range needs
    // no change here.
    EXPECT_EQ(options.range.nLow, kDefaultRange.nLow);
    EXPECT_EQ(options.range.nHigh, kDefaultRange.nHigh);
    EXPECT_TRUE(options.pngFile.empty());
    EXPECT_TRUE(options.csvFile.empty());
    EXPECT_FALSE(options.bFast || options.bQuiet || options.bHelp);
}

TEST(OptionsTest, ReadsEveryOptionInAnyOrder)
{
    Options options;
    std::string error;
    // The sound file stands between two options, which shows that the one argument without dashes
    // may come anywhere.
    ASSERT_TRUE(ParseOptions({"--png", "out.png", "song.wav", "--bands", "256", "--block", "1024", "--range",
                              "-100:400", "--csv", "x.csv", "--fast", "--quiet", "--help"},
                             options, error))
        << error;
    EXPECT_EQ(options.soundFile, "song.wav");
    EXPECT_EQ(options.nBands, 256);
    EXPECT_EQ(options.nBlock, 1024);
    EXPECT_EQ(options.range.nLow, -100);
    EXPECT_EQ(options.range.nHigh, 400);
    EXPECT_EQ(options.pngFile, "out.png");
    EXPECT_EQ(options.csvFile, "x.csv");
    EXPECT_TRUE(options.bFast && options.bQuiet && options.bHelp);
}

TEST(OptionsTest, AcceptsTheLimitsOfEachNumber)
{
    // A block holds at most a quarter as many bands as its size: 8 / 4 = 2 and 1048576 / 4 =
    // 262144, so the first two rows sit on both limits at once. In the last row the range's ends
    // differ by 1, the least that keeps the low one below the high one.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--block", "8", "--bands", "2"},
                                               {"--block", "1048576", "--bands", "262144"},
                                               {"--bands", "1"},
                                               {"--range", "-100000:100000"},
                                               {"--range", "0:1"}}) {
        Options options;
        std::string error;
        EXPECT_TRUE(ParseOptions(args, options, error)) << args[0] << " " << args[1] << ": " << error;
    }
}

// Arguments that must be refused and how the message must begin. The loops read args[0] for their
// trace, so a row needs at least one argument, even if it is an empty string.
struct BadCase {
    std::vector<std::string> args;
    const char* pszError;
};

TEST(OptionsTest, RefusesNonsenseWithTheArgumentNamed)
{
    const BadCase kCases[] = {
        {{"--bands", "0"}, "--bands 0: must be 1 to 1024, a quarter of the default --block 4096"},
        {{"--bands", "-4"}, "--bands -4:"},
        {{"--bands", "12x"}, "--bands 12x:"},
        {{"--bands", ""}, "--bands :"},
        {{"--bands", " 12"}, "--bands  12:"},
        {{"--bands", "99999999999"}, "--bands 99999999999:"},
        {{"--bands", "2000"}, "--bands 2000: must be 1 to 1024, a quarter of the default --block 4096"},
        {{"--bands", "65", "--block", "256"}, "--bands 65: must be 1 to 64, a quarter of --block 256"},
        // The bands the user never gave are named as the default.
        {{"--block", "8"}, "--block 8 takes at most 2 bands, not the default 32: add --bands 2"},
        {{"--block", "64", "--bands", "x"}, "--bands x: must be 1 to 16, a quarter of --block 64"},
        {{"--block", "1000"}, "--block 1000: must be a power of two from 8 to 1048576"},
        {{"--block", "4"}, "--block 4: must be a power of two"},
        {{"--block", "2097152"}, "--block 2097152: must be a power of two"},
        {{"--block", "0x100"}, "--block 0x100:"},
        {{"--range", "300:300"}, "--range 300:300: must be two whole numbers LO:HI with LO below HI"},
        {{"--range", "400:100"}, "--range 400:100:"},
        {{"--range", "100"}, "--range 100:"},
        {{"--range", "a:b"}, "--range a:b:"},
        {{"--range", "1.5:3"}, "--range 1.5:3:"},
        {{"--range", ":400"}, "--range :400:"},
        {{"--bands"}, "--bands needs a value"},
        {{"a.wav", "--png"}, "--png needs a value"},
        {{"--csv", ""}, "--csv needs a file name"},
        {{"--speed", "2"}, "unknown option --speed (--help lists them)"},
        {{"-q"}, "unknown option -q"},
        {{"a.wav", "b.wav"}, "more than one sound file: a.wav and b.wav"},
        // The second would silently win over the first.
        {{"--png", "a.png", "--png", "b.png"}, "--png is given twice, as a.png and as b.png: give it once"},
        {{"--bands", "8", "--bands=8"}, "--bands is given twice, as 8 and as 8"},
        {{"--csv", "-", "--csv", "x.csv"}, "--csv is given twice, as - and as x.csv"},
        {{"--block", "512", "--range", "1:2", "--block", "512"}, "--block is given twice"},
    };
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Options options;
        options.nBands = 7;
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, options, error));
        EXPECT_EQ(error.rfind(c.pszError, 0), 0u) << error;
        EXPECT_EQ(options.nBands, 7) << "a failed parse leaves the options alone";
    }
}

TEST(OptionsTest, FollowsTheCommandLineConventions)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--bands=16", "--png=-odd.png", "--csv", "-", "-h", "--version", "--", "--weird.wav"},
                             options, error))
        << error;
    EXPECT_EQ(options.nBands, 16);
    EXPECT_EQ(options.pngFile, "-odd.png");
    EXPECT_EQ(options.csvFile, "-");
    EXPECT_TRUE(options.bHelp && options.bVersion);
    EXPECT_EQ(options.soundFile, "--weird.wav");
    // A switch said twice says the same.
    ASSERT_TRUE(ParseOptions({"--quiet", "--force", "--quiet"}, options, error)) << error;
    EXPECT_TRUE(options.bQuiet && options.bForce);
    const BadCase kCases[] = {
        {{"--png", "--quiet", "song.wav"}, "--png needs a file name, not the option --quiet"},
        {{"--csv", "--force"}, "--csv needs a file name, not the option --force"},
        {{"--png", "-"}, "--png -: the picture cannot go to standard output"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        {{"--bands="}, "--bands : must be 1 to 1024"},
        {{""}, "an empty argument"},
        {{"--", "a.wav", "b.wav"}, "more than one sound file: a.wav and b.wav"},
    };
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.args[0]);
        EXPECT_FALSE(ParseOptions(c.args, options, error));
        EXPECT_EQ(error.rfind(c.pszError, 0), 0u) << error;
    }
}

TEST(OptionsTest, HelpListsEveryOption)
{
    const std::string usage = UsageText("HostApp.exe");
    // Each piece needs only to occur somewhere in the help; its place and order are free.
    for (const char* pszOption : {"--bands N", "--block N", "--range LO:HI", "--png PATH", "--csv PATH", "--dll FILE",
                                  "--fast", "--quiet", "--help", "-h", "--version", "--force", "default 32",
                                  "default 4096", "4 per dB", "469", "130 interrupted", "5 the plug-in"})
        EXPECT_NE(usage.find(pszOption), std::string::npos) << pszOption;
    // Built from the constant, so the help has to state the range that the parser really uses.
    const std::string range =
        "default " + std::to_string(kDefaultRange.nLow) + ":" + std::to_string(kDefaultRange.nHigh);
    EXPECT_NE(usage.find(range), std::string::npos);
}

// Scripts go by the exit status: every one, and which wins.
TEST(OptionsTest, HelpListsEveryExitStatus)
{
    const std::string usage = UsageText("HostApp.exe");
    for (const char* pszStatus :
         {"0 played", "1 the sound file", "2 bad command", "3 the file ended", "4 the host", "5 the plug-in",
          "6 played through", "7 a fault", "130 interrupted", "the first of 7, 4, 5, 130, 6, 3"})
        EXPECT_NE(usage.find(pszStatus), std::string::npos) << pszStatus;
}

// The help reads whole in a console of 80 columns, the program named as
// the user typed it.
TEST(OptionsTest, HelpLinesFitIn79Columns)
{
    // The help repeats the program's name, so a longer name makes longer lines: the second is 17
    // characters against 11.
    for (const char* pszProgram : {"HostApp.exe", "check\\HostApp.exe"}) {
        SCOPED_TRACE(pszProgram);
        const std::string usage = UsageText(pszProgram);
        EXPECT_EQ(usage.rfind("Usage: " + std::string(pszProgram) + " [options]", 0), 0u);
        // The example of piping a sound in must end with the program's name and the "-" that
        // stands for standard input.
        EXPECT_NE(usage.find("| " + std::string(pszProgram) + " -\n"), std::string::npos);
        size_t nStart = 0;
        // Each turn takes the text up to the next line end and then steps past it. For "ab\ncd\n"
        // the lines start at 0 and 3, and nStart ends at 6, the size of the text.
        for (size_t nEnd; (nEnd = usage.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1) {
            const std::string line = usage.substr(nStart, nEnd - nStart);
            // Columns are characters: the bytes that begin one in UTF-8.
            const size_t nColumns = std::count_if(
                line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
            EXPECT_LE(nColumns, 79u) << line;
        }
        // Text after the last line end would never have been measured; nStart would then stop
        // short of the size.
        EXPECT_EQ(nStart, usage.size()) << "the help ends without its line end";
    }
}

// --dll names a file as --png and --csv do, and only once.
TEST(OptionsTest, DllNamesTheLibraryToPlayThrough)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--dll", "D:\\Host\\Sonabar.dll", "song.wav"}, options, error)) << error;
    EXPECT_EQ(options.dllFile, "D:\\Host\\Sonabar.dll");
    EXPECT_EQ(options.soundFile, "song.wav");
    // Parsing again into the same Options must replace the library named before.
    ASSERT_TRUE(ParseOptions({"--dll=-odd.dll"}, options, error)) << error;
    EXPECT_EQ(options.dllFile, "-odd.dll");
    // The same refusals as for the other file names, with a message of its own for "-".
    const BadCase kCases[] = {
        {{"--dll"}, "--dll needs a value"},
        {{"--dll", ""}, "--dll needs a file name"},
        {{"--dll", "-"}, "--dll -: a library cannot be loaded from standard input"},
        {{"--dll", "--quiet"}, "--dll needs a file name, not the option --quiet"},
        {{"--dll", "a.dll", "--dll", "b.dll"}, "--dll is given twice, as a.dll and as b.dll: give it once"},
    };
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_FALSE(ParseOptions(c.args, options, error));
        EXPECT_EQ(error.rfind(c.pszError, 0), 0u) << error;
    }
}

}
