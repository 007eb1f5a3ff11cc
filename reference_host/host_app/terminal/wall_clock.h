// The time of the wall clock, for playing the live display at the pace of
// the audio.
#ifndef REFERENCE_HOST_HOST_APP_TERMINAL_WALL_CLOCK_H
#define REFERENCE_HOST_HOST_APP_TERMINAL_WALL_CLOCK_H

// Seconds since the first call.
double WallSeconds();
// Waits until WallSeconds() reaches dSeconds.
void WaitUntil(double dSeconds);

#endif
