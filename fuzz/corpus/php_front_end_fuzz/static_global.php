<?php
function counter() {
    static $a = 1, $b;
    static $c;
    global $db, ${'cfg'}, $$dyn;
    $a++;
    return $a;
}
