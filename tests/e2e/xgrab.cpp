// Grabs one rectangle of the X screen again and again for a while, one grab every few
// milliseconds, and writes each grab as a PPM picture: fast enough to see a card in flight.
//
//   xgrab OUTPUT_PREFIX MILLISECONDS WIDTHxHEIGHT+X+Y [EVERY_MILLISECONDS]
//
// The pictures are OUTPUT_PREFIX0.ppm, OUTPUT_PREFIX1.ppm, ...; it prints how many it wrote.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Area {
    int width, height, x, y;
};

bool parseArea(const char* text, Area& area)
{
    return std::sscanf(text, "%dx%d+%d+%d", &area.width, &area.height, &area.x, &area.y) == 4 &&
           area.width > 0 && area.height > 0;
}

// A 24- or 32-bit TrueColor image of the server's usual byte order (blue, green, red, pad).
bool writePpm(const std::string& path, const std::uint8_t* data, const Area& area,
              int bytesPerPixel)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", area.width, area.height);
    std::vector<std::uint8_t> row(std::size_t(area.width) * 3);
    const std::size_t stride = std::size_t(area.width) * bytesPerPixel;
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* in = data + stride * y;
        for (int x = 0; x < area.width; ++x) {
            row[3 * x] = in[bytesPerPixel * x + 2];
            row[3 * x + 1] = in[bytesPerPixel * x + 1];
            row[3 * x + 2] = in[bytesPerPixel * x];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    Area area{};
    if (argc < 4 || argc > 5 || !parseArea(argv[3], area)) {
        std::fprintf(stderr, "usage: xgrab OUTPUT_PREFIX MILLISECONDS WIDTHxHEIGHT+X+Y [EVERY]\n");
        return 2;
    }
    const auto every = std::chrono::milliseconds(argc == 5 ? std::atoi(argv[4]) : 0);
    const std::string prefix = argv[1];
    const auto lasting = std::chrono::milliseconds(std::atoi(argv[2]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xgrab: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int bytesPerPixel = screen->root_depth == 24 || screen->root_depth == 32 ? 4 : 0;
    if (!bytesPerPixel) {
        std::fprintf(stderr, "xgrab: a screen of depth %d\n", screen->root_depth);
        return 1;
    }

    // Grab first, write afterwards, so that the grabs follow one another closely.
    std::vector<std::vector<std::uint8_t>> grabs;
    const auto start = std::chrono::steady_clock::now();
    for (auto next = start; std::chrono::steady_clock::now() - start < lasting; next += every) {
        std::this_thread::sleep_until(next);
        const auto cookie = xcb_get_image(
            connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(area.x),
            std::int16_t(area.y), std::uint16_t(area.width), std::uint16_t(area.height), ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
        if (!reply) {
            std::fprintf(stderr, "xgrab: the area lies off the screen\n");
            return 1;
        }
        const std::uint8_t* data = xcb_get_image_data(reply);
        grabs.emplace_back(data, data + xcb_get_image_data_length(reply));
        std::free(reply);
    }
    xcb_disconnect(connection);
    for (std::size_t i = 0; i < grabs.size(); ++i) {
        if (!writePpm(prefix + std::to_string(i) + ".ppm", grabs[i].data(), area, bytesPerPixel))
            return 1;
    }
    std::printf("%zu\n", grabs.size());
    return 0;
}
