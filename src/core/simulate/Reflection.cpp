#include "core/simulate/Reflection.h"

#include <cmath>
#include <limits>

namespace bs::simulate {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

std::complex<double> S11FromImpedance(std::complex<double> impedance, double referenceOhm) {
  // An infinite impedance is an open circuit: everything is reflected in phase.
  if (std::isinf(impedance.real()) || std::isinf(impedance.imag())) return 1.0;
  const std::complex<double> sum = impedance + referenceOhm;
  if (sum == 0.0) return {kInfinity, kInfinity};
  return (impedance - referenceOhm) / sum;
}

std::complex<double> ImpedanceFromS11(std::complex<double> s11, double referenceOhm) {
  const std::complex<double> rest = 1.0 - s11;
  if (rest == 0.0) return {kInfinity, kInfinity};
  return referenceOhm * (1.0 + s11) / rest;
}

double SwrFromS11(std::complex<double> s11) {
  const double gamma = std::abs(s11);
  if (!std::isfinite(gamma) || gamma >= 1) return kInfinity;
  return (1 + gamma) / (1 - gamma);
}

std::complex<double> S11AgainstReference(std::complex<double> s11, double fromOhm, double toOhm) {
  if (fromOhm == toOhm) return s11;
  return S11FromImpedance(ImpedanceFromS11(s11, fromOhm), toOhm);
}

}  // namespace bs::simulate
