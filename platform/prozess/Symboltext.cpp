// SPDX-License-Identifier: GPL-3.0-or-later
#include "Symboltext.h"
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <xcb/xcb.h>

// Qt takes the text first on whatever platform runs; only on xcb does a direct request over Qt's
// own connection then add the older property.
void SymboltextSetzen(QWidget& Fenster, const QString& Text)
{
    Fenster.setWindowIconText(Text);
    // The offscreen platform answers to the X11 interface too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The STRING type holds Latin-1, one byte a character, so characters outside it are lost here.
    const QByteArray name = Text.toLatin1();
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, xcb_window_t(Fenster.winId()),
            XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, std::uint32_t(name.size()),
            name.constData());
    // xcb only queues the request, which could otherwise wait unsent.
    xcb_flush(verbindung);
}
