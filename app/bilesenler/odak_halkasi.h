#pragma once

class QWidget;

// The keyboard focus ring: a 2-pixel ring in the scheme's primary colour around the control that took
// the focus from the keyboard (Tab, an arrow, a dialog that a key closed handing the focus back);
// focus that a click gives or sets off has none, and the next press of the mouse hides the ring. The
// controls it rings, and Qt's styles, draw no mark of focus of their own. Text fields, spin boxes and
// drop-downs show their focus in their own outline and get no ring; a control opts out with the
// property "odakHalkasiYok" and sets its corner with "odakYaricapi". A box marked "odakKutusu" has the
// ring go around it whole when a control inside it has the focus; a control that stands for more than
// itself (a table's block over several rows) names the rectangle to ring, in its own coordinates, with
// "odakAlani". A control that reaches its window's edges has the ring drawn just inside itself with
// "odakIceride".
// One for the process, installed once; it follows the focus from window to window.
void odakHalkasiniKur();

// Whether the ring shows around `w`.
bool halkaGorunur(const QWidget* w);

// `w` became a Tab stop while it had the focus (a group of one stop made it theirs after a rebuild
// handed it the focus): it gets the ring the focus would have brought it.
void sekmeDuragiOldu(QWidget* w);
