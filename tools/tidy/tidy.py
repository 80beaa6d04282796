"""Runs clang-tidy over the compile database of build/tidy, in parallel, and skips what passed before.

A passing file is remembered under a digest of the checks, the tool's version and the file as the compiler sees it
(preprocessed, with comments, so that a NOLINT counts), with this checkout's own path taken out. Checkouts on one
machine share what they remember.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

TIDY = "clang-tidy-16"
ROOT = Path.cwd()
DATABASE = ROOT / "build/tidy/compile_commands.json"
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "zentoria-tidy"
FOLDERS = ("src/", "tools/", "tests/")
# Lines that say nothing about our code.
NOISE = re.compile(r"^\d+ warnings?( and \d+ errors?)? generated\.$|^Suppressed \d+ warnings|^Use -header-filter")


def changed_files(base):
    """The sources that differ from the merge base with `base`, and those that include, maybe through other headers,
    a header that does. Headers are included by their path from src/, tools/ or tests/."""
    if subprocess.run(["git", "rev-parse", "--verify", "--quiet", base], capture_output=True).returncode != 0:
        print(f"clang-tidy: there is no {base} to compare with, so nothing is checked", file=sys.stderr)
        return set()
    merge_base = git("merge-base", "HEAD", base)
    changed = git("diff", "--name-only", "--diff-filter=d", merge_base, "--", *FOLDERS).split()
    sources = {name for name in changed if name.endswith(".cpp")}
    headers = [name for name in changed if name.endswith(".h")]
    sources_and_headers = [path for folder in FOLDERS for path in (ROOT / folder).rglob("*")
                           if path.suffix in (".h", ".cpp")]
    seen = set()
    while headers:
        header = headers.pop()
        if header in seen:
            continue
        seen.add(header)
        quoted = '"' + header.split("/", 1)[1] + '"'
        for path in sources_and_headers:
            if quoted in path.read_text(errors="replace"):
                name = path.relative_to(ROOT).as_posix()
                if path.suffix == ".h":
                    headers.append(name)
                else:
                    sources.add(name)
    return sources


def relative(name):
    """The path from the checkout's root, or an empty string for a file outside it."""
    path = Path(name).resolve()
    return path.relative_to(ROOT).as_posix() if path.is_relative_to(ROOT) else ""


def git(*args):
    return subprocess.run(["git", *args], check=True, capture_output=True, text=True).stdout.strip()


def digest(entry, settings):
    """What a clean result depends on, or None when the file cannot be preprocessed (clang-tidy will say why)."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    preprocess = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            preprocess.append(word)
    run = subprocess.run([*preprocess, "-E", "-C", "-o", "-"], cwd=entry["directory"], capture_output=True)
    if run.returncode != 0:
        return None
    own = str(ROOT).encode()
    hasher = hashlib.sha256(settings)
    hasher.update(" ".join(words).replace(str(ROOT), ".").encode())
    hasher.update(run.stdout.replace(own, b"."))
    return hasher.hexdigest()


def check(entry, settings):
    """(file, findings, whether it passed, whether it passed before)"""
    source = Path(entry["file"])
    key = digest(entry, settings)
    if key is not None and (CACHE / key).exists():
        return source, "", True, True
    run = subprocess.run(
        [TIDY, "-p", str(DATABASE.parent), "--quiet", "--extra-arg=-Wno-unknown-warning-option", str(source)],
        capture_output=True, text=True)
    output = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not NOISE.search(line))
    passed = run.returncode == 0
    if passed and key is not None:
        CACHE.mkdir(parents=True, exist_ok=True)
        (CACHE / key).touch()
    return source, output, passed, False


def main(arguments):
    entries = [entry for entry in json.loads(DATABASE.read_text()) if relative(entry["file"]).startswith(FOLDERS)]
    if arguments[:1] == ["--fix"]:
        files = arguments[1:] or [f"^{ROOT}/({'|'.join(FOLDERS).replace('/', '')})/"]
        patterns = [name if name.startswith("^") else "^" + re.escape(str(ROOT / name)) + "$" for name in files]
        return subprocess.run(["run-clang-tidy-16", "-p", str(DATABASE.parent), "-quiet", "-fix", "-format",
                               "-extra-arg=-Wno-unknown-warning-option", *patterns]).returncode
    if arguments[:1] == ["--changed"]:
        wanted = changed_files(arguments[1] if len(arguments) > 1 else "main")
    elif arguments:
        wanted = {relative(name) for name in arguments}
    else:
        wanted = None
    if wanted is not None:
        entries = [entry for entry in entries if relative(entry["file"]) in wanted]

    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True).stdout
    settings = ((ROOT / ".clang-tidy").read_bytes() + version.encode())
    jobs = int(os.environ.get("TIDY_JOBS", os.cpu_count() or 1))
    failed = cached = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for done in concurrent.futures.as_completed([pool.submit(check, entry, settings) for entry in entries]):
            _, output, passed, from_cache = done.result()
            cached += from_cache
            if not passed:
                failed += 1
                print(output, flush=True)
    print(f"clang-tidy: {len(entries)} files, {cached} unchanged since they passed, {failed} with findings",
          file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
