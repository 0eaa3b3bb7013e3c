/*
 * Defines the resource paths that the header declares. Each is a ":/" path into the compiled-in
 * resources: the larger pictures lie under images, and the application icon and the toolbar icons
 * under icons.
 */
#include "resources/Pictures.h"

namespace Pictures {
const char ProductLogo[] = ":/images/product-logo.png";
const char ProjectLogo[] = ":/images/project-logo.png";
const char InstituteBanner[] = ":/images/institute-banner.png";
const char FarmLogo[] = ":/images/farm-logo.png";
const char InformationLogo[] = ":/images/information-logo.png";
const char ApplicationIcon[] = ":/icons/morvane.png";

// The toolbar names match the files that DrawPictures writes as icons/<name>.png from its eight
// glyphs.
const char IconNew[] = ":/icons/new.png";
const char IconOpen[] = ":/icons/open.png";
const char IconSave[] = ":/icons/save.png";
const char IconPreview[] = ":/icons/preview.png";
const char IconPrint[] = ":/icons/print.png";
const char IconSupport[] = ":/icons/support.png";
const char IconManual[] = ":/icons/manual.png";
const char IconExplore[] = ":/icons/explore.png";
} // namespace Pictures
