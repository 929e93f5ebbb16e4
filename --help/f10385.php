<?php
$x = 'india foxtrot india delta echo hotel gamma lima foxtrot golf';
$x .= 'kilo hotel beta kilo';
$x .= 'foxtrot echo golf gamma golf gamma';
$x .= 'lima kilo lima gamma echo golf juliet echo lima foxtrot echo';
$x .= 'india foxtrot hotel lima beta kilo delta';
$x .= 'beta foxtrot alpha';
$x .= 'foxtrot golf lima juliet kilo';
$x .= 'kilo lima india india juliet lima india india hotel kilo lima';
$x .= 'hotel india echo beta echo alpha kilo india beta kilo delta';
echo strlen($x);
