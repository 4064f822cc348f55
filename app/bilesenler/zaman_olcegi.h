#pragma once

// The factor by which notice durations, tour pauses and animations run: 1 in the program; widget
// tests make it smaller so that they do not wait out real seconds.
double& zamanOlcegi();

// `ms` scaled by zamanOlcegi, at least 1.
int olcekli(int ms);
