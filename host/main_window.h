#pragma once

#include <QMainWindow>

// The program's one window. It takes its size, place, minimum size and title from the screen it
// opens on and registers the platform services; closing it quits the program.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* ebeveyn = nullptr);
};

// Registers the Qt implementations of the file dialogs, the print service and the link opener.
void RegisterGeneratedPlugins();
