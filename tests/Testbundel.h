#pragma once

// Several test classes in one program, each compiled in a namespace of its own (see cmake/Palvaro.cmake):
// included after every header the tests of the program include, it turns each QTEST_MAIN into the
// registration of that class under its name, and each Q_DECLARE_METATYPE into a declaration at global
// scope of the type as the test's namespace sees it. Each class runs under its own application name, as
// it would in a program of its own, so the test-mode folders of two classes run side by side (their
// caches, settings and copies) are never one folder that either may wipe.

#include <QCoreApplication>
#include <QMetaType>
#include <QTest>

namespace Testbundel {

using Hoofd = int (*)(int argc, char* argv[]);

// Registers a test class of this program by its name; the program runs the one its first argument names.
struct Aanmelding {
    Aanmelding(const char* naam, Hoofd hoofd);
};

} // namespace Testbundel

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                  \
    int palvaro_hoofd(int argc, char* argv[]) {                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        QCoreApplication::setApplicationName(QStringLiteral(#TestObject));                                   \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    const Testbundel::Aanmelding palvaro_aanmelding(#TestObject, &palvaro_hoofd);

// The specialisation must stand at global scope, where a type of the test's own is named through an alias
// made inside the test's namespace.
#undef Q_DECLARE_METATYPE
#define Q_DECLARE_METATYPE(...) PALVARO_METATYPE_REGEL(__LINE__, __VA_ARGS__)
#define PALVARO_METATYPE_REGEL(regel, ...) PALVARO_METATYPE(regel, __VA_ARGS__)
#define PALVARO_METATYPE(regel, ...)                                                                         \
    using palvaro_metatype_##regel = __VA_ARGS__;                                                            \
    }                                                                                                        \
    Q_DECLARE_METATYPE_IMPL(PALVARO_BUNDELDEEL::palvaro_metatype_##regel)                                    \
    namespace PALVARO_BUNDELDEEL {
