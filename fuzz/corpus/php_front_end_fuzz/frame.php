<?php
$a = 1;
?>tail<?php
$b;
{ }
{ a(); }
{ a(); { b(); } }
;
}
public $x;
public static $y;
$z
$w
f() g();
goto ;
h();
