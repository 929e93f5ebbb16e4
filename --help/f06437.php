<?php
$x = 'golf lima kilo juliet gamma gamma golf golf';
$x .= 'foxtrot echo delta gamma beta gamma lima';
$x .= 'delta delta hotel kilo foxtrot gamma hotel';
$x .= 'juliet lima gamma echo';
$x .= 'juliet hotel lima beta echo golf echo golf echo golf';
$x .= 'golf beta echo beta kilo juliet kilo beta';
echo strlen($x);
