#pragma once

#include <cstddef>

// The face detector's entry points in a library of its own, loaded on the first search: OpenCV and
// what it pulls in (BLAS, LAPACK, its network layers) cost a program that never searches some 5 MB of
// resident memory from its start on. Plain C, so the program resolves them by name.
extern "C" {

// The cascade read from `bestand`; null when it cannot be read.
void* palvaroCascadeLaad(const char* bestand);
void palvaroCascadeSluit(void* cascade);

// Finds faces in a grey image of `breedte` × `hoogte` bytes, rows `rijlengte` apart, and hands each as a
// box in pixels (origin at the top-left) to `gevonden`; false when the search failed.
bool palvaroCascadeZoek(void* cascade, const unsigned char* rijen, int breedte, int hoogte,
                        std::size_t rijlengte, void (*gevonden)(void* doel, int x, int y, int b, int h),
                        void* doel);
}
