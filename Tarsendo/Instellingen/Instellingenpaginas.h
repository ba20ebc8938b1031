#pragma once

#include "Tarsendo/Instellingen/Instelling.h"

#include <functional>
#include <optional>

class HoofdSchermModel;
class QWidget;
class Sessie;
class Voorkeuren;
class Werkplek;

// The settings pages that exist, by page; the main window shows a named stand-in for the others.
namespace Instellingenpaginas {

// `voorkeuren`: where the page keeps the hints the teacher put away; none keeps them in memory.
// `werkplek`: where the page opens windows of its own; none opens none.
// `sessie`: the teacher's sign-in; without it the account page says nobody is signed in.
using Paginamaker = std::function<QWidget*(HoofdSchermModel& hoofd, Voorkeuren* voorkeuren,
                                           Werkplek* werkplek, Sessie* sessie)>;

std::optional<Paginamaker> maker(Instelling pagina);

} // namespace Instellingenpaginas
