// Keeps the support library non-empty.
namespace tarnwick::test_support {}
