#!/usr/bin/env python3
"""The module map check fails on each kind of wrong link or include, and passes on the tree."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECK = os.path.join(ROOT, "scripts", "check-map.py")


def configure(source, build, *options):
    subprocess.run(["cmake", "-S", source, "-B", build, *options], check=True,
                   stdout=subprocess.DEVNULL)


def run_check(source, build, map_path):
    return subprocess.run([sys.executable, CHECK, build, "--source-dir", source, "--map",
                           map_path], capture_output=True, text=True)


class FixtureTest(unittest.TestCase):
    def setUp(self):
        self.fresh_copy()

    def fresh_copy(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.source = os.path.join(tmp.name, "src-tree")
        shutil.copytree(os.path.join(HERE, "map-fixture"), self.source)
        self.build = os.path.join(tmp.name, "build")
        self.map = os.path.join(self.source, "module-map.txt")

    def write(self, relative, text):
        with open(os.path.join(self.source, relative), "w", encoding="utf-8") as f:
            f.write(text)

    def test_the_fixture_as_it_is_passes(self):
        configure(self.source, self.build)
        result = run_check(self.source, self.build, self.map)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_wrong_link_or_include_fails_naming_it(self):
        cases = [
            ("a link up the map", ["-DFIXTURE_LOW_LINKS_HIGH=ON"], None,
             "fx_low links fx_high, which the map does not allow"),
            ("a core module linking Qt Widgets", ["-DFIXTURE_LOW_LINKS_WIDGETS=ON"], None,
             "fx_low reaches Qt6::Widgets (fx_low -> Qt6::Widgets)"),
            ("an include of a module above", [],
             ("src/low/Up.h", '#pragma once\n#include "high/High.h"\n'),
             "src/low/Up.h:2: includes high/High.h of fx_high"),
            ("a Qt Widgets header in a core module", [],
             ("src/low/Window.cpp", "#include <QDialog>\n"),
             "src/low/Window.cpp:1: includes QDialog of Qt6::Widgets"),
            ("a library missing from the map", [],
             ("src/low/CMakeLists.txt",
              "add_library(fx_low STATIC Low.cpp)\n"
              "target_include_directories(fx_low PUBLIC ${PROJECT_SOURCE_DIR}/src)\n"
              "target_link_libraries(fx_low PUBLIC Qt6::Gui)\n"
              "add_library(fx_stray STATIC Low.cpp)\n"),
             "fx_stray is not on the module map"),
        ]
        for name, options, change, expected in cases:
            with self.subTest(name):
                self.fresh_copy()
                if change:
                    self.write(*change)
                configure(self.source, self.build, *options)
                result = run_check(self.source, self.build, self.map)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(expected, result.stdout)

    def test_an_allowance_admits_exactly_its_link(self):
        with open(self.map, "a", encoding="utf-8") as f:
            f.write("allow fx_low -> Qt6::Widgets temporary\n")
        configure(self.source, self.build, "-DFIXTURE_LOW_LINKS_WIDGETS=ON")
        result = run_check(self.source, self.build, self.map)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("temporary allowance: fx_low -> Qt6::Widgets", result.stdout)


class TreeTest(unittest.TestCase):
    def test_the_tree_follows_its_map(self):
        with tempfile.TemporaryDirectory() as build:
            configure(ROOT, build, "-DVORTIQ_BUILD_TESTS=OFF", "-DVORTIQ_BUILD_BENCH=OFF")
            result = run_check(ROOT, build, os.path.join(ROOT, "scripts", "module-map.txt"))
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
