#!/usr/bin/env python3
"""Renders the SVG sources under assets/pictures to PNG files.

    pictures.py OUTPUT_DIR [SOURCE.svg ...]

A source is SVG with a few additions, so that a family of pictures can share one drawing:

    <picture path="menu/nut.png" width="128" height="128">   one output file
    <template name="gem" tone="{red}">    a drawing with parameters and their defaults,
    <gem tone="{blue}" transform="...">   and its use; other attributes go on a group round it
    <children/>                           in a template: what stood inside its use
    <for var="i" in="{range(7)}">         repeats; var may name several values: "x, y"
    <if test="{i > 2}">                   keeps or drops
    <let w="{h * 2}"/>                    names a value for the following siblings
    <import file="other.svg"/>            takes the templates of a file beside this one

In any attribute, {...} is a Python expression over the parameters, the palette and FUNCTIONS
below. A parameter that is a plain number is one. In a template {uid} is unique to each use.
The templates of shared.svg are always there. Only pictures whose drawing changed are rendered.
"""

import concurrent.futures
import functools
import hashlib
import itertools
import math
import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "pictures"
EXPRESSION = re.compile(r"\{([^{}]*)\}")
NUMBER = re.compile(r"-?\d+(\.\d+)?")


class Tone(str):
    """A palette colour: reads as its base tone and carries the other three."""

    def __new__(cls, light, base, dark, deep):
        self = super().__new__(cls, base)
        self.light, self.dark, self.deep = light, dark, deep
        return self


def mix(a, b, share=0.5):
    """Colour a moved toward b; of two palette colours, all four tones."""
    def blend(p, q):
        pairs = zip(bytes.fromhex(p[1:]), bytes.fromhex(q[1:]))
        return "#" + bytes(round(x + (y - x) * share) for x, y in pairs).hex()

    if isinstance(a, Tone) and isinstance(b, Tone):
        return Tone(blend(a.light, b.light), blend(a, b), blend(a.dark, b.dark), blend(a.deep, b.deep))
    return blend(a, b)


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def box(x, y, w, h, r=0):
    arc = f"a{r:g} {r:g} 0 0 1 "
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}{arc}{r:g} {r:g}v{h - 2 * r:g}{arc}{-r:g} {r:g}"
            f"h{2 * r - w:g}{arc}{-r:g} {-r:g}v{2 * r - h:g}{arc}{r:g} {-r:g}Z")


def star(x, y, outer, inner, points=5):
    corners = []
    for i in range(2 * points):
        radius, angle = (outer, inner)[i % 2], math.pi * i / points
        corners.append(f"{x + radius * math.sin(angle):.2f} {y - radius * math.cos(angle):.2f}")
    return "M" + "L".join(corners) + "Z"


def scatter(*seed):
    """A number from 0 to 1 that looks random and is the same in every build."""
    return int.from_bytes(hashlib.sha256(repr(seed).encode()).digest()[:4], "big") / 2**32


FUNCTIONS = {
    "mix": mix, "oval": oval, "box": box, "star": star, "scatter": scatter,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


def read_palette():
    rows = (line.split() for line in (SOURCES / "palette.txt").read_text().splitlines())
    return {row[0]: Tone(*row[1:]) for row in rows if row and row[0] != "#"}


@functools.cache
def parse(path):
    root = ET.parse(path).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


@functools.cache
def compiled(expression):
    return compile(expression.strip(), expression, "eval")


def as_text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def evaluate(text, scope):
    if whole := EXPRESSION.fullmatch(text):
        return eval(compiled(whole[1]), scope)
    return EXPRESSION.sub(lambda part: as_text(eval(compiled(part[1]), scope)), text)


def argument(text, scope):
    if NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    return evaluate(text, scope)


def arguments(element, scope):
    return {name: argument(text, scope) for name, text in element.items()}


class Source:
    """One source file, expanded into plain SVG documents."""

    def __init__(self, path):
        self.base = {**FUNCTIONS, **read_palette(), "flip": 1}
        self.templates = {}
        self.pictures = {}
        self.ids = itertools.count()
        self.load_templates(SOURCES / "shared.svg")
        self.load_templates(path)
        self.expand(parse(path), ET.Element("svg"), self.base)

    def load_templates(self, path):
        for element in parse(path):
            if element.tag == "import":
                self.load_templates(path.parent / element.get("file"))
            elif element.tag == "template":
                self.templates[element.get("name")] = element

    def expand(self, parent, out, scope):
        for element in parent:
            tag = element.tag
            if tag in ("template", "import"):
                continue
            if tag == "let":
                scope = dict(scope)
                for name, text in element.items():
                    scope[name] = argument(text, scope)
            elif tag == "if":
                if evaluate(element.get("test"), scope):
                    self.expand(element, out, scope)
            elif tag == "for":
                names = [name.strip() for name in element.get("var").split(",")]
                for value in evaluate(element.get("in"), scope):
                    values = value if len(names) > 1 else [value]
                    self.expand(element, out, {**scope, **dict(zip(names, values))})
            elif tag == "children":
                use, outer = scope["_use"]
                self.expand(use, out, {**outer, "flip": scope["flip"], **arguments(element, scope)})
            elif tag == "picture":
                self.add_picture(element, scope)
            elif tag in self.templates:
                self.use_template(element, out, scope)
            else:
                attributes = {name: as_text(evaluate(text, scope)) for name, text in element.items()}
                self.expand(element, ET.SubElement(out, tag, attributes), scope)

    def use_template(self, use, out, scope):
        template = self.templates[use.tag]
        given = arguments(use, scope)
        inner = {**self.base, "flip": scope["flip"], "uid": f"u{next(self.ids)}", "_use": (use, scope)}
        for name, default in template.items():
            if name != "name":
                inner[name] = given.pop(name) if name in given else argument(default, inner)
        if given:
            out = ET.SubElement(out, "g", {name: as_text(value) for name, value in given.items()})
        self.expand(template, out, inner)

    def add_picture(self, element, scope):
        given = arguments(element, scope)
        path = given.pop("path")
        svg = ET.Element("svg", {name: as_text(value) for name, value in given.items()})
        svg.set("xmlns", "http://www.w3.org/2000/svg")
        # Restarting the ids keeps a picture's text, and so its stamp, independent of its neighbours.
        self.ids = itertools.count()
        self.expand(element, svg, scope)
        self.pictures[path] = ET.tostring(svg)


def expand_source(path):
    try:
        return Source(path).pictures
    except Exception as error:
        raise SystemExit(f"{path}: {type(error).__name__}: {error}") from error


def render(output, stamps, path, svg):
    target, stamp = output / path, stamps / (path.replace("/", "_") + ".sha")
    digest = hashlib.sha256(svg).hexdigest()
    if target.exists() and stamp.exists() and stamp.read_text() == digest:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--output", target], input=svg, check=True)
    stamp.write_text(digest)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    output = pathlib.Path(sys.argv[1]).resolve()
    sources = [pathlib.Path(name).resolve() for name in sys.argv[2:]] or sorted(SOURCES.rglob("*.svg"))
    stamps = output.with_name(output.name + "-stamps")
    stamps.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(os.cpu_count()) as pool:
        jobs = [pool.submit(render, output, stamps, path, svg)
                for pictures in pool.map(expand_source, sources) for path, svg in pictures.items()]
        for job in jobs:
            job.result()


if __name__ == "__main__":
    main()
