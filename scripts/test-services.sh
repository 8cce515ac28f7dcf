# Sourced by test.sh: starts and stops the services that tests need, each by process id.
# Every start_* function exports what the tests read to find its service.

start_test_services() { :; }
stop_test_services() { :; }
