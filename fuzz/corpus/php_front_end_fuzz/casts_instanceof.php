<?php
(int)"12abc";
(INTEGER)$x;
( int )$x;
(double)$x;
(Boolean)(string)$x;
(array)$x;
(int)$a . "x";
(object)$x;
(float);
$o instanceof \A\B;
$o instanceof Foo\Bar;
$a + $b instanceof C;
!$a instanceof B;
$o instanceof $c;
