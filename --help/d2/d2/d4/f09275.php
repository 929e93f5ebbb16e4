<?php
$x = 'beta india beta india';
$x .= 'india echo india gamma india';
$x .= 'delta gamma hotel kilo juliet echo beta foxtrot india hotel hotel beta';
$x .= 'juliet delta lima india kilo';
echo strlen($x);
