// The picture libraries linked into the Windows build: a PNG and a JPEG written to memory and read back.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

// Odd and unequal, so swapped sides show up; a row is 37 * 3 = 111 bytes, with no padding to a
// multiple of four.
constexpr int kW = 37, kH = 23;

std::vector<unsigned char> TestPixels() {
    std::vector<unsigned char> px(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned char* p = &px[(y * kW + x) * 3];
            // No channel wraps: the largest values are 36 * 7 = 252, 22 * 11 = 242 and 58 * 3 =
            // 174. The smooth gradients keep the JPEG loss small.
            p[0] = static_cast<unsigned char>(x * 7);
            p[1] = static_cast<unsigned char>(y * 11);
            p[2] = static_cast<unsigned char>((x + y) * 3);
        }
    return px;
}

TEST(Bildformate, PngRoundTripIsExact) {
    auto px = TestPixels();
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = kW;
    out.height = kH;
    out.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes. The row
    // stride 0 means tightly packed rows.
    ASSERT_TRUE(png_image_write_to_memory(&out, nullptr, &size, 0, px.data(), 0, nullptr));
    std::vector<unsigned char> file(size);
    ASSERT_TRUE(png_image_write_to_memory(&out, file.data(), &size, 0, px.data(), 0, nullptr));
    ASSERT_EQ(file[1], 'P');

    png_image in{};
    in.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&in, file.data(), size));
    // Set after the header is read, because that call fills in the format; PNG_IMAGE_SIZE depends
    // on it.
    in.format = PNG_FORMAT_RGB;
    ASSERT_EQ(in.width, static_cast<png_uint_32>(kW));
    ASSERT_EQ(in.height, static_cast<png_uint_32>(kH));
    std::vector<unsigned char> back(PNG_IMAGE_SIZE(in));
    ASSERT_TRUE(png_image_finish_read(&in, nullptr, back.data(), 0, nullptr));
    EXPECT_EQ(back, px);
}

struct JpegError {
    // Must stay the first member: OnJpegError casts the pointer to it back to JpegError.
    jpeg_error_mgr mgr;
    jmp_buf jump;
};
// libjpeg's error_exit must not return, and the default one ends the process, so this jumps back
// into the test.
void OnJpegError(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

TEST(Bildformate, JpegRoundTripKeepsSizeAndColours) {
    auto px = TestPixels();
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    {
        jpeg_compress_struct c{};
        JpegError err{};
        c.err = jpeg_std_error(&err.mgr);
        // Only after jpeg_std_error, which fills in all the handlers.
        err.mgr.error_exit = OnJpegError;
        if (setjmp(err.jump)) FAIL() << "compression failed";
        jpeg_create_compress(&c);
        // Starting from null and 0, the library allocates the buffer itself; it outlives the
        // compressor, and the test has to free it.
        jpeg_mem_dest(&c, &mem, &memSize);
        c.image_width = kW;
        c.image_height = kH;
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        // Needs in_color_space to be set, and resets the quality, so it stands between the two.
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, 95, TRUE);
        jpeg_start_compress(&c, TRUE);
        while (c.next_scanline < c.image_height) {
            JSAMPROW row = &px[c.next_scanline * kW * 3];
            jpeg_write_scanlines(&c, &row, 1);
        }
        jpeg_finish_compress(&c);
        jpeg_destroy_compress(&c);
    }
    ASSERT_GT(memSize, 100u);

    std::vector<unsigned char> back;
    jpeg_decompress_struct d{};
    JpegError err{};
    d.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    if (setjmp(err.jump)) {
        free(mem);
        FAIL() << "decompression failed";
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, mem, memSize);
    ASSERT_EQ(jpeg_read_header(&d, TRUE), JPEG_HEADER_OK);
    // jpeg_read_header chooses a default here, so the override comes after it and before
    // decompression starts.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    ASSERT_EQ(d.output_width, static_cast<JDIMENSION>(kW));
    ASSERT_EQ(d.output_height, static_cast<JDIMENSION>(kH));
    back.resize(kW * kH * 3);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = &back[d.output_scanline * kW * 3];
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    free(mem);

    // Lossy, but close: the mean error per channel stays small.
    long total = 0;
    for (size_t i = 0; i < px.size(); ++i) total += std::abs(int(px[i]) - int(back[i]));
    EXPECT_LT(double(total) / px.size(), 6.0);
}

}  // namespace
