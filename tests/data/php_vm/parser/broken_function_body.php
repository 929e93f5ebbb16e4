<?php
function run($p) {
    $a = ;
    if (( { a(); b(); }
    c($p);
    return $p;
}
run('x');
