#pragma once

// FFmpeg's libraries are not linked: the module loads them at the first sound it reads or records
// (Ffmpeglader.cpp), so a start maps none of them.
namespace Ffmpeglader {

// Loads them now, for a process about to limit its own address space, under which their mapping
// could fail; false when one of them cannot be loaded.
bool laadNu();

} // namespace Ffmpeglader
