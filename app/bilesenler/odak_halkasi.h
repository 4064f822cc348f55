#pragma once

class QWidget;

// The keyboard focus ring: a 2-pixel ring in the scheme's primary colour around the control that has
// the focus, while the user moves the focus with the keyboard; the next press of the mouse hides it.
// Text fields, spin boxes and drop-downs show their focus in their own outline and get no ring; a
// control opts out with the property "odakHalkasiYok" and sets its corner with "odakYaricapi".
// One for the process, installed once; it follows the focus from window to window.
void odakHalkasiniKur();

// Whether the ring shows around `w`: it has the focus, which the user moved with the keyboard.
bool halkaGorunur(const QWidget* w);
