# The commands of the README:
#   make run   builds the program and runs it on the bundled example
#   make test  builds everything and runs the tests, plain and under the
#              address and undefined-behaviour sanitizers
#   make bench measures the per-line cost of the reading loop's pieces
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps build run test test-plain test-asan bench clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./scripts/run-example

test: test-plain test-asan

test-plain: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The per-line cost of the reading loop's pieces against md5sum (bench/).
bench: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target bench_pieces
	./build/bin/bench_pieces $(BENCH_ARGS)

clean:
	rm -rf build build-asan
