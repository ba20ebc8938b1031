#pragma once

#include <QPointer>

class Administratie;

// The saves of one action (a proposal, a bulk edit, a year transition, a day moved) taken together:
// while the outermost lives the store's lists change at once as ever, but the repository gets the
// writes as one bundle and each changed list is announced once, when it ends. Lives on the stack of a
// function that runs to its end without waiting; rounds nest.
class Schrijfronde {
public:
    explicit Schrijfronde(Administratie& administratie);
    ~Schrijfronde();
    Schrijfronde(const Schrijfronde&) = delete;
    Schrijfronde& operator=(const Schrijfronde&) = delete;

private:
    QPointer<Administratie> m_administratie;
};
