// The exit statuses of HostApp.exe, as --help and README.md list them.
#ifndef REFERENCE_HOST_HOST_APP_PROGRAM_EXIT_STATUS_H
#define REFERENCE_HOST_HOST_APP_PROGRAM_EXIT_STATUS_H

enum ExitStatus {
    kPlayed = 0,
    kBadSound = 1,
    kBadCommandLine = 2,
    kSoundEndedEarly = 3,
    kHostFailure = 4,
    kNoSpectrum = 5,
    kInterrupted = 130, // as shells report a program stopped by Ctrl-C
};

#endif
