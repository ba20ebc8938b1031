#pragma once

class QUrl;
class QWidget;

// The browser engine's entry point in a library of its own, loaded when the preview sheet first shows a
// page (`Webweergave::maak`): linked into the program, QtWebEngine and the GL driver it draws with were
// mapped into every start, some 80 MB of a start that never shows a page. Resolved by its C name; the
// program and the library share the compiler and Qt, so the types are Qt's own.
extern "C" {

// The portal page at `adres`, kept on the site of `oorsprong` (`Portaalpagina`).
QWidget* palvaroMaakPortaalpagina(const QUrl& adres, const QUrl& oorsprong, QWidget* ouder);
}
