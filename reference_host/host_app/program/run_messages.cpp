#include "reference_host/host_app/program/run_messages.h"

std::string ConversionHint(const std::string& soundFile, const std::string& program)
{
    const std::string play = " -f wav - | " + program + " -";
    if (soundFile == "-")
        return "play it through ffmpeg or sox on the way in, as in ... | ffmpeg -i -" + play;
    const std::string quoted = "\"" + soundFile + "\"";
    return "play it through sox or ffmpeg into standard input: sox " + quoted + " -t wav - | " + program + " -, " +
           "or ffmpeg -i " + quoted + play;
}

std::string ConsoleInputText(const std::string& program)
{
    return "standard input is a terminal, not a sound file: pipe one into it, as in sox song.flac -t wav - | " +
           program + " -";
}
