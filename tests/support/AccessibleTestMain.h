// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>

// As QTEST_MAIN, with the accessibility bridge on as when a screen reader
// listens: Qt sends accessibility events only then. Needs an X server and an
// accessibility bus (tests/session/with-accessibility-bus.sh).
#define ACCESSIBLE_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");                                                              \
        QApplication application(argc, argv);                                                                          \
        /* The bridge connects to the accessibility bus on its own thread. */                                          \
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10'000))                                          \
            qFatal("accessibility stayed off: no accessibility bus within 10 s");                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
