/*
 * Copies the back buffer's viewport into memory, flips its rows and has gdk-pixbuf encode them as
 * a PNG. It must run before the buffers are swapped, since a swap leaves the back buffer
 * undefined.
 */
#include "platform/window_picture.h"

#include <GL/gl.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int kChannels = 3;

// GL gives the rows bottom first; a picture starts at the top.
std::vector<guchar> topFirstRows(const std::vector<guchar>& bottomFirst, int width, int height)
{
    const size_t stride = static_cast<size_t>(width) * kChannels;
    std::vector<guchar> rows(bottomFirst.size());
    for (int row = 0; row < height; ++row) {
        const auto from = bottomFirst.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * stride);
        // With a height of 480, row 0 from GL lands in row 479 and row 479 in row 0.
        std::copy(from, from + static_cast<std::ptrdiff_t>(stride),
                  rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - row) * stride));
    }
    return rows;
}

}  // namespace

std::optional<std::string> writeWindowPicture(const std::string& file)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    std::vector<guchar> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels);
    // GL pads rows to 4 bytes by default: a width of 5 would take 16 bytes a row instead of 15 and
    // overrun pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(viewport[0], viewport[1], width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    const std::vector<guchar> rows = topFirstRows(pixels, width, height);
    // The pixbuf borrows the data without copying it, so rows must outlive picture.
    GdkPixbuf* picture = gdk_pixbuf_new_from_data(rows.data(), GDK_COLORSPACE_RGB, FALSE, 8, width, height,
                                                  width * kChannels, nullptr, nullptr);
    GError* error = nullptr;
    const gboolean saved = gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
    g_object_unref(picture);
    if (saved) {
        return std::nullopt;
    }
    // The message is copied first because g_clear_error frees it.
    std::string why = error != nullptr ? error->message : "unknown error";
    g_clear_error(&error);
    return "cannot write " + file + ": " + why;
}
