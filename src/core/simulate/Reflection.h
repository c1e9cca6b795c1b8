#pragma once
// The reflection coefficient S11 of a feed point and what it stands for, against a reference
// resistance: the impedance R + jX, and the SWR. Every conversion between them is here.
#include <complex>

namespace bs::simulate {

// S11 = (Z - R0) / (Z + R0); infinite parts where Z = -R0, 1 for an infinite Z.
std::complex<double> S11FromImpedance(std::complex<double> impedance, double referenceOhm);
// Z = R0 (1 + S11) / (1 - S11); infinite parts for S11 = 1 (an open circuit).
std::complex<double> ImpedanceFromS11(std::complex<double> s11, double referenceOhm);
// (1 + |S11|) / (1 - |S11|); infinite where |S11| is 1 or more (or not a number).
double SwrFromS11(std::complex<double> s11);
// The S11 of a measurement against one reference, seen against another.
std::complex<double> S11AgainstReference(std::complex<double> s11, double fromOhm, double toOhm);

}  // namespace bs::simulate
