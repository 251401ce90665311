#pragma once
// The explanation panels as the lesson window, the lessons and the
// documentation reach them: the wiper box, the print contexts and comment
// boxes, notes and gallery images, print cells, transparent images, move
// strings, the drawing-routines list, the rules-and-hints picture, the held
// pictures, and the utility picture of the reasons window.

#include "panels/held_pictures.h"
#include "panels/move_strings.h"
#include "panels/notes_gallery.h"
#include "panels/print_cells.h"
#include "panels/print_contexts.h"
#include "panels/rules_and_hints.h"
#include "panels/transparent_images.h"
#include "panels/utility_text.h"
#include "panels/wiper_box.h"
