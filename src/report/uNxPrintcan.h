#pragma once
// The printing progress dialog.

#include "PrintingQuery.h"
