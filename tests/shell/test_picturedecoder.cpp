#include <string>
#include <vector>

#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

#include "shell/application.h"
#include "shell/picturedecoder.h"

namespace {

using shell::decodePicture;
using shell::PictureDecoder;

class PictureDecoderTest : public ::testing::Test {
protected:
    PictureDecoderTest() { shell::ensureAssets(); }
};

TEST_F(PictureDecoderTest, DecodesAtTheAskedSizeOrTheOwn)
{
    const QImage own = decodePicture("runner1.jpg", QSize());
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(own.size(), QSize(249, 265));
    EXPECT_EQ(decodePicture("runner1.jpg", QSize(81, 81)).size(), QSize(81, 81));
    EXPECT_TRUE(decodePicture("missing.jpg", QSize(81, 81)).isNull());
}

// Whatever was queued, and in whatever order it is taken, each box gets the
// picture it asks for at its own size, the same as decoding it there and then.
TEST_F(PictureDecoderTest, TakenPicturesEqualTheOnesDecodedInPlace)
{
    struct Ask {
        std::string picture;
        QSize size;
    };
    const std::vector<Ask> queued{{"runner1.jpg", {81, 81}}, {"runner2.jpg", {81, 81}}, {"runner3.jpg", {81, 81}},
                                  {"runner4.jpg", {249, 265}}, {"guest.jpg", {81, 81}}};
    const std::vector<Ask> taken{{"guest.jpg", {81, 81}},     // queued last
                                 {"runner4.jpg", {81, 81}},   // queued at another size
                                 {"runner5.jpg", {81, 81}},   // never queued
                                 {"runner1.jpg", {81, 81}},   // queued first
                                 {"runner2.jpg", {81, 81}},
                                 {"runner2.jpg", {81, 81}}};  // once more, after it was taken
    PictureDecoder decoder;
    for (const Ask &a : queued)
        decoder.decodeAhead(a.picture, a.size);
    for (const Ask &a : taken) {
        SCOPED_TRACE(a.picture);
        const QImage image = decoder.take(a.picture, a.size);
        EXPECT_EQ(image.size(), a.size);
        EXPECT_TRUE(image == decodePicture(a.picture, a.size));
    }
}

TEST_F(PictureDecoderTest, QueuesAgainAfterItsWorkerHasFinished)
{
    PictureDecoder decoder;
    decoder.decodeAhead("runner1.jpg", {81, 81});
    EXPECT_FALSE(decoder.take("runner1.jpg", {81, 81}).isNull());
    decoder.decodeAhead("runner6.jpg", {40, 40});
    EXPECT_TRUE(decoder.take("runner6.jpg", {40, 40}) == decodePicture("runner6.jpg", {40, 40}));
}

} // namespace
