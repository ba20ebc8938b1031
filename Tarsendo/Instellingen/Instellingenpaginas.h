#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <functional>
#include <optional>

class HoofdSchermModel;
class QWidget;

// The settings pages that exist, by page; the main window shows a named stand-in for the others.
namespace Instellingenpaginas {

using Paginamaker = std::function<QWidget*(HoofdSchermModel& hoofd)>;

std::optional<Paginamaker> maker(Instelling pagina);

} // namespace Instellingenpaginas
