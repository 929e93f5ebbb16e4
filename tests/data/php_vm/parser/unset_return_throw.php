<?php
function f($a) {
    unset($a['x'], $GLOBALS['y']);
    if (!$a) return;
    if ($a === 1) { return }
    throw new Exception('no');
}
function g() { return 
