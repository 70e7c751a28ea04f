/*
 * Checks video playback and PDF rendering against material made on the spot, so every expected
 * number follows from the code here. WriteMp4 encodes a short clip whose brightness depends on
 * pixel position and frame number, and TwoPagePdf assembles a small document from raw objects. The
 * video tests build a player in a Testing::World, start it with Play and, where time matters, move
 * it on with fixed steps instead of real waiting. The PDF test loads its document from memory and
 * reads back single pixels.
 */
#include <gtest/gtest.h>

#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include "core/Exceptions.hpp"
#include "engine/Engine.hpp"
#include "engine/media/PdfDocument.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/testing/TestPdf.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// Encodes `frames` frames of 64 x 48 at `fps` as MPEG-4 part 2 in an MP4 file.
void WriteMp4(const std::string& path, int frames, int fps) {
    // A failed ASSERT in this helper ends only the helper, not the test that called it, so callers
    // check HasFatalFailure before they use the file.
    AVFormatContext* output = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()), 0);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    ASSERT_NE(codec, nullptr);
    AVStream* stream = avformat_new_stream(output, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = 64;
    encoder->height = 48;
    encoder->time_base = {1, fps};
    encoder->framerate = {fps, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = 10;
    // MP4 keeps the codec's setup data in the file header instead of in the stream. The encoder
    // reads this flag while it opens, so it must be set before avcodec_open2.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ASSERT_GE(avcodec_open2(encoder, codec, nullptr), 0);
    // Copied only after the encoder is open, because opening fills in the setup data that the
    // header needs.
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    ASSERT_GE(avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(output, nullptr), 0);

    AVFrame* frame = av_frame_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = encoder->width;
    frame->height = encoder->height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    // Takes every packet the encoder has ready, which may be none after a given frame. Packets
    // count time in frames (1/fps), while writing the header may have changed the stream's time
    // base, so the times are rescaled before muxing. The duration of one frame is set first so
    // that it is rescaled as well.
    auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->duration = 1;
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(output, packet);
        }
    };
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold a reference to the previous picture's buffer; writing into it
        // directly could change a frame that is not encoded yet.
        av_frame_make_writable(frame);
        for (int y = 0; y < frame->height; ++y) {
            // Rows are linesize bytes apart, which can be more than the width because of padding.
            // With 25 frames the largest value is 63 + 47 + 72 = 182, so the ramp does not wrap in
            // a byte.
            for (int x = 0; x < frame->width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(x + y + i * 3);
        }
        // In YUV420P both chroma planes have half the width and height; 128 is neutral, which
        // makes the picture pure grey.
        for (int y = 0; y < frame->height / 2; ++y) {
            for (int x = 0; x < frame->width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = 128;
            }
        }
        frame->pts = i;
        avcodec_send_frame(encoder, frame);
        drain();
    }
    // A null frame tells the encoder that input has ended, so the last drain also gets the packets
    // it held back. This has to come before the trailer, which completes the file's index.
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_write_trailer(output);
    avio_closep(&output->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avformat_free_context(output);
}

// A PDF of two A6 pages by hand: page 1 empty, page 2 a red rectangle over its lower half.
std::string TwoPagePdf() {
    // References count the entries from 1: the page tree is 2 0 R, and the content streams pushed
    // below become 5 0 R and 6 0 R. Reordering the entries breaks these links.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 298 420] /Contents 5 0 R >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 298 420] /Contents 6 0 R >>",
    };
    auto stream = [](const std::string& content) {
        // Length counts the content alone, without the line break before endstream.
        return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream";
    };
    objects.push_back(stream(""));
    objects.push_back(stream("1 0 0 rg 0 0 298 210 re f"));
    return Testing::PdfOf(objects);
}

}  // namespace

