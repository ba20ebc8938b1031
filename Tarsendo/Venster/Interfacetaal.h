#pragma once

// The interface is Dutch whatever the computer's language: dates and numbers in nl_BE, and Qt's own
// texts (file dialogs, standard buttons, context menus) from Qt's Dutch translations.
namespace Interfacetaal {

// Sets the default locale and installs Qt's Dutch catalogue on the running application; false when
// that catalogue is not installed, and Qt's own texts stay in English. Before the first widget.
bool zet();

} // namespace Interfacetaal
