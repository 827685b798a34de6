/*
 * Gives both ball mesh functions empty bodies that change nothing.
 */
#include "render/ball_mesh.h"

#include "app/game.h"

void buildBallMesh(Game&) {}
void updateBallMesh(Game&, float, float) {}
