#pragma once

#include <QString>

#include <optional>

class Sessie;

// The session's own answer when an account change finds no signed-in teacher: the session then
// stores nothing without a word, which a question or sheet must not show as done.
namespace Accountvereist {

// The failed sign-in's message, else "Je bent niet aangemeld."; nothing while a teacher is signed in.
std::optional<QString> ontbreekt(const Sessie* sessie);

} // namespace Accountvereist
