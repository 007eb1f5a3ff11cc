#include "reference_host/host_app/program/exit_status.h"

ExitStatus RunEndStatus(const RunEnd& end)
{
    if (end.bOutputLost)
        return kHostFailure;
    if (end.bNoSpectrum)
        return kNoSpectrum;
    if (end.bInterrupted)
        return kInterrupted;
    if (end.bNotThisRelease)
        return kNotThisRelease;
    return end.bSoundEndedEarly ? kSoundEndedEarly : kPlayed;
}
