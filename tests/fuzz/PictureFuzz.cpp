// A saved picture's file: a picture the reader accepts, written again by the
// game's own writer, reads back as the same picture.
#include <string>

#include "FuzzCheck.h"
#include "menus/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The name is the file's; the reader checks the title against it.
    for (const char* name : {"CAT", "PICTURE 1"}) {
        const menus::PictureReadResult read = menus::PictureFile::Read(text, name);
        FUZZ_CHECK(read.picture.has_value() == read.error.empty());
        if (!read.picture) continue;
        const std::string written = menus::PictureFile::Write(*read.picture);
        const menus::PictureReadResult again = menus::PictureFile::Read(written, name);
        FUZZ_CHECK(again.picture.has_value());
        FUZZ_CHECK(menus::PictureFile::Write(*again.picture) == written);
    }
    return 0;
}
