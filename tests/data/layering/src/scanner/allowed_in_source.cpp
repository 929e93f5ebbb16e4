#include "report/report.hpp"
#include "main/cli.hpp"
