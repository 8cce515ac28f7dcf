#!/usr/bin/env python3
"""Checks that the build links and includes what the module map allows, and nothing more.

usage: check-map.py BUILD_DIR [--source-dir DIR] [--map FILE]

BUILD_DIR is a configured build folder. The links come from CMake's own target graph
(`cmake --graphviz`, which reconfigures BUILD_DIR), the include lines from every .h and .cpp
directly in each module's folder, and the Qt header names from the include folders of
compile_commands.json. Prints one line per violation and exits 1 when there is any.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

# Qt's build tools appear as link dependencies of every target that runs them.
TOOLS = {"Qt6::moc", "Qt6::uic", "Qt6::rcc"}
# What a core module may not reach: each of these brings Qt Widgets.
WINDOWED = {"Qt6::Widgets", "Qt6::Charts", "Qt6::PrintSupport", "Qt6::OpenGLWidgets"}


@dataclass
class Module:
    name: str
    folder: str
    kind: str
    allowed: set = field(default_factory=set)


@dataclass
class ModuleMap:
    modules: dict = field(default_factory=dict)
    # (from, to) -> "permanent" or "temporary"
    allowances: dict = field(default_factory=dict)


def read_map(path):
    result = ModuleMap()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            where = f"{path}:{number}"
            allow = re.fullmatch(r"allow\s+(\S+)\s*->\s*(\S+)\s+(permanent|temporary)", line)
            if allow:
                result.allowances[(allow[1], allow[2])] = allow[3]
                continue
            entry = re.fullmatch(r"(\S+)\s+(\S+)\s+(core|ui)\s*:(.*)", line)
            if not entry:
                sys.exit(f"{where}: cannot read this line of the module map")
            module = Module(entry[1], entry[2].rstrip("/"), entry[3], set(entry[4].split()))
            if module.name in result.modules:
                sys.exit(f"{where}: {module.name} is on the map twice")
            result.modules[module.name] = module
    return result


def read_graph(build_dir):
    """Direct link edges {target: {dependency}} from CMake's graph, Qt::X read as Qt6::X."""
    with tempfile.TemporaryDirectory() as tmp:
        dot = os.path.join(tmp, "targets.dot")
        run = subprocess.run(["cmake", f"--graphviz={dot}", "."], cwd=build_dir,
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"cmake --graphviz failed in {build_dir}:\n{run.stdout}{run.stderr}")
        with open(dot, encoding="utf-8") as f:
            text = f.read()
    edges = {}
    for a, b in re.findall(r"//\s*(\S+)\s*->\s*(\S+)\s*$", text, re.MULTILINE):
        a, b = (re.sub(r"^Qt::", "Qt6::", n) for n in (a, b))
        if b not in TOOLS:
            edges.setdefault(a, set()).add(b)
    return edges


