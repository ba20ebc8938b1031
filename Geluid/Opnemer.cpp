#include "Geluid/Opnemer.h"

void Opnemer::zetNeemtOp(bool neemtOp) {
    if (m_neemtOp == neemtOp)
        return;
    m_neemtOp = neemtOp;
    emit neemtOpGewijzigd();
}

void Opnemer::zetVanzelfGestopt(bool gestopt) {
    if (m_vanzelfGestopt == gestopt)
        return;
    m_vanzelfGestopt = gestopt;
    emit vanzelfGestoptGewijzigd();
}
