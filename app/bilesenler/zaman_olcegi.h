#pragma once

// The factor by which notice durations, tour pauses and animations run: 1 in the program; widget
// tests make it smaller so that they do not wait out real seconds.
double& zamanOlcegi();

// Whether what goes by itself after a while (a notice) stays instead until it is closed or replaced:
// off in the program; widget tests hold it, so that what they read does not hang on the machine's pace.
bool& kendiligindenGitmeTutulur();

// `ms` scaled by zamanOlcegi, at least 1.
int olcekli(int ms);
