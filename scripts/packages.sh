# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages, sourced by the scripts beside this file.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation2)
TEST_PACKAGES=(libgtest-dev coreutils desktop-file-utils xvfb x11-utils openbox dbus-x11 at-spi2-core python3-pyatspi xdotool
               clang clang-format libclang-rt-14-dev dpkg-dev lintian appstream file orca poppler-utils)
# The page in the browser: Emscripten (its optimizer runs on Node with Debian's acorn), esbuild to bundle its
# modules, markdown-it to render the handbook; jsdom and Chromium for its tests.
WEB_PACKAGES=(emscripten node-acorn esbuild node-markdown-it node-jsdom chromium)
