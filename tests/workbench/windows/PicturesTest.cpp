/*
 * Checks that each picture path in Pictures loads from the linked Qt resources at its expected
 * pixel size. One parameterised test runs per path and size pair. A second test checks that the
 * seven 20×20 button glyphs have an alpha channel with fully transparent corners.
 */
#include "resources/Pictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A resource path and the width and height its image must have.
struct PictureCase {
    const char* path;
    QSize size;
};

class PictureSizes : public ::testing::TestWithParam<PictureCase> { };

// Linking morvane_resources is enough to find them: no explicit initialisation.
TEST_P(PictureSizes, InTheResourcesAtTheirPixelSize)
{
    // A null image means the path was not found or could not be decoded.
    const QImage image(QString::fromLatin1(GetParam().path));
    ASSERT_FALSE(image.isNull()) << GetParam().path;
    EXPECT_EQ(image.size(), GetParam().size) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizes,
    ::testing::Values(PictureCase {Pictures::ProductLogo, {260, 169}}, PictureCase {Pictures::ProjectLogo, {107, 30}},
                      PictureCase {Pictures::InstituteBanner, {1083, 162}}, PictureCase {Pictures::FarmLogo, {397, 64}},
                      PictureCase {Pictures::InformationLogo, {300, 46}},
                      PictureCase {Pictures::ApplicationIcon, {64, 64}}, PictureCase {Pictures::IconNew, {20, 20}},
                      PictureCase {Pictures::IconOpen, {20, 20}}, PictureCase {Pictures::IconSave, {20, 20}},
                      PictureCase {Pictures::IconPreview, {20, 20}}, PictureCase {Pictures::IconPrint, {20, 20}},
                      PictureCase {Pictures::IconSupport, {20, 20}}, PictureCase {Pictures::IconManual, {20, 20}}));

// The glyphs sit on a transparent ground so that they suit any button colour.
TEST(Glyphs, TransparentCorners)
{
    for (const char* path : {Pictures::IconNew, Pictures::IconOpen, Pictures::IconSave, Pictures::IconPreview,
                             Pictures::IconPrint, Pictures::IconSupport, Pictures::IconManual}) {
        const QImage image(QString::fromLatin1(path));
        ASSERT_TRUE(image.hasAlphaChannel()) << path;
        // In a 20×20 glyph, (0, 19) is the bottom-left corner and (19, 0) the top-right, and both
        // must have zero alpha.
        EXPECT_EQ(qAlpha(image.pixel(0, 19)), 0) << path;
        EXPECT_EQ(qAlpha(image.pixel(19, 0)), 0) << path;
    }
}

}  // namespace
