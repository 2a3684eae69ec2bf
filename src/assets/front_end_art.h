#pragma once
// The pictures and pointers of the title screen, the level chooser, the
// about box, the instructions tour and the name dialog.

#include <QImage>
#include <functional>
#include <map>
#include <string>

#include "assets/pictures.h"

namespace tumbrix::assets::detail {

using PictureRecipes = std::map<std::string, std::function<QImage()>>;

// Keys:
//   title/background, title/play, title/about, title/instructions,
//   title/quit, title/spacer
//   level/1 .. level/13
//   about/background, about/cube, about/close
//   tour/gamedemo, tour/marker/0 .. tour/marker/5, tour/next, tour/close
void addTitlePictures(PictureRecipes& recipes);
void addLevelButtonPictures(PictureRecipes& recipes);
void addAboutPictures(PictureRecipes& recipes);
void addTourPictures(PictureRecipes& recipes);

// The pointers "arrow/green" (title screen) and "arrow/olive" (name
// dialog), tip at the hot spot (0, 0).
CursorArt drawGreenArrow();
CursorArt drawOliveArrow();

}  // namespace tumbrix::assets::detail
