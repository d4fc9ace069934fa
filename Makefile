.PHONY: setup build run test bench clean

setup:
	@bash scripts/setup

build: setup
	npx vite build --logLevel warn

# Serves the built interface on loopback until the Learning Service takes over this job; where
# a display is present, the desktop window opens too once the server answers.
run: build
	@echo "Orvane Kids: http://127.0.0.1:8787/"
	@bash host/open-window.sh http://127.0.0.1:8787/ &
	npx vite preview --host 127.0.0.1 --port 8787 --strictPort

test: setup
	@bash scripts/test-all

bench: build
	bash bench/run

clean:
	rm -rf build
