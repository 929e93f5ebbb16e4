#pragma once
#  include "report/report.hpp"
#include "scanner/result/result.hpp"