def qt_headers(build_dir):
    """Header name -> Qt6 library, from the Qt include folders the build compiles with."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    folders = set()
    for entry in commands:
        folders.update(re.findall(r"-(?:isystem|I)\s*(\S*/Qt[A-Za-z]+)(?=\s|$)",
                                  entry.get("command", "")))
    headers = {}
    for folder in folders:
        library = "Qt6::" + os.path.basename(folder)[2:]
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            headers.setdefault(name, library)
            headers.setdefault(f"{os.path.basename(folder)}/{name}", library)
    return headers


def reach(edges, start, skip=frozenset()):
    """Everything `start` links through any number of steps, leaving out the `skip` edges."""
    seen, todo = set(), [start]
    while todo:
        node = todo.pop()
        for dep in edges.get(node, ()):
            if (node, dep) in skip or dep in seen:
                continue
            seen.add(dep)
            todo.append(dep)
    return seen


def declared_targets(source_dir):
    """Names of the libraries and programs that the CMakeLists.txt files under src/ declare."""
    found = {}
    for folder, _, files in os.walk(os.path.join(source_dir, "src")):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            text = f.read()
        for name in re.findall(r"(?:vortiq_module|add_library|add_executable)\(\s*([\w-]+)", text):
            found[name] = os.path.relpath(folder, source_dir)
    return found


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
            if m:
                yield number, m[1] == "<", m[2]


def check(source_dir, build_dir, map_path):
    modules = read_map(map_path)
    edges = read_graph(build_dir)
    headers = qt_headers(build_dir)
    problems = []

    declared = declared_targets(source_dir)
    for name, folder in sorted(declared.items()):
        if name not in modules.modules:
            problems.append(f"{folder}: {name} is not on the module map ({map_path})")
    for module in modules.modules.values():
        if not os.path.isdir(os.path.join(source_dir, module.folder)):
            continue  # a module another change brings; nothing to check yet
        if module.name not in declared:
            problems.append(f"{module.folder}: declares no target {module.name}")

    ours = set(modules.modules)
    permitted_windowed = set(modules.allowances)
    by_folder = {m.folder: m for m in modules.modules.values()}

    for module in modules.modules.values():
        direct = edges.get(module.name, set())
        for dep in sorted(direct):
            if dep in module.allowed or (module.name, dep) in modules.allowances:
                continue
            third_party = dep not in ours and not dep.startswith("Qt6::")
            if third_party and "third-party" in module.allowed:
                continue
            problems.append(f"{module.folder}: {module.name} links {dep}, which the map does "
                            f"not allow it")
        if module.kind == "core":
            for bad in sorted(reach(edges, module.name, permitted_windowed) & WINDOWED):
                path = route(edges, module.name, bad, permitted_windowed)
                problems.append(f"{module.folder}: {module.name} reaches {bad} "
                                f"({' -> '.join(path)}); it must link no Qt Widgets")

        reachable = reach(edges, module.name) | {module.name}
        folder = os.path.join(source_dir, module.folder)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            shown = os.path.join(module.folder, name)
            for number, angled, target in includes_of(path):
                owner = owner_of(target, angled, headers, by_folder, source_dir)
                if owner and owner not in reachable:
                    problems.append(f"{shown}:{number}: includes {target} of {owner}, which "
                                    f"{module.name} does not link")
    return problems


def owner_of(include, angled, headers, by_folder, source_dir):
    """The module or Qt library an include line names, or None for the rest (std, local)."""
    if angled:
        return headers.get(include)
    best = None
    for folder, module in by_folder.items():
        prefix = os.path.relpath(folder, "src") + "/"
        if include.startswith(prefix) and "/" not in include[len(prefix):]:
            best = module.name
    if best is None and os.path.isdir(os.path.join(source_dir, "src", include.split("/")[0])) \
            and "/" in include:
        return f"src/{os.path.dirname(include)} (not on the map)"
    return best


def route(edges, start, goal, skip):
    """One chain of links from start to goal, for the message."""
    previous, todo = {start: None}, [start]
    while todo:
        node = todo.pop(0)
        if node == goal:
            break
        for dep in sorted(edges.get(node, ())):
            if (node, dep) not in skip and dep not in previous:
                previous[dep] = node
                todo.append(dep)
    chain, node = [], goal
    while node is not None:
        chain.append(node)
        node = previous.get(node)
    return list(reversed(chain))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--source-dir", default=os.path.dirname(here))
    parser.add_argument("--map", default=os.path.join(here, "module-map.txt"))
    args = parser.parse_args()
    problems = check(os.path.abspath(args.source_dir), os.path.abspath(args.build_dir), args.map)
    for p in problems:
        print(p)
    temporary = [f"{a} -> {b}" for (a, b), k in read_map(args.map).allowances.items()
                 if k == "temporary"]
    if problems:
        print(f"module map: {len(problems)} violation(s)")
        return 1
    note = f" (temporary allowance: {', '.join(temporary)})" if temporary else ""
    print(f"module map: links and includes follow the map{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
