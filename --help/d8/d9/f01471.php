<?php
$x = 'beta kilo juliet lima golf juliet delta foxtrot echo beta foxtrot';
$x .= 'echo beta gamma foxtrot alpha beta kilo india';
$x .= 'india hotel kilo golf hotel foxtrot gamma echo delta gamma delta lima';
$x .= 'lima foxtrot golf lima beta alpha';
$x .= 'beta echo echo';
echo strlen($x);
