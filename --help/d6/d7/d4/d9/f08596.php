<?php
$x = 'kilo kilo india echo kilo juliet foxtrot hotel kilo kilo';
$x .= 'lima alpha delta golf delta gamma india hotel';
$x .= 'delta beta hotel kilo';
$x .= 'foxtrot golf echo hotel golf hotel echo delta';
$x .= 'hotel lima juliet kilo foxtrot beta juliet foxtrot';
$x .= 'golf hotel juliet lima alpha lima foxtrot';
echo strlen($x);
