// Precompiled for the tests: Qt Test on top of the module's own set.
#pragma once

#include <QSignalSpy>
#include <QTest>
