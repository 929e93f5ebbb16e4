#include "cloudonly/funnel.hpp"

namespace tarnwick::cloudonly::funnel {
namespace {

thread_local bool t_quiet = false;

}  // namespace

bool quiet() { return t_quiet; }

QuietGuard::QuietGuard() : previous_(t_quiet) { t_quiet = true; }

QuietGuard::~QuietGuard() { t_quiet = previous_; }

}  // namespace tarnwick::cloudonly::funnel
