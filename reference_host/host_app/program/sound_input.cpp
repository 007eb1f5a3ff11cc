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
    sound.file = OpenForReading(Utf16(name));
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

bool OpenSound(const Options& options, const std::string& program, const Console& console, Sound& sound, RunInfo& info)
{
    info = {"demo signal",  kDemoSampleRate, options.nBands,
            options.nBlock, options.range,   static_cast<double>(kDemoFrames) / kDemoSampleRate};
    if (options.soundFile.empty())
        return true;
    const std::string& name = options.soundFile;
    if (!OpenInput(name, program, console, sound))
        return false;
    sound.reader.reset(new WavReader(*sound.fileSource, sound.cbInput));
    std::string error;
    if (!sound.reader->Open(error)) {
        Complain(console, SoundErrorText(name, error, sound.reader->OtherFormat(), program));
        return false;
    }
    if (!sound.reader->Warning().empty())
        Complain(console, SoundName(name) + ": " + sound.reader->Warning());
    sound.pSource = sound.reader.get();
    info.source = name == "-" ? SoundName(name) : BaseName(name);
    info.nSampleRate = sound.reader->Format().nSampleRate;
    info.nChannels = sound.reader->Format().nChannels;
    info.nChannelMask = sound.reader->Format().nChannelMask;
    info.dTotalSeconds = sound.reader->LengthKnown()
                             ? static_cast<double>(sound.reader->ClaimedFrames()) / info.nSampleRate
                             : kLengthUnknown;
    return true;
}
