#pragma once
// The printing framework: page canvas, print component and preview window.

#include "NxPreview.h"
#include "PreviewCanvas.h"
#include "PrintPreview.h"
