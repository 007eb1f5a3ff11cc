#include "reference_host/host_app/program/sound_input.h"

#include "reference_host/host_app/outputs/file_facts.h"
#include "reference_host/host_app/program/complaint.h"
#include "reference_host/host_app/program/standard_input.h"
#include "reference_host/host_app/program/run_messages.h"
#include "reference_host/host_app/text/text_encoding.h"

#include <errno.h>
#include <string.h>

namespace {

std::string BaseName(const std::string& path)
{
    // With no separator, find_last_of gives npos, and npos + 1 wraps to 0, so song.wav comes back
    // whole; music\song.wav gives song.wav too.
    return path.substr(path.find_last_of("\\/") + 1);
}

// The bytes of the sound file name, "-" for standard input; false after
// saying why they cannot be read.
bool OpenInput(const std::string& name, const std::string& program, const Console& console, Sound& sound)
{
    if (name == "-") {
        if (StandardInputIsConsole()) {
            Complain(console, ConsoleInputText(program));
            return false;
        }
        sound.facts = StandardInputFacts();
        sound.fileSource.reset(new FileSource(BinaryStandardInput()));
        return true;
    }
    sound.facts = ExamineFile(name);
    if (sound.facts.bIsDirectory) {
        Complain(console, IsADirectoryText(name));
        return false;
    }
    sound.file.reset(_wfopen(Utf16(name).c_str(), L"rb"));
    if (!sound.file) {
        Complain(console, CannotOpenText(name, strerror(errno)));
        return false;
    }
    // A pipe or a device, a FIFO say, is as long as its writer makes it.
    sound.cbInput = sound.facts.bIsDevice ? kUnknownSize : sound.facts.cbSize;
    sound.fileSource.reset(new FileSource(sound.file.get()));
    return true;
}

}

bool OpenSound(const std::string& soundFile, const std::string& program, const Console& console, Sound& sound)
{
    if (soundFile.empty())
        return true;
    if (!OpenInput(soundFile, program, console, sound))
        return false;
    sound.reader.reset(new WavReader(*sound.fileSource, sound.cbInput));
    std::string error;
    if (!sound.reader->Open(error)) {
        Complain(console, SoundErrorText(soundFile, error, sound.reader->OtherFormat(), program));
        return false;
    }
    if (!sound.reader->Warning().empty())
        Complain(console, SoundName(soundFile) + ": " + sound.reader->Warning());
    sound.pSource = sound.reader.get();
    return true;
}

RunInfo DescribeRun(const Options& options, const Sound& sound)
{
    RunInfo info = {"demo signal",  kDemoSampleRate, options.nBands,
                    options.nBlock, options.range,   static_cast<double>(kDemoFrames) / kDemoSampleRate};
    if (!sound.reader)
        return info;
    const std::string& name = options.soundFile;
    const WavFormat& format = sound.reader->Format();
    info.source = name == "-" ? SoundName(name) : BaseName(name);
    info.nSampleRate = format.nSampleRate;
    info.nChannels = format.nChannels;
    info.nChannelMask = format.nChannelMask;
    info.dTotalSeconds = sound.reader->LengthKnown()
                             ? static_cast<double>(sound.reader->ClaimedFrames()) / info.nSampleRate
                             : kLengthUnknown;
    return info;
}
