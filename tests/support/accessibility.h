// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: turns Qt's accessibility on without a screen reader, so that the events the
// program sends reach an update handler installed by the test.
#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

inline void activateAccessibility(QAccessible::UpdateHandler handler) {
    QAccessible::installUpdateHandler(handler);
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}
