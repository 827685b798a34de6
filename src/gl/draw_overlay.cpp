/*
 * Draws the batches in the order given, all inside one see-through section, applying each one's
 * material before its points.
 */
#include "gl/draw_overlay.h"

#include "gl/gl_arrays.h"
#include "gl/gl_material.h"
#include "gl/see_through.h"

void drawFlatBatches(const std::vector<FlatBatch>& batches)
{
    withSeeThrough([&batches] {
        for (const FlatBatch& batch : batches) {
            applyMaterial(flatMaterial(batch.colour, batch.alpha));
            // Any shape other than Lines is drawn as triangles.
            const GLenum mode = batch.shape == FlatBatch::Shape::Lines ? GL_LINES : GL_TRIANGLES;
            withVertexArray(&batch.points.data()->x,
                            [&batch, mode] { glDrawArrays(mode, 0, static_cast<GLsizei>(batch.points.size())); });
        }
    });
}