// 25 frames at 10 per second last 2.5 s. The length reads 0 until Play opens the file, and
// prepareCompleted has fired by the time Play returns.
TEST(VideoPlayer, ReportsTheFilesDurationAndFollowsTheFrameClock) {
    Testing::World world;
    std::string path = (world.Folder() / "clip.mp4").string();
    WriteMp4(path, 25, 10);
    if (HasFatalFailure()) return;

    VideoPlayer* player = nullptr;
    int prepared = 0, ends = 0;
    world.Build([&] {
        player = &world.Create("Screen").AddComponent<VideoPlayer>([&](VideoPlayer& p) {
            p.playOnAwake = false;
            p.source = VideoSource::Url;
            p.SetUrl("file://" + path);
        });
    });
    player->prepareCompleted.Add([&](VideoPlayer&) { ++prepared; });
    player->loopPointReached.Add([&](VideoPlayer&) { ++ends; });
    EXPECT_EQ(player->Length(), 0.0);
    player->Play();
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(player->Length(), 2.5, 0.01);
    EXPECT_NEAR(player->FrameRate(), 10, 1e-6);
    EXPECT_EQ(player->FrameCount(), 25u);
    // Ten steps of 0.1 s reach 1.0 s, which is frame 10. The twenty after that would lead to 3.0
    // s, past the end, so the player stops and reports the end once.
    world.Step(10, 0.1);
    EXPECT_NEAR(player->GetTime(), 1.0, 1e-4);
    EXPECT_EQ(player->Frame(), 10);
    world.Step(20, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
}

// One player goes through all the bad sources in turn, so a failed Play must leave it able to try
// the next and report exactly one error each time.
TEST(VideoPlayer, BadSourcesReportAnError) {
    Testing::World world;
    VideoPlayer* player = nullptr;
    world.Build([&] {
        player =
            &world.Create("Screen").AddComponent<VideoPlayer>([](VideoPlayer& p) { p.playOnAwake = false; });
    });
    std::vector<std::string> errors;
    player->errorReceived.Add([&](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    player->source = VideoSource::Url;
    for (std::string url : {"file:///no/such/movie.mp4", "http://example.invalid/movie.mp4", ""}) {
        player->SetUrl(url);
        player->Play();
        EXPECT_FALSE(player->IsPlaying()) << url;
    }
    // Fatal on purpose: the lines below index into the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("/no/such/movie.mp4"), std::string::npos);
    EXPECT_NE(errors[1].find("not a local file"), std::string::npos);
}

// Page indices start at 0, so index 1 is the page with the rectangle and index 2 is already out of
// range.
TEST(PdfDocument, RendersPageTwoAtTheRequestedSize) {
    std::string bytes = TwoPagePdf();
    auto pdf =
        PdfDocument::Load(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(pdf->PageCount(), 2);
    EXPECT_EQ(pdf->PageSize(1), Vector2(298, 420));
    Texture2D page(1, 1);
    // The texture starts at 1 x 1 and takes on the requested size. The colour edge lies near row
    // 105 of 211, so rows 20 and 190 are well clear of blended pixels.
    pdf->RenderPage(1, page, 150, 211);
    EXPECT_EQ(page.Width(), 150);
    EXPECT_EQ(page.Height(), 211);
    // Rows count from the bottom: the red half is below, white above.
    EXPECT_EQ(page.GetPixels32()[20 * 150 + 75], Color32(255, 0, 0, 255));
    EXPECT_EQ(page.GetPixels32()[190 * 150 + 75], Color32(255, 255, 255, 255));
    EXPECT_THROW(pdf->RenderPage(2, page, 10, 10), Zyvo::ArgumentOutOfRangeException);

    std::string garbage = "%PDF-1.4 nothing here";
    EXPECT_THROW(
        PdfDocument::Load(std::span(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size())),
        Zyvo::IOException);
    EXPECT_THROW(PdfDocument::Open("/no/such/file.pdf"), Zyvo::IOException);
}

TEST(VideoPlayer, DecodesThePictureAtItsTimeIntoTheTargetTexture) {
    Testing::World world;
    std::string path = (world.Folder() / "ramp.mp4").string();
    WriteMp4(path, 25, 10);
    if (HasFatalFailure()) return;
    auto& clip = VideoClip::Load(path);
    auto& screen = Assets::Create<RenderTexture>(64, 48, 0);
    VideoPlayer* player = nullptr;
    world.Build([&] {
        player = &world.Create("Movie").AddComponent<VideoPlayer>([&](VideoPlayer& p) {
            p.playOnAwake = false;
            p.SetClip(&clip);
            p.SetTargetTexture(&screen);
        });
    });
    // Frame i has luma x + y + 3i (rows from the top); grey comes back as (luma - 16) x 1.164.
    auto grey = [&](int frame) { return (20 + 10 + 3 * frame - 16) * 1.164; };
    // Pixel rows count from the bottom here, so row 10 from the top is row 47 - 10 = 37, at index
    // 37 * 64 + 20 = 2388.
    auto shown = [&] { return screen.Pixels32()[static_cast<std::size_t>((47 - 10) * 64 + 20)].g; };
    player->Play();
    world.Step(10, 0.1);
    // Frame 10 has luma 20 + 10 + 30 = 60 at this pixel, so (60 - 16) * 1.164 gives about 51;
    // frame 20 gives about 86. Neighbouring frames differ by about 3.5, and the tolerance leaves
    // room for lossy coding.
    EXPECT_NEAR(shown(), grey(10), 8);
    world.Step(10, 0.1);
    EXPECT_NEAR(shown(), grey(20), 8);
    // Back in time: it seeks and decodes forward again.
    player->SetTime(0.5);
    EXPECT_NEAR(shown(), grey(5), 8);
    ASSERT_NE(player->Texture(), nullptr);
    EXPECT_EQ(player->Texture()->Width(), 64);
}
