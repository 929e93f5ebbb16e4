<?php
$x = 'echo echo hotel alpha juliet gamma';
$x .= 'india beta echo kilo kilo india echo beta golf hotel lima';
$x .= 'foxtrot echo beta india juliet foxtrot beta';
echo strlen($x);
