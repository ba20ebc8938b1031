#pragma once

#include "Kern/Hulp/Startstap.h"

#include <QSet>

#include <optional>

class Administratie;

// Whether each getting-started step is done, worked out afresh from what the store holds; `begrepen`
// holds the steps the teacher ticked off by hand (only tickable steps count).

bool stapKlaar(const Administratie& administratie, Startstap stap, const QSet<Startstap>& begrepen);
// The first step, in order, that is not done; none when all seven are.
std::optional<Startstap> volgendeStap(const Administratie& administratie, const QSet<Startstap>& begrepen);
// How many of the seven are done, whatever their order.
int aantalStappenKlaar(const Administratie& administratie, const QSet<Startstap>& begrepen);
