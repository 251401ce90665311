// Headers nearly every source of the engine, the lessons and the programs
// reads, compiled once for the whole build. Only headers that bring in no
// names a source would not expect (QDir, for one, brings std::quoted through
// <filesystem>, which overload resolution then prefers to a source's own).
#include "pch_pure.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTimer>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>
