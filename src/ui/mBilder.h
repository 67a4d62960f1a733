#pragma once

#include <QIcon>

// The program's own pictures, drawn in code. Each icon holds crisp pixmaps at 16, 24, 32 and
// 48 pixels. They need a running QGuiApplication.

// Tool bar and menu.
QIcon symbolNeu();
QIcon symbolOeffnen();
QIcon symbolSpeichern();
QIcon symbolUeberlappend();
QIcon symbolHorizontal();
QIcon symbolVertikal();
// Undo and redo: the desktop theme's pictures, else our own bent arrows.
QIcon symbolRueckgaengig();
QIcon symbolWiederherstellen();
// The program icon: two states joined by a transition, the second one accepting.
QIcon programmSymbol();
// The small pictures of the dialog buttons: a check mark (OK) and a cross (Abbrechen).
QIcon symbolOk();
QIcon symbolAbbrechen();
