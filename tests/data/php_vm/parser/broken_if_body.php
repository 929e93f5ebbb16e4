<?php
if ($x) {
    if (( { a(); b(); }
    c();
}
d();
