#!/usr/bin/env python3
"""Plays the game at random through plinkary-drive, from a new profile or an unlocked one, or kills it at random
moments, or damages a random file of its data between starts, and checks that it starts again with nothing lost or
doubled."""

import argparse
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path


class Failure(Exception):
    pass


# The leaks of system libraries that a sanitizer build reports at exit, as the tests have them.
LEAKS = Path(__file__).resolve().parent.parent / "cmake/leaks.supp"


# The debug console's item commands leave saving to the inventory: until its next save, what they add is in memory only.
CONSOLE_ADDS = tuple(f"Console: {path}" for path in ("Data/Add Item", "Avatar/Frame", "Avatar/Image", "Avatar/Badge"))


class Game:
    def __init__(self, drive, data, seed, log):
        self.log = Path(log.name)
        environment = dict(os.environ)
        environment.setdefault("LSAN_OPTIONS", f"suppressions={LEAKS}:print_suppressions=0")
        environment.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
        self.process = subprocess.Popen(
            [drive, "--data-dir", str(data), "--seed", str(seed)], env=environment,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def receive(self, line):
        answer = self.process.stdout.readline()
        if not answer:
            raise Failure(f'the game ended during "{line}", with code {self.process.wait()}')
        return json.loads(answer)

    def answered(self):
        """Whether an answer waits to be read, or the game has ended."""
        return self.process.poll() is not None or bool(select.select([self.process.stdout], [], [], 0)[0])

    def ask(self, line, must=True):
        self.send(line)
        answer = self.receive(line)
        if must and not answer["ok"]:
            raise Failure(f'"{line}": {answer["error"]}')
        return answer

    def at_rest(self):
        """What the game holds between two frames, which a kill or a quit must keep; the items as saved once the
        console has added some."""
        answer = self.ask("ledger")
        held = answer["live"]
        if held and answer["saved"] and any(line in self.log.read_text(errors="replace") for line in CONSOLE_ADDS):
            held["items"] = answer["saved"]["items"]
        return held

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def quit(self):
        self.process.stdin.close()
        if code := self.process.wait():
            raise Failure(f"the game quit with code {code}")


def unlock(game):
    """Plays until someone has signed in, and unlocks everything."""
    for _ in range(200):
        if game.ask("unlock", must=False)["ok"]:
            return
        game.ask("monkey 10")
    raise Failure("no one signed in after 2,000 steps")


def play(args):
    failures = 0
    for seed in range(args.first_seed, args.first_seed + args.seeds):
        with tempfile.TemporaryDirectory(prefix="plinkary-monkey-") as data:
            start = time.monotonic()
            with open(Path(data) / "stderr.log", "w") as log:
                game = Game(args.drive, Path(data) / "profile", seed, log)
                try:
                    if args.unlocked:
                        unlock(game)
                    seen = game.ask(f"monkey {args.steps}")["seen"]
                    game.quit()
                    print(f"seed {seed}: {args.steps} steps in {time.monotonic() - start:.0f} s, {len(seen)} screens")
                except Failure as failure:
                    failures += 1
                    game.kill()
                    print(f"seed {seed}: FAILED: {failure}")
                    print((Path(data) / "stderr.log").read_text()[-4000:], file=sys.stderr)
            sys.stdout.flush()
    return failures


# The game keeps this many finished matches, and drops older ones whose end has been shown when it fetches.
FINISHED_KEPT = 15


TICKS_PER_DAY = 864_000_000_000


def daily_bonus_faults(before, after, what):
    """A day's bonus paid before must stay paid: a check may only move forward, and only a later day clears the flags."""
    was, now = before["dailyBonus"], after["dailyBonus"]
    moved_back = now["lastDayCheck"] < was["lastDayCheck"] or now["currentMileStoneIndex"] < was["currentMileStoneIndex"]
    same_day = now["lastDayCheck"] // TICKS_PER_DAY == was["lastDayCheck"] // TICKS_PER_DAY
    flags = ("hasReceivedDailyRewardToday", "hasReceivedMileStoneRewardToday")
    unpaid = same_day and (any(was[flag] and not now[flag] for flag in flags) or
                           now["continuousLoginDayCounter"] != was["continuousLoginDayCounter"])
    return [f"{what}: dailyBonus was {was}, is {now}"] if moved_back or unpaid else []


def compare(before, after, what):
    """What `after` lost or doubled of `before`. Turns may only grow, as opponents play on."""
    faults = []
    keys = ["rank", "story"]
    # A start delivers a purchase that the store was paid for before the kill, and gives the starting gifts that the
    # player has not claimed yet, as a kill before a new player's first save leaves them: each once, and they only add.
    added = []
    for key, allowed in (("purchases", before.get("heldPurchases", [])), ("gifts", None)):
        kept, new = after[key][: len(before[key])], after[key][len(before[key]) :]
        if (kept != before[key] or len(set(new)) != len(new) or set(new) & set(kept) or
                (allowed is not None and not set(new) <= set(allowed))):
            faults.append(f"{what}: {key} was {before[key]}, is {after[key]}")
        added += new
    if not added:
        keys.insert(0, "items")
    elif taken := {item: count for item, count in before["items"].items() if after["items"].get(item, 0) < count}:
        faults.append(f"{what}: adding {added} took {taken}, items are {after['items']}")
    for key in keys:
        if before[key] != after[key]:
            faults.append(f"{what}: {key} was {before[key]}, is {after[key]}")
    faults += daily_bonus_faults(before, after, what)
    for match, rounds in before["turns"].items():
        now = after["turns"].get(match)
        if now is None:
            if match not in before["finished"] or len(after["finished"]) < FINISHED_KEPT:
                faults.append(f"{what}: match {match} is gone")
            continue
        for index, players in enumerate(rounds):
            later = now[index] if index < len(now) else []
            if not set(players) <= set(later) or len(later) != len(set(later)):
                faults.append(f"{what}: match {match} round {index} had turns {players}, has {later}")
    return faults


def report(faults, folder):
    """Lists the faults, and keeps the data for whoever looks into them."""
    for fault in faults:
        print("  " + fault)
    if faults:
        print(f"the data stays in {folder}")
    else:
        shutil.rmtree(folder)
    return len(faults)


def kill(args):
    rng = random.Random(args.first_seed)
    folder = Path(tempfile.mkdtemp(prefix="plinkary-kills-"))
    data = folder / "profile"
    expected = None
    faults = []
    clean = 0
    for kill_number in range(1, args.kills + 1):
        with open(folder / "stderr.log", "w") as log:
            game = Game(args.drive, data, args.first_seed + kill_number, log)
            try:
                saved = game.ask("ledger")["saved"]
                if expected is not None and saved is not None:
                    faults += compare(expected, saved, f"kill {kill_number - 1}, what was shown and saved")
                game.ask("wait 20")
                if not game.ask("look")["uis"]:
                    raise Failure("nothing is shown 20 s after the start")
                if saved is not None:
                    live = game.ask("ledger")["live"]
                    if live is None:
                        raise Failure("no profile is loaded 20 s after the start")
                    if lost := compare(saved, live, f"start {kill_number}"):
                        faults += lost
                        # The game's own account of that start, for whoever looks into it.
                        log.flush()
                        shutil.copy(folder / "stderr.log", folder / f"start-{kill_number}.log")
                if kill_number == 1 and args.unlocked:
                    unlock(game)
                # Either between two frames, once the game has answered, or at any moment of a long run.
                if rng.random() < 0.5:
                    game.ask(f"monkey {rng.randint(1, 300)}")
                    expected = game.at_rest()
                    clean += 1
                else:
                    game.send("monkey 100000")
                    time.sleep(rng.uniform(0.05, args.longest))
                    # So many steps outlast any kill: an answer before it is the monkey's failure.
                    if game.answered() and not (answer := game.receive("monkey"))["ok"]:
                        raise Failure(f'"monkey 100000": {answer["error"]}')
                    expected = None
                game.kill()
            except Failure as failure:
                game.kill()
                faults.append(f"kill {kill_number}: {failure}")
                print((folder / "stderr.log").read_text()[-4000:], file=sys.stderr)
                break
        print(f"kill {kill_number}: {len(faults)} faults so far", flush=True)
    print(f"{kill_number} kills, {clean} of them between frames, {len(faults)} faults")
    return report(faults, folder)


# What a phone's storage, or a person, may leave of a file.
DAMAGES = ("a flipped byte", "truncated", "empty", "garbage", "a folder")
# What the game itself leaves aside or half-written, and what belongs to the built-in server or to no one's progress.
NOT_DATA = (".damaged", ".lost", ".log", ".jsonl")


def kind_of(path):
    """A save, a preference or a cache file; None for what is not the game's own data."""
    if path.parts[0] == "server" or path.name.endswith(NOT_DATA) or path.name.startswith(".partial-"):
        return None
    if path.parts[0] == "Profiles" or path.name.removeprefix(".").startswith("Global.dat"):
        return "save"
    return "preference" if len(path.parts) == 1 else "cache"


def inflict(rng, data):
    """Damages one save, preference or cache file at random, and says which and how."""
    files = {}
    for path in sorted(data.rglob("*")):
        if path.is_file() and (kind := kind_of(path.relative_to(data))):
            files.setdefault(kind, []).append(path)
    if not files:
        return "nothing to damage"
    # Saves hold what was paid for and earned, so they are damaged most often.
    kinds = sorted(files)
    kind = rng.choices(kinds, [3 if kind == "save" else 1 for kind in kinds])[0]
    target = rng.choice(files[kind])
    damage = rng.choice(DAMAGES)
    content = target.read_bytes()
    if damage == "a flipped byte" and content:
        index = rng.randrange(len(content))
        content = content[:index] + bytes([content[index] ^ (1 << rng.randrange(8))]) + content[index + 1:]
    elif damage == "truncated":
        content = content[:rng.randrange(len(content) + 1)]
    elif damage == "empty":
        content = b""
    elif damage == "garbage":
        content = rng.randbytes(rng.randint(1, 64))
    if damage == "a folder":
        target.unlink()
        (target / "inside").mkdir(parents=True)
    else:
        target.write_bytes(content)
    return f"{target.relative_to(data)}, {damage}"


def damage(args):
    rng = random.Random(args.first_seed)
    folder = Path(tempfile.mkdtemp(prefix="plinkary-damage-"))
    data = folder / "profile"
    expected = None
    damaged = "nothing"
    faults = []
    for start in range(1, args.damages + 2):
        with open(folder / "stderr.log", "w") as log:
            game = Game(args.drive, data, args.first_seed + start, log)
            try:
                what = f"start {start}, after {damaged}"
                saved = game.ask("ledger")["saved"]
                if expected is not None and saved is None:
                    faults.append(f"{what}: no profile is saved")
                elif expected is not None:
                    faults += compare(expected, saved, f"{what}, as read back")
                game.ask("wait 20")
                if not game.ask("look")["uis"]:
                    raise Failure("nothing is shown 20 s after the start")
                if expected is not None:
                    live = game.ask("ledger")["live"]
                    if live is None:
                        raise Failure("no profile is loaded 20 s after the start")
                    faults += compare(expected, live, f"{what}, as the game holds it")
                if start == 1 and args.unlocked:
                    unlock(game)
                if start > args.damages:
                    game.quit()
                    break
                game.ask(f"monkey {rng.randint(50, args.steps)}")
                expected = game.at_rest()
                game.quit()
                damaged = inflict(rng, data)
            except Failure as failure:
                game.kill()
                faults.append(f"start {start}: {failure}")
                print((folder / "stderr.log").read_text()[-4000:], file=sys.stderr)
                break
        print(f"start {start}: {len(faults)} faults so far; then {damaged}", flush=True)
    print(f"{args.damages} damaged files, {len(faults)} faults")
    return report(faults, folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drive", default=str(Path(__file__).resolve().parent.parent / "build/release/bin/plinkary-drive"))
    parser.add_argument("--seeds", type=int, default=1)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=500)
    parser.add_argument("--unlocked", action="store_true", help="start from a profile with everything unlocked")
    parser.add_argument("--kills", type=int, default=0, help="kill the game this many times instead")
    parser.add_argument("--longest", type=float, default=4, help="the longest real time before a kill, in seconds")
    parser.add_argument("--damages", type=int, default=0,
                        help="instead, damage a random save, preference or cache file this many times between starts")
    args = parser.parse_args()
    if args.kills:
        sys.exit(1 if kill(args) else 0)
    sys.exit(1 if (damage(args) if args.damages else play(args)) else 0)


if __name__ == "__main__":
    main()
