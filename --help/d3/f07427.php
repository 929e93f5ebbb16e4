<?php
$x = 'echo kilo juliet delta';
$x .= 'foxtrot gamma juliet golf delta';
$x .= 'juliet gamma delta india hotel alpha echo hotel gamma';
$x .= 'hotel beta alpha kilo lima golf alpha india';
$x .= 'lima foxtrot beta india juliet golf';
$x .= 'juliet beta juliet foxtrot beta';
$x .= 'echo juliet alpha foxtrot delta echo foxtrot beta beta kilo echo golf';
$x .= 'juliet delta delta beta';
$x .= 'hotel gamma india golf hotel beta gamma india echo alpha';
$x .= 'golf india india gamma juliet delta gamma india beta echo juliet india';
$x .= 'hotel beta india juliet foxtrot juliet foxtrot india delta lima';
echo strlen($x);
