#pragma once

class QDialog;

// The quality-control screen, made by the screen's own layer and linked into the plug-in.
QDialog *createMainScreen();
