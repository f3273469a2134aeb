// The engine's public interface: include this one header.
#pragma once

#include "velk/values.h"
#include "velk/types.h"
#include "velk/textio.h"
#include "velk/kernel.h"
#include "velk/simulation.h"
