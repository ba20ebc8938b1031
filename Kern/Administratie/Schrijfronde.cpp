/*
 * Pairs each begun round with one end, skipped when the store is destroyed first.
 */
#include "Kern/Administratie/Schrijfronde.h"

#include "Kern/Administratie/Administratie.h"

Schrijfronde::Schrijfronde(Administratie& administratie) : m_administratie(&administratie) {
    administratie.beginRonde();
}

Schrijfronde::~Schrijfronde() {
    if (m_administratie)
        m_administratie->eindigRonde();
}
