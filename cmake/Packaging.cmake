# A Debian package of whatever the install rules put in place (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnel)
set(CPACK_PACKAGE_VENDOR Tarnel)
set(CPACK_PACKAGE_CONTACT "Tarnel maintainers <maintainers@tarnel.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visual editor for the menus of the Quillon server plug-in")
set(CPACK_PACKAGE_DESCRIPTION "Tarnel lays out the menus (GUIs) that the Quillon plug-in of a
Minecraft server shows to its players: drop the textures on a canvas, place
and size images, buttons and texts, give buttons their click actions and
hover texts, and save the plug-in's YAML files. The interface is in Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries come from what the installed files link (dpkg-shlibdeps), so the list
# follows the program. The font and the Qt translations are looked up at run time, so no
# link shows them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-translations-l10n")
include(CPack)
