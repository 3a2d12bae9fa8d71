# `cpack -G DEB` in the build folder makes a Debian package of everything `cmake --install`
# puts in place: both programs, the desktop entry, the file type, the icons, the manual
# pages and the AppStream metainfo.
set(CPACK_PACKAGE_NAME lexicarium)
set(CPACK_PACKAGE_VENDOR "Lexicarium developers")
set(CPACK_PACKAGE_CONTACT "Lexicarium developers <lexicarium@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lexicarium.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and printer for vocabulary lists of English words")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexicarium edits and prints word libraries (.bwl files): ordered vocabulary
lists for learners of English, each entry a word, its phonetic transcription,
its meaning and a lesson number. It prints them as numbered word lists, also
into PDF files. The bwl tool converts libraries to and from CSV.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps. The texts of the window and
# of the printed lists are Chinese, and the transcriptions need a face with IPA symbols.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
