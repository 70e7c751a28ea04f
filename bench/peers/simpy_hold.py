"""The hold model on SimPy 3: N processes pending, each waits Exp(1) again after every wake-up.
Prints "<N> <events per second>"."""
import random
import sys
import time

import simpy


def main():
    pending, events = int(sys.argv[1]), int(sys.argv[2])
    env = simpy.Environment()
    rng = random.Random(12345)
    count = [0]
    done = env.event()

    def holder():
        while True:
            yield env.timeout(rng.expovariate(1.0))
            count[0] += 1
            if count[0] == events:
                done.succeed()

    for _ in range(pending):
        env.process(holder())
    # The processes' start events come first (urgent, at time 0): run them before the clock starts, as the
    # other contenders queue their first events before theirs.
    for _ in range(pending):
        env.step()
    start = time.perf_counter()
    env.run(until=done)
    took = time.perf_counter() - start
    print(pending, round(count[0] / took))


main()
