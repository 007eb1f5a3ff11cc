// The exit statuses of HostApp.exe, as --help and docs/check-tool.md list
// them, and which one a run that played ends with.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_EXIT_STATUS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_EXIT_STATUS_H

enum ExitStatus {
    kPlayed = 0,
    kBadSound = 1,
    kBadCommandLine = 2,
    kSoundEndedEarly = 3,
    kHostFailure = 4,
    kNoSpectrum = 5,
    kNotThisRelease = 6, // played through a Sonabar.dll not known to be this release's
    kFault = 7, // an exception no one handled stopped the run
    kInterrupted = 130, // as shells report a program stopped by Ctrl-C
};

// What went wrong in a run that played; a fault ends it before it gets here.
struct RunEnd {
    bool bOutputLost = false;
    bool bNoSpectrum = false;
    bool bInterrupted = false;
    bool bNotThisRelease = false;
    bool bSoundEndedEarly = false;
};

// The most serious first: a lost output, then levels that mean nothing,
// then a run the user cut short, then a plug-in not known to be this
// release's, then a short file.
ExitStatus RunEndStatus(const RunEnd& end);

#endif
