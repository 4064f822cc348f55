#pragma once

#include <QWidget>
#include <functional>

// Runs `is` once, just after `w` has been painted for the first time, so that work the first frame
// does not need waits until that frame is out. Nothing runs if `w` goes first.
void ilkKaredenSonra(QWidget* w, std::function<void()> is);
