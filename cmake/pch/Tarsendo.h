// Precompiled: the core set plus the widget headers of most screens.
#pragma once

#include "Kern.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
