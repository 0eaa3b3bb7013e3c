#pragma once
// Resource paths of the program's pictures (linked in by morvane_resources).

namespace Pictures {
extern const char ProductLogo[];      // 260 x 169, start window and report cover
extern const char ProjectLogo[];      // 107 x 30, report cover
extern const char InstituteBanner[];  // 1083 x 162, report page header
extern const char FarmLogo[];         // 397 x 64, scales the project logo on the cover
extern const char InformationLogo[];  // 300 x 46, information window
extern const char ApplicationIcon[];  // window icon

extern const char IconNew[];
extern const char IconOpen[];
extern const char IconSave[];
extern const char IconPreview[];
extern const char IconPrint[];
extern const char IconSupport[];
extern const char IconManual[];
extern const char IconExplore[];
} // namespace Pictures
