#pragma once

// The record lives with the model because the Tournament keeps the options of its latest draw.
#include "model/draw_options.h"
