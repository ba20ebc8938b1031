#pragma once

#include <QUrl>

// Opens a mailto address in the own mail program. Qt names the whole address in its warnings when no
// program takes it, and with it the pupil's name and the mail's text: while it opens, a warning shows
// the address's scheme only, so what a mail says never reaches the log.
namespace Mailprogramma {

// False when nothing took the address.
bool open(const QUrl& adres);

} // namespace Mailprogramma
