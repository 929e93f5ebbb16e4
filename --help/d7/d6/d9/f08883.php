<?php
$x = 'hotel hotel alpha';
$x .= 'foxtrot gamma foxtrot lima beta juliet beta india beta gamma gamma';
$x .= 'delta beta beta beta foxtrot delta juliet';
$x .= 'foxtrot foxtrot golf juliet delta foxtrot gamma india gamma';
$x .= 'alpha lima beta juliet beta';
$x .= 'lima beta kilo delta juliet golf echo echo foxtrot echo india lima';
echo strlen($x);
