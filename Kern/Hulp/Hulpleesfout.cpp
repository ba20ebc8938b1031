/*
 * Keeps the description a second time as UTF-8, so what() can return memory the object itself
 * owns.
 */
#include "Kern/Hulp/Hulpleesfout.h"

#include <utility>

Hulpleesfout::Hulpleesfout(Soort soort, QString pad, QString beschrijving)
    : m_soort(soort)
    , m_pad(std::move(pad))
    , m_beschrijving(std::move(beschrijving))
    , m_what(m_beschrijving.toUtf8()) {}
