#pragma once

class QWidget;

// Enter and Return press the focused button, as Space does; in a dialog whose Enter confirms its main
// action, only a button whose focus ring shows. One for the process, installed once.
void enterTusunuKur();

// The buttons directly inside `kutu` take one Tab stop: the focused one, else the checked one, else
// the first. The arrow keys move the focus between them in the order they stand on screen. Buttons
// added to `kutu` later join the group.
void tekSekmeDuragi(QWidget* kutu);

// Called before `w` is hidden: when it holds the focus, the Tab stop before it in the same route takes
// it, so that the focus stays near where it was instead of moving on (to a dialog's buttons, say).
void odagiOncekineVer(QWidget* w);
