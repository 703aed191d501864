// Watches a card on the X screen while it flies: grabs the card's picture at its home place and
// at its drop place again and again, one grab every few milliseconds, fast enough to see a card
// in flight, and says for each grab where the card was.
//
//   xgrab CARD.ppm HOME_X,HOME_Y DROP_X,DROP_Y MILLISECONDS EVERY_MILLISECONDS READY_FILE
//
// CARD.ppm is the card's picture (any size); the points are screen pixels of its top left at
// home and at the drop place. READY_FILE is made once the first grab has been taken, so that
// the caller lets the card go only while it is watched. When the time is up it prints two lines:
// a letter per grab, and the grabs' times in milliseconds since the epoch, space-separated:
//   D  the card lies at its drop place
//   H  the card lies at home
//   N  neither place shows the card, and both show what they show in the last grab (the table
//      has settled without the card at either place, as after a new deal)
//   F  anything else: the card is on its way
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Point {
    int x, y;
};

using Picture = std::vector<std::uint8_t>;  // red, green, blue, row by row

bool parsePoint(const char* text, Point& point)
{
    return std::sscanf(text, "%d,%d", &point.x, &point.y) == 2;
}

// A binary PPM of 8 or 16 bits a sample (ImageMagick writes 16), as 8 bits a sample.
bool readPpm(const char* path, int& width, int& height, Picture& picture)
{
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    int maxValue = 0;
    bool ok = std::fscanf(file, "P6 %d %d %d", &width, &height, &maxValue) == 3 &&
              (maxValue == 255 || maxValue == 65535) && width > 0 && height > 0 &&
              std::fgetc(file) != EOF;
    if (ok) {
        const std::size_t bytesPerSample = maxValue == 255 ? 1 : 2;
        std::vector<std::uint8_t> data(std::size_t(width) * height * 3 * bytesPerSample);
        ok = std::fread(data.data(), 1, data.size(), file) == data.size();
        picture.resize(std::size_t(width) * height * 3);
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = data[i * bytesPerSample];
    }
    std::fclose(file);
    return ok;
}

// A 24- or 32-bit TrueColor image of the server's usual byte order (blue, green, red, pad).
Picture grab(xcb_connection_t* connection, const xcb_screen_t* screen, Point at, int width,
             int height, bool& ok)
{
    const auto cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, std::int16_t(at.x),
                      std::int16_t(at.y), std::uint16_t(width), std::uint16_t(height), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    ok = reply != nullptr;
    Picture picture;
    if (!reply) return picture;
    const std::uint8_t* data = xcb_get_image_data(reply);
    picture.resize(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < std::size_t(width) * height; ++i) {
        picture[3 * i] = data[4 * i + 2];
        picture[3 * i + 1] = data[4 * i + 1];
        picture[3 * i + 2] = data[4 * i];
    }
    std::free(reply);
    return picture;
}

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char* argv[])
{
    int width = 0, height = 0;
    Picture card;
    Point home{}, drop{};
    if (argc != 7 || !parsePoint(argv[2], home) || !parsePoint(argv[3], drop)) {
        std::fprintf(stderr,
                     "usage: xgrab CARD.ppm HOME_X,HOME_Y DROP_X,DROP_Y MILLISECONDS EVERY "
                     "READY_FILE\n");
        return 2;
    }
    if (!readPpm(argv[1], width, height, card)) {
        std::fprintf(stderr, "xgrab: %s is not a picture\n", argv[1]);
        return 2;
    }
    const auto lasting = std::chrono::milliseconds(std::atoi(argv[4]));
    const auto every = std::chrono::milliseconds(std::atoi(argv[5]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xgrab: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen->root_depth != 24 && screen->root_depth != 32) {
        std::fprintf(stderr, "xgrab: a screen of depth %d\n", screen->root_depth);
        return 1;
    }

    // Grab first, compare afterwards, so that the grabs follow one another closely.
    struct Grab {
        Picture home, drop;
        std::int64_t ms;
    };
    std::vector<Grab> grabs;
    const auto start = std::chrono::steady_clock::now();
    for (auto next = start; std::chrono::steady_clock::now() - start < lasting; next += every) {
        std::this_thread::sleep_until(next);
        bool homeOk = false, dropOk = false;
        Grab one{grab(connection, screen, home, width, height, homeOk),
                 grab(connection, screen, drop, width, height, dropOk), nowMs()};
        if (!homeOk || !dropOk) {
            std::fprintf(stderr, "xgrab: a place lies off the screen\n");
            return 1;
        }
        grabs.push_back(std::move(one));
        if (grabs.size() == 1) {
            FILE* ready = std::fopen(argv[6], "w");
            if (!ready) return 1;
            std::fclose(ready);
        }
    }
    xcb_disconnect(connection);

    std::string letters, times;
    const Grab& last = grabs.back();
    for (const Grab& one : grabs) {
        if (one.drop == card)
            letters += 'D';
        else if (one.home == card)
            letters += 'H';
        else if (one.home == last.home && one.drop == last.drop)
            letters += 'N';
        else
            letters += 'F';
        if (!times.empty()) times += ' ';
        times += std::to_string(one.ms);
    }
    std::printf("%s\n%s\n", letters.c_str(), times.c_str());
    return 0;
}
