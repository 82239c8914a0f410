#pragma once
// The files of the pictures built into the program (pictures.def): which
// file plays which role, and how it is decoded. Every window embeds the
// same files by this list.

#include <array>
#include <string_view>

#include "layout/vocabulary.h"

namespace content {

enum class PictureFormat { Jpeg, Bitmap };

struct PictureFile {
    layout::Picture picture = layout::Picture::None;
    std::string_view role;  // the role's name, as in the screen tables
    std::string_view file;  // in core/content/
    PictureFormat format = PictureFormat::Jpeg;
};

inline constexpr std::array pictureFiles{
#define PICTURE(role, file, format) PictureFile{layout::Picture::role, #role, file, PictureFormat::format},
#include "content/pictures.def"
#undef PICTURE
};

// The file of a picture; none for Picture::None.
constexpr const PictureFile* pictureFile(layout::Picture picture)
{
    for (const PictureFile& entry : pictureFiles)
        if (entry.picture == picture)
            return &entry;
    return nullptr;
}

}  // namespace content
