#include "platform/random.h"

#include <cmath>

namespace qm {

namespace {

std::mt19937_64 seededEngine()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64{seq};
}

} // namespace

SystemRandom::SystemRandom()
    : m_engine{seededEngine()}
{
}

double SystemRandom::nextDouble()
{
    // generate_canonical may round up to exactly 1.0; a draw must stay below it.
    const double d = std::uniform_real_distribution<double>{0.0, 1.0}(m_engine);
    return d < 1.0 ? d : std::nextafter(1.0, 0.0);
}

std::int64_t SystemRandom::nextInt(std::int64_t n)
{
    if (n <= 1) return 0;
    return std::uniform_int_distribution<std::int64_t>{0, n - 1}(m_engine);
}

} // namespace qm
