#pragma once
#include "sys/quoted_system_header.h"
